// The system rule editors without widgets: the files they list, the protected
// default, saving, saving under a new name, deleting, the questions before
// unsaved edits go, the choice for new projects in "选中规则.xml", and the
// folder each editor works in.
#include "Forms/Settings/kvldSysComputeRule.h"

#include "BusiModel/Components/unCaResvRuleRoot.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Library/DataView/unCompDataView.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/EnvVar.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kvld::TSysComputeRule;

struct SysComputeRule : ::testing::Test {
    SysComputeRule() : FOld(kvld::SetNotifier(&FNotifier))
    {
        WriteRule(Shipped() / "默认计算规则.rul", "墙厚");
        WriteRule(Shipped() / "B.RUL", "折算厚度");
        FDir.Write("shipped/c.rul.bak", "<ResvLenRuleList/>");
    }
    ~SysComputeRule() override { kvld::SetNotifier(FOld); }

    fs::path Shipped() const { return FDir.Path() / "shipped"; }
    fs::path User() const { return FDir.Path() / "user"; }
    kvld::TSysRuleFolder Folder() const { return {Shipped(), User()}; }
    static void WriteRule(const fs::path& File, const char* WallAnswer)
    {
        TCaResvLenRuleList rules;
        rules.AddRule("墙厚规则", "墙厚规则")->AddBranch("计算设置", "墙厚规则")->SetValue(WallAnswer);
        fs::create_directories(File.parent_path());
        ASSERT_EQ(rules.SaveToFile(File), 0);
    }
    static std::string WallAnswer(const fs::path& File)
    {
        TCaResvLenRuleList rules;
        EXPECT_EQ(rules.LoadFromFile(File), 0);
        rules.RefreshRuleSettings();
        return rules.GetWallThickRule();
    }
    // The shown file's wall answer, edited on its leaf.
    static void EditWall(TSysComputeRule& Editor, const char* Answer)
    {
        TCompDataView& view = Editor.Tree().View();
        for (int r = 0; r < view.GetRowCount(); ++r) {
            auto* node = dynamic_cast<TCaResvRuleNode*>(view.GetRowObject(r));
            if (node->GetCount() == 0 && dynamic_cast<TCaResvRuleRoot*>(node->GetOwner()) == nullptr)
                node->SetValue(Answer);
        }
        Editor.Edited();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : FNotifier.FMessages)
            texts.push_back(m.FText);
        return texts;
    }
    std::string Last() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    kvld::test::TTempFolder FDir;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
};

TEST_F(SysComputeRule, TheDefaultIsListedFirstAndCanNeitherBeSavedNorDeleted)
{
    FDir.Write("user/A.rul", "<ResvLenRuleList/>");
    TSysComputeRule editor(kvld::kSysQuotaRuleTwin, Folder());
    editor.Create();
    EXPECT_EQ(editor.Files(), (std::vector<std::string>{"默认计算规则", "B", "A"})) << "no c.rul.bak";
    EXPECT_EQ(editor.Selected(), 0);
    EXPECT_EQ(editor.CurrentName(), "默认计算规则");
    EXPECT_GT(editor.Tree().View().GetRowCount(), 0);
    EXPECT_EQ(editor.DefaultChoice(), -1) << "the quota editor chooses none by itself";

    EditWall(editor, "折算厚度");
    editor.Save();
    EXPECT_EQ(Last(), "系统默认规则不允许保存！");
    editor.Delete();
    EXPECT_EQ(Last(), "系统默认规则文件不能删除！");
    // Leaving the default with edits discards them without asking.
    FNotifier.FMessages.clear();
    editor.ClickFile(1);
    EXPECT_TRUE(FNotifier.FMessages.empty());
    EXPECT_EQ(editor.CurrentFile(), Shipped() / "B.RUL") << "read by its own name";
    EXPECT_EQ(WallAnswer(Shipped() / "默认计算规则.rul"), "墙厚");
    EXPECT_FALSE(fs::exists(User() / "默认计算规则.rul"));

    // Without the default its first entry cannot be deleted either.
    fs::remove(Shipped() / "默认计算规则.rul");
    TSysComputeRule without(kvld::kSysQuotaRuleTwin, Folder());
    without.Create();
    EXPECT_EQ(without.Files(), (std::vector<std::string>{"B", "A"}));
    without.Delete();
    EXPECT_EQ(Last(), "系统默认规则文件不能删除！");
}

TEST_F(SysComputeRule, SavingWritesTheUsersCopyAndAskedEditsAreSavedBeforeSwitching)
{
    FDir.Write("user/A.rul", "<ResvLenRuleList/>");
    TSysComputeRule editor(kvld::kSysQuotaRuleTwin, Folder());
    editor.Create();
    editor.ClickFile(1);
    EditWall(editor, "墙厚");
    editor.Save();
    EXPECT_EQ(Last(), "保存成功!");
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(WallAnswer(User() / "B.RUL"), "墙厚") << "the user's copy";
    EXPECT_EQ(WallAnswer(Shipped() / "B.RUL"), "折算厚度") << "the shipped file untouched";
    EXPECT_EQ(editor.CurrentFile(), User() / "B.RUL");

    // Switching with edits asks; No drops them, Yes saves into the file left.
    EditWall(editor, "折算厚度");
    FNotifier.FAnswer = false;
    editor.ClickFile(2);
    EXPECT_EQ(Last(), "文件已修改，是否保存？");
    EXPECT_EQ(WallAnswer(User() / "B.RUL"), "墙厚");
    editor.ClickFile(1);
    EditWall(editor, "折算厚度");
    FNotifier.FAnswer = true;
    editor.ClickFile(0);
    EXPECT_EQ(WallAnswer(User() / "B.RUL"), "折算厚度");
    EXPECT_EQ(editor.CurrentName(), "默认计算规则");

    // A write that fails says so and keeps the edits.
    editor.ClickFile(2);
    EditWall(editor, "墙厚");
    fs::remove(User() / "A.rul");
    fs::create_directories(User() / "A.rul" / "x");
    editor.Save();
    EXPECT_EQ(Last(), "保存失败！");
    EXPECT_TRUE(editor.Modified());
}

TEST_F(SysComputeRule, SaveAsWritesANewFileAndAsksBeforeOverwriting)
{
    TSysComputeRule editor(kvld::kSysQuotaRuleTwin, Folder());
    editor.Create();
    std::vector<std::optional<std::string>> names{" 新规则 ", "B", "默认计算规则", std::nullopt};
    editor.AskName = [&] {
        auto name = names.front();
        names.erase(names.begin());
        return name;
    };
    EditWall(editor, "折算厚度");
    editor.SaveAs();
    EXPECT_EQ(Last(), "规则【默认计算规则】已另存为新规则【新规则】！");
    EXPECT_EQ(WallAnswer(User() / "新规则.rul"), "折算厚度");
    EXPECT_EQ(editor.CurrentName(), "新规则");
    EXPECT_EQ(editor.Files()[static_cast<std::size_t>(editor.Selected())], "新规则");

    FNotifier.FAnswer = true;
    editor.SaveAs();
    EXPECT_EQ(Texts().end()[-2], "文件已经存在，是否覆盖？");
    EXPECT_EQ(editor.CurrentName(), "B") << "the overwritten file selected";
    EXPECT_EQ(WallAnswer(User() / "B.RUL"), "折算厚度") << "the listed file's own name";

    editor.SaveAs();
    EXPECT_EQ(Last(), "系统默认文件不能覆盖！");
    EXPECT_EQ(WallAnswer(Shipped() / "默认计算规则.rul"), "墙厚");
    FNotifier.FMessages.clear();
    editor.SaveAs();
    EXPECT_TRUE(FNotifier.FMessages.empty()) << "cancelled";
}

TEST_F(SysComputeRule, DeleteAsksAndRemovesTheFileFromBothFolders)
{
    WriteRule(User() / "B.RUL", "墙厚");
    TSysComputeRule editor(kvld::kSysQuotaRuleTwin, Folder());
    editor.Create();
    editor.ClickFile(-1);
    editor.Delete();
    EXPECT_EQ(Last(), "请选择要删除的文件！");
    editor.ClickFile(1);
    FNotifier.FAnswer = false;
    editor.Delete();
    EXPECT_EQ(Last(), "请确认是否删除【B】？");
    EXPECT_EQ(editor.Files().size(), 2u);
    FNotifier.FAnswer = true;
    editor.Delete();
    EXPECT_FALSE(fs::exists(User() / "B.RUL"));
    EXPECT_FALSE(fs::exists(Shipped() / "B.RUL"));
    EXPECT_EQ(editor.Files(), std::vector<std::string>{"默认计算规则"});
    EXPECT_EQ(editor.Selected(), 0);
}

TEST_F(SysComputeRule, EachChoiceForNewProjectsWritesTheSelectionFile)
{
    TSysComputeRule bill(kvld::kSysBillRuleTwin, Folder());
    bill.Create();
    EXPECT_EQ(bill.DefaultChoice(), 0) << "the bill editor chooses the first";
    bill.ChooseDefault(1);
    const fs::path file = User() / "选中规则.xml";
    const std::string bytes = kvld::test::TTempFolder::Read(file);
    EXPECT_NE(bytes.find("encoding=\"GB2312\""), std::string::npos);
    kvld::TXmlDocument choice;
    ASSERT_TRUE(choice.LoadFromFile(file));
    EXPECT_EQ(choice.Root().Name(), "SelectFileName");
    EXPECT_EQ(choice.Root().Text(), "B.rul");
    bill.ChooseDefault(-1);
    ASSERT_TRUE(choice.LoadFromFile(file));
    EXPECT_EQ(choice.Root().Text(), "");

    bill.ChooseDefault(1);
    TSysComputeRule quota(kvld::kSysQuotaRuleTwin, Folder());
    quota.Create();
    EXPECT_EQ(quota.SelectedDefault(), "B");
    EXPECT_EQ(quota.DefaultChoice(), 1);
}

TEST_F(SysComputeRule, NamesTheNameBoxRefuses)
{
    struct TCase {
        const char* FName;
        bool FTaken;
    };
    for (const TCase& c : {TCase{"规则一", true}, TCase{"  ", false}, TCase{"", false},
                           TCase{"一二三四五六七八九十一二三四五六七八九十", true},
                           TCase{"一二三四五六七八九十一二三四五六七八九十一", false}, TCase{"a/b", false},
                           TCase{"..", false}, TCase{"a:b", false}, TCase{"a|b", false}}) {
        SCOPED_TRACE(c.FName);
        EXPECT_EQ(kvld::CheckRuleFileName(c.FName).empty(), c.FTaken);
    }
}

TEST_F(SysComputeRule, EachEditorWorksInItsFolder)
{
    kvld::test::TProgramDataScope program(FDir.Path() / "program");
    kvld::test::TEnvVar data("XDG_DATA_HOME", (FDir.Path() / "data").string());
    const fs::path rules = FDir.Path() / "program" / "系统数据";
    struct TCase {
        bool FQuota;
        bool FProject;
        const char* FYear;
        fs::path FFolder;
    };
    const TCase cases[] = {
        {true, true, "2013", rules / "定额规则"},
        {false, true, "2013", rules / "清单规则" / "13清单"},
        {false, true, "2008", rules / "清单规则" / "08清单"},
        {false, false, "", rules / "清单规则" / "08清单"},
        {false, true, "2020", rules / "清单规则"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FFolder.string());
        const kvld::TSysRuleFolder folder = kvld::EditorRuleFolder(c.FQuota, c.FProject, c.FYear);
        EXPECT_EQ(folder.FShipped, c.FFolder);
        EXPECT_EQ(folder.FUser, FDir.Path() / "data" / "KVLD2010" / c.FFolder.lexically_relative(FDir.Path() / "program"));
    }
}

} // namespace
