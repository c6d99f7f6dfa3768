#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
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
    EXPECT_EQ(FGrades->GetGrade("一级抗震", "砼柱", "3"), "二级抗震");
    EXPECT_EQ(FGrades->GetGrade("一级抗震", "框架梁", ""), "一级抗震");
    EXPECT_EQ(FGrades->GetGrade("一级抗震", "砼墙", "0"), "一级抗震");
    EXPECT_EQ(FGrades->GetGrade("", "砼墙", "3-4"), "四级抗震");
    EXPECT_EQ(FGrades->GetGrade("", "砼墙", "6"), "");
    EXPECT_EQ(FGrades->GetGrade("", "砼墙", ""), ""); // floor rows need a floor
    EXPECT_EQ(FGrades->GetGrade("", "暗柱", ""), "");
}

TEST_F(GradeTable, AChangedSeismicRowKeepsItsOwnGrade)
{
    AddGrade("框架梁", "三级抗震", true);
    dynamic_cast<TCaAntiEarthquakeGradeParam*>(FGrades->GetItem(0))->SetIsChanged(true);
    EXPECT_EQ(FGrades->GetGrade("一级抗震", "框架梁", ""), "三级抗震");
}

// A project that names no grade leaves a following row its own grade, the one
// its components report, rather than none.
TEST_F(GradeTable, AFollowingRowKeepsItsGradeWhileTheProjectNamesNone)
{
    AddGrade("框架梁", "三级抗震", true);
    EXPECT_EQ(FGrades->GetGrade("", "框架梁", ""), "三级抗震");
    EXPECT_EQ(FGrades->GetGrade("一级抗震", "框架梁", ""), "一级抗震");
}

// Rows that follow the project (IsAntiComp), the user's changed row among them,
// and one with a grade of its own.
class GradeDefaults : public GradeTable {
protected:
    void SetUp() override
    {
        GradeTable::SetUp();
        AddGrade("框架梁", "三级抗震", true);
        AddGrade("砼柱", "一级抗震", true);
        AddGrade("砼墙", "非抗震", false, "1-3");
        for (int i = 0; i < FGrades->GetCount(); ++i) {
            TCaAntiEarthquakeGradeParam* row = FGrades->GetRow(i);
            row->SetDefaultFloor("全部楼层");
            row->SetDefaultCompSet("默认" + row->GetCompSet());
            row->SetDefaultGrade("四级抗震");
        }
        FGrades->GetRow(1)->SetIsChanged(true);
    }
    std::string Grade(int Row) const { return FGrades->GetRow(Row)->GetGrade(); }
};

TEST_F(GradeDefaults, ResetAllReturnsToTheShippedRowsAndTheProjectGrade)
{
    FGrades->ResetAll("二级抗震");
    EXPECT_EQ(Grade(0), "二级抗震");
    EXPECT_EQ(Grade(1), "二级抗震");
    EXPECT_EQ(Grade(2), "四级抗震");
    for (int i = 0; i < 3; ++i) {
        const TCaAntiEarthquakeGradeParam* row = FGrades->GetRow(i);
        EXPECT_FALSE(row->GetIsChanged()) << i;
        EXPECT_EQ(row->GetFloor(), "全部楼层") << i;
        EXPECT_EQ(row->GetCompSet(), row->GetDefaultCompSet()) << i;
    }
}

TEST_F(GradeDefaults, AProjectGradeReachesTheFollowingRowsAndTheProjectFolder)
{
    kvld::test::TTempFolder folder;
    kvld::TAppContext& context = *kvld::AppContext();
    context.NewDocument().SetFolder(folder.Path().string() + "/");
    const auto file = folder.Path() / "钢筋计算规则" / "抗震等级设置.xml";

    FGrades->ApplyProjectGrade("");
    EXPECT_EQ(Grade(0), "三级抗震");
    EXPECT_FALSE(std::filesystem::exists(file));

    FGrades->ApplyProjectGrade("二级抗震");
    EXPECT_EQ(Grade(0), "二级抗震");
    EXPECT_EQ(Grade(1), "一级抗震"); // changed by the user
    EXPECT_EQ(Grade(2), "非抗震");   // a grade of its own
    auto read = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    ASSERT_EQ(read->LoadFromFile(file), 0);
    EXPECT_EQ(read->GetRow(0)->GetGrade(), "二级抗震");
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
    // The first row is whole, the second lacks IC: reading stops there. The rows
    // stay, the broken one too, as it is appended before it reads.
    std::string text(kGradeFile);
    text.replace(text.rfind(" IC=\"T\""), 7, "");
    EXPECT_THROW(table->LoadFromFile(folder.Write("short.xml", text)), kvld::EReadError);
    ASSERT_EQ(table->GetCount(), 2);
    EXPECT_EQ(table->GetRow(0)->GetCompSet(), "框架梁");
}

} // namespace
