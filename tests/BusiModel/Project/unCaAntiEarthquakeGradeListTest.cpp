#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"

#include "MaterialTestSupport.h"
#include "Platform/Core/kvldErrors.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using GradeTable = kvld::test::SteelRuleTables;

TEST_F(GradeTable, TheFirstMatchingRowDecides)
{
    AddGrade("砼柱", "二级抗震");                         // all floors, the user's own grade
    AddGrade("砼柱", "四级抗震", false, "1-5");           // never reached for 砼柱
    AddGrade("框架梁", "三级抗震", true);                  // follows the project
    AddGrade("砼墙", "一级抗震", false, "基础层");
    AddGrade("砼墙", "四级抗震", false, "2-5层");
    EXPECT_EQ(grades->GetGrade("一级抗震", "砼柱", "3"), "二级抗震");
    EXPECT_EQ(grades->GetGrade("一级抗震", "框架梁", ""), "一级抗震");
    EXPECT_EQ(grades->GetGrade("一级抗震", "砼墙", "0"), "一级抗震");
    EXPECT_EQ(grades->GetGrade("", "砼墙", "3-4"), "四级抗震");
    EXPECT_EQ(grades->GetGrade("", "砼墙", "6"), "");
    EXPECT_EQ(grades->GetGrade("", "砼墙", ""), ""); // floor rows need a floor
    EXPECT_EQ(grades->GetGrade("", "暗柱", ""), "");
}

TEST_F(GradeTable, AChangedSeismicRowKeepsItsOwnGrade)
{
    AddGrade("框架梁", "三级抗震", true);
    dynamic_cast<TCaAntiEarthquakeGradeParam*>(grades->GetItem(0))->SetIsChanged(true);
    EXPECT_EQ(grades->GetGrade("一级抗震", "框架梁", ""), "三级抗震");
}

constexpr std::string_view kGradeFile =
    R"(<AntiEearthquakeGradeList>)"
    R"(<AntiEearthquakeGrade Floor="全部楼层" DefaultFloor="全部楼层" CompSet="框架梁" DefaultCompSet="框架梁" )"
    R"(Grade="一级抗震" DefaultGrade="二级抗震" IsAnti="T" IC="F"></AntiEearthquakeGrade>)"
    R"(<AntiEearthquakeGrade Floor="1-5" DefaultFloor="1" CompSet="砼墙 &amp; 柱" DefaultCompSet="砼墙" )"
    R"(Grade="非抗震" DefaultGrade="非抗震" IsAnti="F" IC="T"></AntiEearthquakeGrade>)"
    R"(</AntiEearthquakeGradeList>)";

TEST(GradeTableFile, ReadsAndWritesEveryFieldByteForByte)
{
    kvld::test::TTempFolder folder;
    auto table = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    EXPECT_EQ(table->GetFileName(), "抗震等级设置.xml");
    ASSERT_EQ(table->LoadFromFile(folder.Write("in.xml", std::string(kGradeFile))), 0);
    ASSERT_EQ(table->GetCount(), 2);
    const auto* second = table->GetRow(1);
    EXPECT_EQ(second->GetFloor(), "1-5");
    EXPECT_EQ(second->GetDefaultFloor(), "1");
    EXPECT_EQ(second->GetCompSet(), "砼墙 & 柱");
    EXPECT_FALSE(second->GetIsAntiComp());
    EXPECT_TRUE(second->GetIsChanged());
    EXPECT_EQ(table->GetGrade("三级抗震", "框架梁", ""), "三级抗震");

    // A copy writes the same file; loading again replaces the rows.
    auto copy = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    copy->Assign(table.get());
    EXPECT_EQ(kvld::test::SavedFileText(*copy, folder.Path() / "out.xml"), kGradeFile);
    ASSERT_EQ(copy->LoadFromFile(folder.Path() / "out.xml"), 0);
    EXPECT_EQ(copy->GetCount(), 2);
}

TEST(GradeTableFile, EveryAttributeIsRequiredAndAMissingFileAnswersMinusOne)
{
    kvld::test::TTempFolder folder;
    auto table = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    EXPECT_EQ(table->LoadFromFile(folder.Path() / "none.xml"), -1);
    const auto file = folder.Write("short.xml", "<AntiEearthquakeGradeList><AntiEearthquakeGrade Floor=\"\" "
                                                "DefaultFloor=\"\" CompSet=\"\" DefaultCompSet=\"\" Grade=\"\" "
                                                "DefaultGrade=\"\" IsAnti=\"T\"/></AntiEearthquakeGradeList>");
    EXPECT_THROW(table->LoadFromFile(file), kvld::EReadError);
}

} // namespace
