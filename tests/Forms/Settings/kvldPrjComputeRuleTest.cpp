// The project rule pages and the chooser without widgets: which cells take an
// answer, an answer reaching the rules, restoring from the project's backup,
// taking a system file in place of the rules, and saving as a system file:
// refused for the default's name and outside the system folder, told when the
// write fails, in the bill year's folder.
#include "Forms/Settings/kvldPrjComputeRule.h"

#include "BusiModel/Components/unCaResvRuleRoot.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Library/DataView/unCompDataView.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/EnvVar.h"
#include "support/RuleFileScene.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kvld::TRuleTree;

const fs::path kShipped = fs::path(KVLD_RESOURCES) / "系统数据";

// Opens projects in a scene of their own and sends the user's data folder into a temporary one, so
// saving a system file never reaches the real user folder.
struct PrjComputeRule : ::testing::Test {
    PrjComputeRule() : FOld(kvld::SetNotifier(&FNotifier)) {}
    ~PrjComputeRule() override { kvld::SetNotifier(FOld); }

    // Fills both rule lists from the shipped files: true gives the quota rules, false the bill
    // rules. The bill rules come from the 13清单 folder whatever the year; the year only decides
    // which folder the page works in.
    TCaProject& Open(std::string_view QDYear = "2008")
    {
        TCaProject& project = FScene.OpenProject(kProjectFileVersion, QDYear);
        project.GetCalcRuleList(true)->LoadFromFile(kShipped / "定额规则" / "默认计算规则.rul");
        project.GetCalcRuleList(false)->LoadFromFile(kShipped / "清单规则" / "13清单" / "清单规则.rul");
        return project;
    }
    // The first row of that name: the rule row, or the first leaf below it.
    static TCaResvRuleNode* Row(kvld::TPrjComputeRulePage& Page, std::string_view Name, bool Leaf)
    {
        TCompDataView& view = Page.Tree().View();
        for (int r = 0; r < view.GetRowCount(); ++r) {
            auto* node = dynamic_cast<TCaResvRuleNode*>(view.GetRowObject(r));
            // A rule row hangs directly under the root object; anything deeper is a branch or
            // leaf. Rule and leaf may share a name, as 墙厚规则 does, so the name alone cannot tell
            // them apart.
            const bool rule = dynamic_cast<TCaResvRuleRoot*>(node->GetOwner()) != nullptr;
            // rule != Leaf holds for a rule row when Leaf is false and for a deeper row when Leaf
            // is true. The first match in view order wins.
            if (node->GetDispName() == Name && rule != Leaf)
                return node;
        }
        return nullptr;
    }
    std::string Last() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }
    fs::path UserRules() const { return FDir.Path() / "data" / "KVLD2010" / "系统数据"; }

    kvld::test::TRuleFileScene FScene;
    kvld::test::TTempFolder FDir;
    // FDir is declared earlier because its path goes into this value. UserRules() builds its path
    // on the same data folder.
    kvld::test::TEnvVar FData{"XDG_DATA_HOME", (FDir.Path() / "data").string()};
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
};

TEST_F(PrjComputeRule, OnlyLeavesTakeAnAnswerAndTheTwoChoiceRulesDropDown)
{
    kvld::TPrjComputeRulePage page(kvld::kPrjQuotaRuleTwin);
    page.BindProject(&Open());
    ASSERT_GT(page.Tree().View().GetRowCount(), 0);
    // The first row is already a rule node, so the root object that owns the rules takes no row
    // here.
    EXPECT_EQ(page.Tree().View().GetRowObject(0)->ClassInfo().FName, std::string("TCaResvRuleNode")) << "no root row";
    struct TCase {
        const char* FName;
        bool FLeaf;
        TThunderButtonStyle FStyle;
        bool FEdits;
        std::vector<std::string> FChoices;
    };
    // Having a button and taking an answer are separate: the rule row of 墙厚规则 drops down but can't
    // be edited, while its leaf does both. A leaf outside the two choice rules gets a check box
    // and no choices.
    const TCase cases[] = {
        {"定额实体", false, tgbsNone, false, {}},
        {"墙厚规则", false, tgbsDropDown, false, {"墙厚", "折算厚度"}},
        {"墙厚规则", true, tgbsDropDown, true, {"墙厚", "折算厚度"}},
        {"构造柱截面高规则", true, tgbsDropDown, true, {"柱截面高", "折算柱截面高"}},
        {"框架梁单独计算", true, tgbsCheckBox, true, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.FName) + (c.FLeaf ? " leaf" : " rule"));
        TCaResvRuleNode* node = Row(page, c.FName, c.FLeaf);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(TRuleTree::ButtonStyle(node), c.FStyle);
        EXPECT_EQ(TRuleTree::CanEdit(node), c.FEdits);
        EXPECT_EQ(TRuleTree::Choices(node), c.FChoices);
    }
    // An inner branch (one with branches of its own) is no leaf either.
    TCompDataView& view = page.Tree().View();
    // Goes over the whole shipped file, not just the named rows: a row with children never takes
    // an answer. Only the two choice rules may show a button there, so they are left out of the
    // button check.
    for (int r = 0; r < view.GetRowCount(); ++r) {
        auto* node = dynamic_cast<TCaResvRuleNode*>(view.GetRowObject(r));
        if (node->GetCount() > 0) {
            EXPECT_FALSE(TRuleTree::CanEdit(node)) << node->GetDispName();
            if (node->GetDispName() != "墙厚规则" && node->GetDispName() != "构造柱截面高规则") {
                EXPECT_EQ(TRuleTree::ButtonStyle(node), tgbsNone) << node->GetDispName();
            }
        }
    }
}

TEST_F(PrjComputeRule, AnAnswerReachesTheRulesAndRestoreBringsBackTheBackup)
{
    TCaProject& project = Open();
    TCaResvLenRuleListBase& rules = *project.GetCalcRuleList(true);
    kvld::TPrjComputeRulePage page(kvld::kPrjQuotaRuleTwin);
    page.BindProject(&project);

    // Without the backup the restore only warns.
    Row(page, "墙厚规则", true)->SetValue("折算厚度");
    page.Apply();
    EXPECT_EQ(rules.GetWallThickRule(), "折算厚度");
    page.Restore();
    EXPECT_EQ(Last(), "新建工程时的系统默认规则文件已被删除");
    // With no backup the applied answer stays; the restore must not empty the rules before it
    // knows it has a file.
    EXPECT_EQ(rules.GetWallThickRule(), "折算厚度");

    // The backup holds the rules the project was made with.
    fs::create_directories(rules.GetBakFile().parent_path());
    fs::copy_file(kShipped / "定额规则" / "默认计算规则.rul", rules.GetBakFile());
    // Answering no leaves the rules alone although the backup is now there.
    FNotifier.FAnswer = false;
    page.Restore();
    EXPECT_EQ(Last(), "是否恢复新建工程时的系统默认规则?");
    EXPECT_EQ(rules.GetWallThickRule(), "折算厚度");
    FNotifier.FAnswer = true;
    page.Restore();
    EXPECT_EQ(rules.GetWallThickRule(), "墙厚");
    // The row is looked up again because the nodes found before the restore belong to the earlier
    // tree.
    EXPECT_EQ(Row(page, "墙厚规则", true)->GetValue(), "墙厚") << "the tree was built again";
}

TEST_F(PrjComputeRule, ASystemFileReplacesTheRulesButTheProjectKeepsItsOwnFile)
{
    TCaProject& project = Open();
    TCaResvLenRuleListBase& rules = *project.GetCalcRuleList(true);
    // The project's own file is set as the current one first, so the check after Select can tell
    // whether the chosen path took its place.
    const fs::path own = rules.GetDefaultFile();
    rules.SetCurrentFile(own);
    kvld::test::TTempFolder files;
    TCaResvLenRuleList chosen;
    // A list with one rule, whose answer differs from the shipped 墙厚.
    kvld::test::AddAnswer(chosen, "墙厚规则", "计算设置", "墙厚规则", "折算厚度");
    ASSERT_EQ(chosen.SaveToFile(files.Path() / "甲.rul"), 0);

    kvld::TPrjComputeRulePage page(kvld::kPrjQuotaRuleTwin);
    page.BindProject(&project);
    page.Select(files.Path() / "甲.rul");
    // A count of 1 shows that the file replaced the shipped rules; merging would have left many
    // more.
    EXPECT_EQ(rules.Count(), 1);
    EXPECT_EQ(rules.GetWallThickRule(), "折算厚度");
    EXPECT_EQ(rules.GetCurrentFile(), own);
    EXPECT_NE(Row(page, "墙厚规则", false), nullptr);

    // A file that is no rule file leaves the rules as they are.
    page.Select(files.Write("坏.rul", "<ResvLenRuleList><RULE"));
    // The rule taken from the first file is still there, so a file is read successfully before the
    // old rules give way.
    EXPECT_EQ(rules.Count(), 1);
    EXPECT_EQ(rules.GetCurrentFile(), own);
    EXPECT_EQ(FNotifier.FMessages.back().FKind, kvld::TMessageKind::Error);
}

TEST_F(PrjComputeRule, SaveAsRefusesTheDefaultAndOtherFoldersAndWritesOneRuleFile)
{
    kvld::TPrjComputeRulePage page(kvld::kPrjQuotaRuleTwin);
    page.BindProject(&Open());
    const fs::path folder = UserRules() / "定额规则";
    ASSERT_EQ(page.SystemFolder().FUser, folder);
    // FWritten does two jobs: nullptr means the save must be refused, otherwise it is the only
    // file name expected in the folder.
    struct TCase {
        fs::path FChosen;
        const char* FMessage;
        const char* FWritten;
    };
    // A missing extension is added before the name is judged, so the default is refused with or
    // without .rul, and 新规则 is written as 新规则.rul. The path with ".." begins with the right folder
    // but leads out of it, so comparing the beginning of the text would not be enough.
    const TCase cases[] = {
        {folder / "默认计算规则", "系统默认文件不能覆盖！", nullptr},
        {folder / "默认计算规则.rul", "系统默认文件不能覆盖！", nullptr},
        {FScene.ProgramFolder() / "系统数据" / "定额规则" / "默认计算规则.rul", "系统默认文件不能覆盖！", nullptr},
        {folder / ".." / "外面.rul", "规则文件只能保存在系统规则文件夹中！", nullptr},
        {FDir.Path() / "外面.rul", "规则文件只能保存在系统规则文件夹中！", nullptr},
        {folder / "新规则", "保存成功", "新规则.rul"},
        {folder / "另一个.rul", "保存成功", "另一个.rul"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FChosen.string());
        // Each case starts without the folder, so the listing shows only what that case wrote, and
        // a successful save must create the folder itself.
        fs::remove_all(folder);
        EXPECT_EQ(page.SaveAs(c.FChosen), c.FWritten != nullptr);
        EXPECT_EQ(Last(), c.FMessage);
        std::vector<std::string> written;
        // After a refusal the folder does not exist. With an error code the iterator reports that
        // instead of throwing, and the list stays empty.
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            written.push_back(it->path().filename().string());
        // The whole listing is compared, so a leftover second file would fail as well.
        EXPECT_EQ(written, c.FWritten ? std::vector<std::string>{c.FWritten} : std::vector<std::string>{});
    }
    TCaResvLenRuleList read;
    // The folder is removed at the start of a pass, not at its end, so the last case's file is
    // still here to be read.
    ASSERT_EQ(read.LoadFromFile(folder / "另一个.rul"), 0);
    EXPECT_NE(read.FindRule("墙厚规则"), nullptr);

    // A write that fails is no success.
    fs::create_directories(folder / "占用.rul" / "x");
    EXPECT_FALSE(page.SaveAs(folder / "占用.rul"));
    EXPECT_EQ(Last(), "保存失败！");
}

TEST_F(PrjComputeRule, TheBillPageWorksInTheFolderOfTheProjectsBillYear)
{
    // Only 2013 leads to the 13清单 folder here. Both 2008 and 2020 end in 08清单, so a year without a
    // folder of its own falls back to that one.
    for (const auto& [year, expected] : {std::pair{"2013", "13清单"}, {"2008", "08清单"}, {"2020", "08清单"}}) {
        SCOPED_TRACE(year);
        kvld::TPrjComputeRulePage page(kvld::kPrjBillRuleTwin);
        page.BindProject(&Open(year));
        const fs::path folder = UserRules() / "清单规则" / expected;
        EXPECT_EQ(page.SystemFolder().FUser, folder);
        EXPECT_EQ(page.SystemFolder().FShipped, FScene.ProgramFolder() / "系统数据" / "清单规则" / expected);
        // In the third pass the file from the second is already in 08清单, so this also saves over
        // an existing file.
        EXPECT_TRUE(page.SaveAs(folder / "年份"));
        EXPECT_TRUE(fs::is_regular_file(folder / "年份.rul"));

        fs::create_directories(FScene.SystemFile(fs::path("清单规则") / expected));
        std::ofstream(FScene.SystemFile(fs::path("清单规则") / expected / "年份规则.rul")) << "<ResvLenRuleList/>";
        kvld::TSysComputeRuleList chooser;
        // The argument names the rule kind only, with a trailing backslash and no year. The
        // captions below show that the chooser finds the year's folder by itself.
        chooser.FillList("清单规则\\");
        std::vector<std::string> captions;
        for (const auto& entry : chooser.Entries())
            captions.push_back(entry.FCaption);
        // The file from the program's folder comes before the user's own.
        EXPECT_EQ(captions, (std::vector<std::string>{"年份规则", "年份"}));
    }
    kvld::TPrjComputeRulePage none(kvld::kPrjBillRuleTwin);
    // Without a project there is no year, and the page falls back to 08清单.
    none.BindProject(nullptr);
    EXPECT_EQ(none.SystemFolder().FUser, UserRules() / "清单规则" / "08清单");
}

TEST_F(PrjComputeRule, TheChooserListsRuleFilesByTheirNamesAndWantsOneChosen)
{
    kvld::TSysRuleFolder folder{FDir.Path() / "shipped", FDir.Path() / "user"};
    // B.RUL lies in both folders and has its extension in capitals, while c.rul.bak only contains
    // .rul in the middle of its name.
    for (const char* name : {"shipped/默认计算规则.rul", "shipped/B.RUL", "shipped/c.rul.bak", "user/A.rul", "user/B.RUL"})
        FDir.Write(name, "<ResvLenRuleList/>");
    // A folder whose name ends in .rul must not be listed as a rule file.
    fs::create_directories(FDir.Path() / "user" / "目录.rul");
    kvld::TSysComputeRuleList chooser;
    chooser.FillFolder(folder);
    std::vector<std::string> captions;
    for (const auto& entry : chooser.Entries())
        captions.push_back(entry.FCaption);
    // Shipped names come first, then those found only in the user's folder. B appears once, at its
    // shipped place, though its path is the user's copy.
    EXPECT_EQ(captions, (std::vector<std::string>{"B", "默认计算规则", "A"}));
    EXPECT_EQ(chooser.Selected(), 0);
    EXPECT_EQ(chooser.GetSelectedFile(), FDir.Path() / "user" / "B.RUL") << "the user's copy first";
    EXPECT_TRUE(chooser.Accept());
    // -1 stands for no choice, and Accept then refuses with a message.
    chooser.Select(-1);
    EXPECT_FALSE(chooser.Accept());
    EXPECT_EQ(Last(), "请选择一个规则");

    // Folders that do not exist give an empty list and no selection, not an error.
    chooser.FillFolder({FDir.Path() / "nowhere", FDir.Path() / "none"});
    EXPECT_TRUE(chooser.Entries().empty());
    EXPECT_EQ(chooser.Selected(), -1);
}

} // namespace
