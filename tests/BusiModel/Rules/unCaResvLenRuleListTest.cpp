#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Rules/kvldRuleFileForm.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldStream.h"
#include "support/RuleFileScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using kvld::test::AddAnswer;
using kvld::test::TRuleFileScene;

// A rule file with one rule whose code names the file.
template <class TList> void WriteRuleFile(const fs::path& File, const char* Code)
{
    TList list;
    AddAnswer(list, Code, "计算设置", "墙厚规则", "墙厚");
    fs::create_directories(File.parent_path());
    ASSERT_EQ(list.SaveToFile(File), 0) << File;
}

TEST(ResvLenRuleList, TheBillStandardYearChoosesTheSystemBillRules)
{
    TRuleFileScene scene;
    const fs::path edition08 = scene.SystemFile("清单规则/08清单/清单规则.rul");
    const fs::path edition13 = scene.SystemFile("清单规则/13清单/清单规则.rul");
    TCaResvLenQDRuleList bill;
    EXPECT_EQ(bill.GetDefaultSysFile(), edition08) << "without a document";
    EXPECT_TRUE(bill.GetDefaultFile().empty());
    struct TCase {
        const char* FYear;
        fs::path FFile;
    };
    for (const TCase& c : {TCase{"2013", edition13}, TCase{"2008", edition08}, TCase{"", edition08},
                           TCase{"2014", edition08}}) {
        scene.OpenProject(kProjectFileVersion, c.FYear);
        EXPECT_EQ(bill.GetDefaultSysFile(), c.FFile) << c.FYear;
    }
    EXPECT_EQ(bill.GetDefaultFile(), scene.ProjectFolder() / "清单规则" / "清单规则.rul");
    EXPECT_EQ(bill.GetBakFile(), scene.ProjectFolder() / "清单规则" / "清单规则备份.rul");
    TCaResvLenRuleList quota;
    EXPECT_EQ(quota.GetDefaultSysFile(), scene.SystemFile("定额规则/默认计算规则.rul"));
    EXPECT_EQ(quota.GetDefaultFile(), scene.ProjectFolder() / "定额规则" / "定额规则.rul");
}

TEST(ResvLenRuleList, OpeningAProjectWithoutRuleFoldersCreatesThemFromTheSystemRules)
{
    TRuleFileScene scene;
    WriteRuleFile<TCaResvLenQDRuleList>(scene.SystemFile("清单规则/13清单/清单规则.rul"), "13");
    WriteRuleFile<TCaResvLenQDRuleList>(scene.SystemFile("清单规则/08清单/清单规则.rul"), "08");
    WriteRuleFile<TCaResvLenRuleList>(scene.SystemFile("定额规则/默认计算规则.rul"), "定额");
    // Registered by name, the lists join the project's settings manager, which
    // reads them as the project opens.
    kvld::RegisterResvLenRuleListClasses();
    TCaProject& project = scene.OpenProject(kProjectFileVersion, "2013");
    auto* billList = dynamic_cast<TCaResvLenQDRuleList*>(project.GetResvLenQDRuleList());
    auto* quotaList = dynamic_cast<TCaResvLenRuleList*>(project.GetResvLenRuleList());
    ASSERT_NE(billList, nullptr);
    ASSERT_NE(quotaList, nullptr);
    project.GetProjectSettingsMngrs()->LoadSettings(scene.ProjectFolder());
    TCaResvLenQDRuleList& bill = *billList;
    TCaResvLenRuleList& quota = *quotaList;
    for (const fs::path& file : {bill.GetDefaultFile(), bill.GetBakFile(), quota.GetDefaultFile(), quota.GetBakFile()})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    ASSERT_EQ(bill.Count(), 1);
    EXPECT_EQ(bill.GetRule(0)->GetCode(), "13");
    EXPECT_EQ(bill.GetCurrentFile(), bill.GetDefaultFile());
    ASSERT_NE(quota.FindRule("定额"), nullptr);

    // An existing file is kept; the list is read again from scratch.
    bill.SaveToFile(bill.GetDefaultFile());
    AddAnswer(bill, "新增", "计算设置", "墙厚规则", "折算厚度");
    ASSERT_EQ(bill.SaveToFile(bill.GetDefaultFile()), 0);
    bill.LoadSettings(bill.GetDefaultFile());
    EXPECT_EQ(bill.Count(), 2);
}

TEST(ResvLenRuleList, TheMainBeamRuleAndTheCachedAnswers)
{
    TCaResvLenRuleList quota;
    EXPECT_TRUE(quota.RefreshRuleSettings());
    EXPECT_FALSE(quota.GetIsGirderNotSubtractboard()) << "without the rule";
    AddAnswer(quota, kvld::kMainBeamRuleCode, "扣减项目", "框架梁单独计算", "是");
    AddAnswer(quota, kvld::kWallThickRuleCode, "计算设置", "墙厚规则", "折算厚度");
    AddAnswer(quota, kvld::kPillarHeightRuleCode, "计算设置", "构造柱截面高规则", "柱截面高");

    // Read back from a file, as a project opening does.
    TRuleFileScene scene;
    const fs::path file = scene.ProjectFolder() / "定额规则.rul";
    fs::create_directories(file.parent_path());
    ASSERT_EQ(quota.SaveToFile(file), 0);
    TCaResvLenRuleList read;
    ASSERT_EQ(read.LoadFromFile(file), 0);
    EXPECT_TRUE(read.GetIsGirderNotSubtractboard());
    EXPECT_TRUE(read.GetMainBeamSeparate());
    EXPECT_EQ(read.GetWallWidthDERule(), "折算厚度");
    EXPECT_EQ(read.GetConstructPillarDERule(), "柱截面高");

    // Copies leave the cached answers as they were until the next refresh.
    TCaResvLenRuleList empty;
    read.CopyRulesFrom(empty);
    EXPECT_EQ(read.Count(), 0);
    EXPECT_TRUE(read.GetIsGirderNotSubtractboard());
    read.RefreshRuleSettings();
    EXPECT_FALSE(read.GetIsGirderNotSubtractboard());
    EXPECT_EQ(read.GetWallWidthDERule(), "");

    // Assign takes Ver and refreshes; a list of the other class gives nothing.
    quota.SetVer("3");
    read.Assign(quota);
    EXPECT_EQ(read.GetVer(), "3");
    EXPECT_EQ(read.Count(), 3);
    EXPECT_TRUE(read.GetIsGirderNotSubtractboard());
    TCaResvLenQDRuleList bill;
    read.Assign(bill);
    EXPECT_EQ(read.Count(), 0);
    EXPECT_EQ(read.GetVer(), "");
    bill.CopyRulesFrom(quota);
    EXPECT_EQ(bill.Count(), 0);

    // The bill list does not end on the files' root: the caller refreshes.
    TCaResvLenQDRuleList billRead;
    ASSERT_EQ(billRead.LoadFromFile(file), 0);
    EXPECT_EQ(billRead.GetWallThickRule(), "");
    billRead.RefreshRuleSettings();
    EXPECT_EQ(billRead.GetWallThickRule(), "折算厚度");
    EXPECT_EQ(billRead.LoadFromFile(file.parent_path() / "无.rul"), -1);
}

// The element a component writes its own lists under, read back by SAX.
template <class TList> class TListHolder : public TObject, public ICaSAXElement {
public:
    int StartElement(std::string_view Name, const TCaSAXAttributes&, TObject*& Child) override
    {
        if (Name != "Comp")
            Child = &FList;
        return saxContinue;
    }
    int EndElement(std::string_view, int&) override { return saxContinue; }
    int Characters(std::string_view, std::string_view) override { return saxContinue; }
    TList FList;
};

TEST(ResvLenRuleList, AComponentsListsTravelInsideTheProjectFile)
{
    TCaResvLenRuleList quota;
    AddAnswer(quota, "A", "构件大类", "墙", "是");
    AddAnswer(quota, "B", "构件大类", "梁", "否");
    TCaResvLenQDRuleList bill;
    AddAnswer(bill, "C", "构件大类", "柱", "是");

    auto stream = [](TCaPersistentBaseItem& List, std::string_view Tag) {
        kvld::TMemoryStream out;
        if (Tag.empty()) {
            List.SaveToStream(&out);
        } else {
            const kvld::TXmlTagScope scope(List, Tag);
            List.SaveToStream(&out);
        }
        return out.Text();
    };
    const std::string de = stream(quota, "CaCompDERule");
    EXPECT_EQ(de.rfind("<CaCompDERule><RULE CODE=\"A\"", 0), 0u) << de;
    EXPECT_EQ(de.substr(de.size() - 22), "</RULE></CaCompDERule>");
    EXPECT_EQ(stream(bill, "").rfind("<ResvLenQDRuleList><RULE", 0), 0u);

    TListHolder<TCaResvLenRuleList> deHolder;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<Comp>" + de + "</Comp>", &deHolder));
    ASSERT_EQ(deHolder.FList.Count(), 2);
    EXPECT_EQ(deHolder.FList.GetRule(1)->GetCode(), "B");
    TListHolder<TCaResvLenQDRuleList> qdHolder;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<Comp>" + stream(bill, "CaCompQDRule") + "</Comp>", &qdHolder));
    ASSERT_EQ(qdHolder.FList.Count(), 1);
    EXPECT_NE(qdHolder.FList.FindRule("c"), nullptr);
}

TEST(ResvLenRuleList, ARuleFileThatCannotBeWrittenIsToldAndMarksTheSaveFailed)
{
    TRuleFileScene scene;
    TCaProject& project = scene.OpenProject();
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TCaResvLenRuleList quota;
    AddAnswer(quota, "A", "构件大类", "墙", "是");
    // Nothing was read: nothing is written back.
    quota.SaveSettings(quota.GetDefaultFile());
    EXPECT_FALSE(fs::exists(quota.GetDefaultFile()));
    // The rule folder is a file: nothing can be written below it.
    quota.SetCurrentFile(quota.GetDefaultFile());
    std::ofstream(scene.ProjectFolder() / "定额规则") << "x";
    quota.SaveSettings(quota.GetDefaultFile());
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_NE(notifier.FMessages[0].FText.find("计算规则文件保存失败"), std::string::npos);
    EXPECT_EQ(project.GetOperState(), posSaveFailed);
}

TEST(ResvLenRuleList, ARuleFileThatDoesNotReadIsToldAndLeftAsItIs)
{
    TRuleFileScene scene;
    WriteRuleFile<TCaResvLenRuleList>(scene.SystemFile("定额规则/默认计算规则.rul"), "系统");
    TCaProject& project = scene.OpenProject();
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TCaResvLenRuleList quota;
    const fs::path file = quota.GetDefaultFile();
    fs::create_directories(file.parent_path());
    const std::string broken = "<?xml version=\"1.0\"?><ResvLenRuleList><RULE CODE=\"半";
    std::ofstream(file, std::ios::binary) << broken;
    quota.LoadSettings(file);
    quota.SaveSettings(file);
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, kvld::UnreadableRuleFileText(file));
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
    // The system's rules serve meanwhile, and the save is not failed for it.
    ASSERT_EQ(quota.Count(), 1);
    EXPECT_EQ(quota.GetRule(0)->GetCode(), "系统");
    EXPECT_NE(project.GetOperState(), posSaveFailed);
}

TEST(ResvLenRuleList, TextsOutsideTheCodePageReadBackAfterASave)
{
    // The euro sign is GBK's single byte 0x80, which the rule reader refuses;
    // GBK-only and four-byte characters go through too.
    TRuleFileScene scene;
    const fs::path file = scene.ProjectFolder() / "定额规则.rul";
    fs::create_directories(file.parent_path());
    TCaResvLenRuleList quota;
    AddAnswer(quota, "€堃𠀀", "计算设置", "墙厚规则", "€ 5");
    ASSERT_EQ(quota.SaveToFile(file), 0);
    TCaResvLenRuleList read;
    ASSERT_EQ(read.LoadFromFile(file), 0);
    ASSERT_EQ(read.Count(), 1);
    EXPECT_TRUE(dynamic_cast<const TCaRule*>(read.GetRule(0))->Equals(*dynamic_cast<const TCaRule*>(quota.GetRule(0))));
}

} // namespace

namespace {

TEST(ResvLenRuleList, TheShippedRulesGiveTheCachedAnswers)
{
    TCaResvLenRuleList quota;
    ASSERT_EQ(quota.LoadFromFile(quota.GetDefaultSysFile()), 0) << quota.GetDefaultSysFile();
    EXPECT_TRUE(quota.GetIsGirderNotSubtractboard());
    EXPECT_EQ(quota.GetWallWidthDERule(), "墙厚");
    EXPECT_EQ(quota.GetConstructPillarDERule(), "柱截面高");
    ASSERT_NE(quota.FindRule("定额模板"), nullptr);
    for (const char* edition : {"08清单", "13清单"}) {
        TCaResvLenQDRuleList bill;
        ASSERT_EQ(bill.LoadFromFile(kvld::SystemRuleFile({"清单规则", edition, "清单规则.rul"})), 0) << edition;
        bill.RefreshRuleSettings();
        EXPECT_EQ(bill.GetWallThickRule(), "墙厚") << edition;
        EXPECT_NE(bill.FindRule("清单实体"), nullptr) << edition;
        EXPECT_EQ(bill.FindRule("清单模板") != nullptr, std::string_view(edition) == "13清单") << edition;
    }
}

} // namespace

namespace {

TEST(ResvLenRuleList, RestoringTheDefaultsTakesTheBackupsRulesOnceTheUserAgrees)
{
    TRuleFileScene scene;
    scene.OpenProject();
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TCaResvLenRuleList quota;
    AddAnswer(quota, "改过", "构件大类", "墙", "是");

    // No backup: told, nothing changes.
    EXPECT_FALSE(quota.RestoreDefaultRules());
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "新建工程时的系统默认规则文件已被删除");

    WriteRuleFile<TCaResvLenRuleList>(quota.GetBakFile(), "默认");
    // Declined: asked, nothing changes.
    notifier.FAnswer = false;
    EXPECT_FALSE(quota.RestoreDefaultRules());
    ASSERT_EQ(notifier.FMessages.size(), 2u);
    EXPECT_EQ(notifier.FMessages[1].FKind, kvld::TMessageKind::Confirmation);
    EXPECT_EQ(notifier.FMessages[1].FText, "是否恢复新建工程时的系统默认规则?");
    EXPECT_NE(quota.FindRule("改过"), nullptr);

    // Agreed: the backup's rules replace the edited ones; the current file stays.
    notifier.FAnswer = true;
    const fs::path current = quota.GetCurrentFile();
    EXPECT_TRUE(quota.RestoreDefaultRules());
    kvld::SetNotifier(previous);
    ASSERT_EQ(quota.Count(), 1);
    EXPECT_EQ(quota.GetRule(0)->GetCode(), "默认");
    EXPECT_EQ(quota.GetCurrentFile(), current);
}

} // namespace
