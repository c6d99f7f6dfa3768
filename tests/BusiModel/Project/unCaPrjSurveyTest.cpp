#include "BusiModel/Project/unCaPrjSurvey.h"

#include "Platform/Core/kvldDateTime.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldGuid.h"
#include "StorageTestSupport.h"
#include "support/ErrorText.h"
#include "support/TempFolder.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kvld::test::ReadText;
using kvld::test::TTempFolder;

// A project with component floors: 7 floor numbers, 2 of them basements.
class TFloorsProject : public kvld::test::TRecordingProject {
    KVLD_CLASS(TFloorsProject, kvld::test::TRecordingProject)

public:
    int GetFloorCount() const override { return 7; }
    int GetBasementFloorCount() const override { return 2; }
};
KVLD_DEFINE_CLASS_INLINE(TFloorsProject, kvld::test::TRecordingProject, nullptr, {})

void Fill(TCaPrjSurvey& Survey)
{
    Survey.SetPrjAddress("北京 \"东区\"");
    Survey.SetBzCorp("编制<单位>");
    Survey.SetBzMan("张三");
    Survey.SetBzNo("No.12&3");
    Survey.SetBzDate(40544.75);
    Survey.SetJsCorp("建设");
    Survey.SetSjcorp("设计");
    Survey.SetSgCorp("施工");
    Survey.SetKzGrade("二级抗震");
    Survey.SetRemark("备注");
    Survey.SetQDYear("2013");
    Survey.SetCalcRule("16G101");
    Survey.SetSummaryType("按中心线");
}

std::string SurveyFile(const std::string& Attributes)
{
    return "<PRJSURVEY " + Attributes + "><SData GUID=\"{8E1F4C2A-0B3D-4E5F-9A6B-7C8D9E0F1A2B}\" ParentID=\"\"></SData>"
        + "</PRJSURVEY>";
}

constexpr const char* kRequired = "BZC=\"c\" BZM=\"m\" BZN=\"n\" SJC=\"s\" SGC=\"g\" JSC=\"j\"";

} // namespace

TEST(PrjSurvey, ANewSurveyIsDatedTodayWithEmptyTextsAndAGuidFileName)
{
    auto survey = kvld::MakeObject<TCaPrjSurvey>();
    EXPECT_EQ(survey->GetBzDate(), kvld::Date());
    EXPECT_EQ(survey->GetBzCorp(), "");
    EXPECT_EQ(survey->GetQDYear(), "");
    EXPECT_EQ(survey->GetKzGrade(), "");
    EXPECT_TRUE(kvld::IsGuidText(survey->GetGUID()));
    EXPECT_EQ(survey->GetFileName(), survey->GetGUID() + ".xml");
    EXPECT_EQ(survey->GetElementName(), "PRJSURVEY");
}

TEST(PrjSurvey, SavesOneLineInItsAttributeOrderAndReadsItBack)
{
    TTempFolder folder;
    auto survey = kvld::MakeObject<TCaPrjSurvey>();
    Fill(*survey);
    ASSERT_EQ(survey->SaveToFolder(folder.Path()), 0);

    const auto file = folder.Path() / (survey->GetGUID() + ".xml");
    EXPECT_EQ(ReadText(file),
              "<PRJSURVEY PADR=\"北京 &quot;东区&quot;\" BZC=\"编制&lt;单位&gt;\" BZM=\"张三\" BZN=\"No.12&amp;3\" "
              "SJC=\"设计\" SGC=\"施工\" JSC=\"建设\" BZD=\"40544.75\" RMK=\"备注\" QDYear=\"2013\" KZG=\"二级抗震\" "
              "CR=\"16G101\" ST=\"按中心线\"><SData GUID=\""
                  + survey->GetGUID() + "\" ParentID=\"\"></SData></PRJSURVEY>");

    auto loaded = kvld::MakeObject<TCaPrjSurvey>();
    ASSERT_EQ(loaded->LoadFromFile(file), 0);
    EXPECT_TRUE(loaded->Equals(survey.get()));
    EXPECT_EQ(loaded->GetBzNo(), "No.12&3");
    EXPECT_EQ(loaded->GetBzDate(), 40544.75);
    EXPECT_EQ(loaded->GetCalcRule(), "16G101");
    EXPECT_EQ(loaded->GetSummaryType(), "按中心线");
    EXPECT_EQ(loaded->GetGUID(), survey->GetGUID()) << "the storage data reads its own element";
    EXPECT_FALSE(loaded->GetModified());
}

TEST(PrjSurvey, AFileFromBeforeTheNewerFieldsReadsTheirDefaults)
{
    TTempFolder folder;
    const auto file = folder.Write("old.xml", SurveyFile(std::string(kRequired) + " BZD=\"40000.5\""));
    auto survey = kvld::MakeObject<TCaPrjSurvey>();
    Fill(*survey);
    ASSERT_EQ(survey->LoadFromFile(file), 0);
    EXPECT_EQ(survey->GetKzGrade(), "一级抗震");
    EXPECT_EQ(survey->GetCalcRule(), "11G101");
    EXPECT_EQ(survey->GetSummaryType(), "按外皮计算钢筋长度（不考虑弯曲调整值）");
    EXPECT_EQ(survey->GetQDYear(), "2008");
    EXPECT_EQ(survey->GetPrjAddress(), "");
    EXPECT_EQ(survey->GetRemark(), "");
    EXPECT_EQ(survey->GetBzCorp(), "c");
    EXPECT_EQ(survey->GetJsCorp(), "j");
    EXPECT_EQ(survey->GetBzDate(), 40000.5);
}

TEST(PrjSurvey, ADateThatIsNoNumberReadsAsToday)
{
    // Stored numbers always carry ".": a comma is no decimal separator here.
    for (const char* date : {"", " BZD=\"\"", " BZD=\"40000,5\"", " BZD=\"2011-01-01\""}) {
        TTempFolder folder;
        const auto file = folder.Write("s.xml", SurveyFile(std::string(kRequired) + date));
        auto survey = kvld::MakeObject<TCaPrjSurvey>();
        survey->SetBzDate(1);
        ASSERT_EQ(survey->LoadFromFile(file), 0) << date;
        EXPECT_EQ(survey->GetBzDate(), kvld::Date()) << date;
    }
}

TEST(PrjSurvey, EachMissingRequiredAttributeFailsTheLoad)
{
    for (const char* name : {"BZC", "BZM", "BZN", "SJC", "SGC", "JSC"}) {
        std::string attributes = kRequired;
        attributes.erase(attributes.find(std::string(name) + "=\""), 7);
        TTempFolder folder;
        const auto file = folder.Write("s.xml", SurveyFile(attributes));
        auto survey = kvld::MakeObject<TCaPrjSurvey>();
        const std::string error = kvld::test::ErrorText<kvld::EReadError>([&] { survey->LoadFromFile(file); });
        EXPECT_NE(error.find(std::string("缺少属性\"") + name + "\""), std::string::npos) << error;
    }
}

TEST(PrjSurvey, ProjectNameAndFloorCountsComeFromTheProject)
{
    TFloorsProject project;
    project.SetName("办公楼");
    auto* survey = kvld::NewObject<TCaPrjSurvey>();
    project.AdoptList(survey);

    kvld::TVariant value;
    ASSERT_EQ(survey->GetProp("PrjName", value), 0);
    EXPECT_EQ(value.AsString(), "办公楼");
    ASSERT_EQ(survey->SetProp("PrjName", kvld::TVariant(std::string("住宅楼"))), 0);
    EXPECT_EQ(project.GetName(), "住宅楼");
    EXPECT_TRUE(project.Modified());
    ASSERT_EQ(survey->GetProp("Floors", value), 0);
    EXPECT_EQ(value.AsInteger(), 7);
    ASSERT_EQ(survey->GetProp("BasementFloors", value), 0);
    EXPECT_EQ(value.AsInteger(), 2);

    auto alone = kvld::MakeObject<TCaPrjSurvey>();
    alone->SetPrjName("无主");
    EXPECT_EQ(alone->GetPrjName(), "");
    EXPECT_EQ(alone->GetName(), "") << "a survey without an owner keeps no name";
    EXPECT_EQ(alone->GetFloors(), 0);
    EXPECT_EQ(alone->GetBasementFloors(), 0);
}

TEST(PrjSurvey, AssignCopiesTheFieldsButNotTheGuidAndEqualsComparesThem)
{
    auto source = kvld::MakeObject<TCaPrjSurvey>();
    Fill(*source);
    auto target = kvld::MakeObject<TCaPrjSurvey>();
    EXPECT_FALSE(target->Equals(source.get()));
    target->Assign(source.get());
    EXPECT_TRUE(target->Equals(source.get()));
    EXPECT_NE(target->GetGUID(), source->GetGUID());

    target->SetCalcRule("03G101");
    EXPECT_FALSE(target->Equals(source.get())) << "the steel calculation rule counts";

    auto other = kvld::MakeObject<TCaStorageData>();
    target->Assign(other.get());
    EXPECT_EQ(target->GetBzMan(), "张三") << "another class is ignored";
    EXPECT_FALSE(target->Equals(other.get()));
}

TEST(PrjSurvey, RestoringTheFolderBringsBackEveryXmlFileWithABackup)
{
    TTempFolder folder;
    auto survey = kvld::MakeObject<TCaPrjSurvey>();
    survey->SetBzMan("甲");
    ASSERT_EQ(survey->SaveToFolder(folder.Path()), 0);
    survey->BackupFiles(folder.Path());
    const auto file = folder.Path() / survey->GetFileName();
    ASSERT_TRUE(std::filesystem::exists(file.native() + ".bak"));
    folder.Write("other.xml", "<a/>");
    folder.Write("other.xml.bak", "<b/>");
    folder.Write("plain.xml", "<c/>");

    survey->SetBzMan("乙");
    ASSERT_EQ(survey->SaveToFolder(folder.Path()), 0);
    survey->RestoreBackupFiles(folder.Path());

    auto loaded = kvld::MakeObject<TCaPrjSurvey>();
    ASSERT_EQ(loaded->LoadFromFile(file), 0);
    EXPECT_EQ(loaded->GetBzMan(), "甲");
    EXPECT_EQ(ReadText(folder.Path() / "other.xml"), "<b/>");
    EXPECT_EQ(ReadText(folder.Path() / "plain.xml"), "<c/>");
    EXPECT_EQ(loaded->LoadFromFile(folder.Path() / "missing.xml"), -1);
}
