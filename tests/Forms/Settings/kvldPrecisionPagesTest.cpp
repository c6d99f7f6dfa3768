// The precision pages without widgets: the rows a precision rule shows and
// their captions, the digit check, what an accepted digit changes, and files
// that cannot be read or written leaving the rules in place.
#include "Forms/Settings/kvldPrecisionPages.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/unCaPrecisionItem.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Library/DataView/unCompDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Library/Rules/UnCaDispRule.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SettingsChangeOwner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using kvld::TMessageKind;
using kvld::TPrecisionGrid;

// Two rules: quantities by kind and unit, and a weight rule without branches.
constexpr const char* kPrecisions =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<TLSTRULE><RULE CODE="ParamValue" NAME="工程量精度" LX="F"><DECIDE CONDNAME="ClassName">)"
    R"(<CONDVAL VAL="TCaCompParam"><DECIDE CONDNAME="UnitName">)"
    R"(<CONDVAL VAL="m3"><DECIDE CONDNAME="" DEFARATE="-2">-2</DECIDE></CONDVAL>)"
    R"(<CONDVAL VAL="ELSECONDVAL"><DECIDE CONDNAME="" DEFARATE="-2">-2</DECIDE></CONDVAL></DECIDE></CONDVAL>)"
    R"(<CONDVAL VAL="TCaCompSteelParam"><DECIDE CONDNAME="UnitName">)"
    R"(<CONDVAL VAL="t"><DECIDE CONDNAME="" DEFARATE="-3">-3</DECIDE></CONDVAL></DECIDE></CONDVAL>)"
    R"(</DECIDE></RULE>)"
    R"(<RULE CODE="Weight" NAME="重量精度" LX="F"><DECIDE CONDNAME="" DEFARATE="-3">-3</DECIDE></RULE></TLSTRULE>)";

// Each test starts with a list of the two rules above, read from a file in a temporary folder, an
// owner that records the kinds of change, and a notifier that records messages. The rows used
// below come from the first rule: row 0 is its root, row 1 the m3 branch and row 2 the ELSECONDVAL
// branch.
class PrecisionPages : public ::testing::Test {
protected:
    // FNotifier is declared before FOld, so it is already built when its address is installed
    // here. The destructor puts the earlier notifier back before any member goes away.
    PrecisionPages() : FOld(kvld::SetNotifier(&FNotifier))
    {
        FFile = FFolder.Write("精度.prs", kPrecisions);
        // The owner is set before the load, so the tests that find FKinds empty also show that
        // reading a file into the list records no change.
        FList->SetOwner(&FOwner);
        EXPECT_EQ(FList->LoadFromFile(FFile), 0);
    }
    ~PrecisionPages() override { kvld::SetNotifier(FOld); }

    // Reads one column of the visible rows through the provider, top to bottom. The text starts
    // empty for each row, so a value from the row before can't stand in for one that was not
    // filled.
    static std::vector<std::string> Rows(TPrecisionGrid& Grid, const char* Field)
    {
        std::vector<std::string> rows;
        for (int r = 0; r < Grid.Provider().GetRowCount(); ++r) {
            std::string text;
            Grid.Provider().GetText(r, Field, text);
            rows.push_back(text);
        }
        return rows;
    }
    // Gives an empty string when nothing was reported, so a missing message fails as a plain
    // comparison instead of calling back() on an empty vector.
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
    kvld::test::TTempFolder FFolder;
    kvld::test::TChangeOwner FOwner;
    // Declared after FOwner and so destroyed before it: the list never outlives the owner it was
    // given.
    std::unique_ptr<TCaPrecisionList> FList = kvld::MakeObject<TCaPrecisionList>();
    fs::path FFile;
};

TEST_F(PrecisionPages, TheRootAndTheUnitsOfComponentQuantitiesShowByTheirNames)
{
    kvld::TPrjPrecisions page;
    page.BindList(FList.get());
    // The kind branch TCaCompParam has no row of its own, yet its two unit branches do. The steel
    // kind disappears together with its unit t.
    EXPECT_EQ(Rows(page, "COL"), (std::vector<std::string>{"项目名", "m3", "默认"}))
        << "steel rows and the kind rows stay hidden";
    // The root only branches and holds no digit, so its value is empty while both unit rows show
    // -2.
    EXPECT_EQ(Rows(page, "Value"), (std::vector<std::string>{"", "-2", "-2"}));
    struct TCase {
        int Row;
        const char* Text;
        const char* Shown;
    };
    // Row 0 has the condition name replaced inside a longer text and in any letter case:
    // "按CLASSNAME分" becomes "按项目名分". Below it the kind names also match in any case, but
    // ELSECONDVAL only as written. A text that matches nothing, such as m3, comes back unchanged.
    const TCase captions[] = {
        {0, "ClassName", "项目名"}, {0, "按CLASSNAME分", "按项目名分"}, {1, "TCaCompParam", "构件参数"},
        {1, "tcacompsteelparam", "钢筋参数"}, {1, "ELSECONDVAL", "默认"}, {1, "elsecondval", "elsecondval"},
        {1, "m3", "m3"},
    };
    for (const TCase& c : captions)
        EXPECT_EQ(TPrecisionGrid::ColumnText(c.Row, c.Text), c.Shown) << c.Text;
}

TEST_F(PrecisionPages, ARuleWithoutComponentBranchShowsItsRootOnly)
{
    TCaRuleRoot root;
    TCaRule rule("ParamValue", "精度");
    // The only kind here is the steel one, so the filter has no component branch to let through.
    rule.AddBranch("ClassName", "TCaCompSteelParam")->AddBranch("UnitName", "t")->SetValue("-3");
    root.AssignRule(&rule);
    TCompDataView view;
    // The view runs the same static filter as the page, so the rule for hiding rows is checked
    // without a page or a list.
    view.OnFilterRow = [](TObject* Row, bool& Accept) { Accept = TPrecisionGrid::FilterPrecisionRow(Row); };
    view.SetOwnerObject(&root);
    view.DataBind();
    ASSERT_EQ(view.GetRowCount(), 1);
    // Compared by address: the remaining row is the root object itself, not some branch that
    // happened to pass.
    EXPECT_EQ(view.GetRowObject(0), &root);
}

TEST_F(PrecisionPages, OnlyIntegerDigitsDownToMinusFourteenAreTaken)
{
    struct TCase {
        const char* Typed;
        bool Taken;
        const char* Stored;
        const char* Message;
    };
    // -14 and -15 stand on either side of the limit. Spaces around a number are dropped before it
    // is stored, so " 3 " becomes "3". Empty text counts as no integer, not as zero.
    const TCase cases[] = {
        {"-14", true, "-14", ""},
        {" 3 ", true, "3", ""},
        {"0", true, "0", ""},
        {"-15", false, "", "只能保留到小数点后14位！"},
        {"1.5", false, "", "请输入一个整数！"},
        {"", false, "", "请输入一个整数！"},
        {"a", false, "", "请输入一个整数！"},
    };
    for (const TCase& c : cases) {
        // CheckDigit changes its first argument in place, so it gets a copy of the typed text.
        std::string text = c.Typed;
        std::string message;
        EXPECT_EQ(TPrecisionGrid::CheckDigit(text, message), c.Taken) << c.Typed;
        EXPECT_EQ(message, c.Message) << c.Typed;
        // What the text holds after a refusal is left open; only an accepted digit has a defined
        // stored form.
        if (c.Taken) {
            EXPECT_EQ(text, c.Stored);
        }
    }
}

TEST_F(PrecisionPages, AnAcceptedDigitReachesTheRuleEmptiesTheCacheAndIsRecorded)
{
    kvld::TPrjPrecisions page;
    page.BindList(FList.get());
    TCaRuleRoot* root = page.Root(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(page.Root(1), nullptr) << "only item 0 is shown";
    // SetEditText answers 1 for a refused text and 0 for an accepted one. A refusal must leave no
    // trace but its message: the page stays unchanged and the owner hears nothing.
    EXPECT_EQ(page.Provider().SetEditText(1, "Value", "-15"), 1);
    EXPECT_EQ(LastMessage(), "只能保留到小数点后14位！");
    EXPECT_EQ(FNotifier.FMessages.back().FKind, TMessageKind::Error);
    EXPECT_FALSE(page.Changed());
    EXPECT_TRUE(FOwner.FKinds.empty());

    // A cached answer goes when a digit changes.
    const auto param = kvld::MakeObject<TCaCompParam>();
    // The lookup goes by the parameter's class, the rule code and the unit, which leads to the m3
    // branch, and it leaves an entry in the cache.
    EXPECT_EQ(FList->GetDigits(param.get(), "ParamValue", "m3"), -2);
    // Without this the later check for an empty cache would also pass if nothing had ever been
    // cached.
    ASSERT_GT(FList->CachedCount(), 0u);
    EXPECT_EQ(page.Provider().SetEditText(1, "Value", " 3 "), 0);
    EXPECT_TRUE(page.Changed());
    EXPECT_EQ(FList->CachedCount(), 0u);
    // Exactly one record for the accepted edit; the refused "-15" before it added none.
    EXPECT_EQ(FOwner.FKinds, (std::vector<std::uint8_t>{9}));
    // The path is the first rule, its first kind (TCaCompParam) and that kind's first unit, the
    // same branch that row 1 edits.
    TRuleBranch* m3 = FList->GetItem(0)->GetRule()->GetBranch(0)->GetBranch(0);
    EXPECT_EQ(m3->GetValue(), "3");

    page.AcExitWithoutSave();
    // The path is walked again from the list instead of using m3, so the check does not rely on
    // the old branch object outliving the way back.
    EXPECT_EQ(FList->GetItem(0)->GetRule()->GetBranch(0)->GetBranch(0)->GetValue(), "-2") << "back as bound";
    EXPECT_EQ(Rows(page, "Value"), (std::vector<std::string>{"", "-2", "-2"})) << "the tree shows the rules it holds";
}

TEST_F(PrecisionPages, AFileThatCannotBeReadKeepsTheProjectsPrecisions)
{
    kvld::TPrjPrecisions page;
    page.BindList(FList.get());
    // The text ends inside a tag, so reading fails after the file was opened. The missing file
    // further down fails earlier and has its own message.
    const fs::path broken = FFolder.Write("坏.prs", "<TLSTRULE><RULE");
    EXPECT_FALSE(page.AcImportPrjPre(broken));
    EXPECT_EQ(LastMessage(), "读取项目精度文件失败！");
    // Both rules are still there, so a failed read must not empty the list first and fill it
    // afterwards.
    EXPECT_EQ(FList->GetCount(), 2);
    EXPECT_EQ(Rows(page, "COL").size(), 3u) << "still shown";
    EXPECT_FALSE(page.AcImportPrjPre(FFolder.Path() / "无.prs"));
    EXPECT_EQ(LastMessage(), "指定的项目精度文件不存在！");
    EXPECT_TRUE(FOwner.FKinds.empty());

    // A file read whole replaces the rules and is recorded.
    const fs::path one = FFolder.Write("一.prs", R"(<?xml version="1.0" encoding="UTF-8"?>)"
                                                  R"(<TLSTRULE><RULE CODE="Weight" NAME="重量精度" LX="F">)"
                                                  R"(<DECIDE CONDNAME="" DEFARATE="-1">-1</DECIDE></RULE></TLSTRULE>)");
    EXPECT_TRUE(page.AcImportPrjPre(one));
    ASSERT_EQ(FList->GetCount(), 1);
    // This rule has no branches, so its root row is the whole grid: it is captioned with the
    // rule's name and carries the digit itself, where a branching root shows its condition and no
    // value.
    EXPECT_EQ(Rows(page, "COL"), (std::vector<std::string>{"重量精度"}));
    EXPECT_EQ(Rows(page, "Value"), (std::vector<std::string>{"-1"}));
    EXPECT_EQ(FOwner.FKinds, (std::vector<std::uint8_t>{9}));

    // An empty file leaves the grid empty and records nothing.
    FOwner.FKinds.clear();
    // Well-formed XML without rules counts as read, so the list does go down to 0, unlike after
    // the broken file, where the old rules stay.
    EXPECT_TRUE(page.AcImportPrjPre(FFolder.Write("空.prs", "<TLSTRULE></TLSTRULE>")));
    EXPECT_EQ(FList->GetCount(), 0);
    EXPECT_EQ(page.Provider().GetRowCount(), 0);
    EXPECT_TRUE(FOwner.FKinds.empty());
}

TEST_F(PrecisionPages, AnExportThatCouldNotBeWrittenSaysSo)
{
    kvld::TPrjPrecisions page;
    page.BindList(FList.get());
    // The parent folder does not exist and the export does not create it, so the write fails.
    EXPECT_FALSE(page.AcExportPrjPre(FFolder.Path() / "无此目录" / "x.prs"));
    EXPECT_EQ(LastMessage(), "导出失败！");
    // Row 2 is the ELSECONDVAL branch, which is GetBranch(1) when the file is read back below.
    EXPECT_EQ(page.Provider().SetEditText(2, "Value", "1"), 0);
    const fs::path out = FFolder.Path() / "出.prs";
    EXPECT_TRUE(page.AcExportPrjPre(out));
    EXPECT_EQ(LastMessage(), "导出成功！");
    // A fresh list reads the file, so the digit found can only have come from the disk and not
    // from the bound list.
    auto read = kvld::MakeObject<TCaPrecisionList>();
    ASSERT_EQ(read->LoadFromFile(out), 0);
    EXPECT_EQ(read->GetItem(0)->GetRule()->GetBranch(0)->GetBranch(1)->GetValue(), "1");
    // The recording notifier now answers no. The question itself is recorded as the last message,
    // and the refusal makes the export return false.
    FNotifier.FAnswer = false;
    EXPECT_FALSE(page.AcExportPrjPre(out)) << "an existing file is kept unless the user agrees";
    EXPECT_EQ(LastMessage(), "相同名称的精度文件已存在，是否覆盖?");
}

TEST_F(PrecisionPages, TheSystemDialogShowsEveryItemAndWritesOnlyOnItsButtons)
{
    // The dialog loads a file of its own and is never bound to FList, so its edits do not touch a
    // project's rules.
    kvld::TSysPrecisions dialog;
    ASSERT_TRUE(dialog.LoadPrecisionFile(FFile));
    // One tab for each rule in file order, captioned by the rule's NAME.
    EXPECT_EQ(dialog.TabCaptions(), (std::vector<std::string>{"工程量精度", "重量精度"}));
    EXPECT_EQ(dialog.Provider().SetEditText(1, "Value", "1.5"), 1);
    EXPECT_EQ(LastMessage(), "请输入一个整数！");
    EXPECT_EQ(dialog.Provider().SetEditText(1, "Value", "-4"), 0);
    const fs::path system = FFolder.Path() / "系统数据" / "Precision.prs";
    EXPECT_FALSE(fs::exists(system)) << "edits stay in the tree";

    // A broken file keeps what is shown, so "确定" cannot write an empty file.
    EXPECT_FALSE(dialog.AcOpen(FFolder.Write("坏.pbf", "<TLSTRULE><RULE")));
    EXPECT_EQ(LastMessage(), "读取项目精度备份文件错误。");
    EXPECT_EQ(dialog.TabCaptions().size(), 2u);

    // The folder of this path was not created beforehand, so the save has to make it. AcSaveAs
    // below does not: a missing folder is a failure there.
    ASSERT_TRUE(dialog.AcSaveAndExit(system));
    auto read = kvld::MakeObject<TCaPrecisionList>();
    ASSERT_EQ(read->LoadFromFile(system), 0);
    ASSERT_EQ(read->GetCount(), 2);
    // -4 is the edit made before the broken file was opened, so the failed open lost neither the
    // tabs nor the changes.
    EXPECT_EQ(read->GetItem(0)->GetRule()->GetBranch(0)->GetBranch(0)->GetValue(), "-4");
    EXPECT_EQ(read->GetItem(1)->GetRule()->GetValue(), "-3") << "a tab never shown is written unchanged";

    // A backup file reads like a precision file.
    const fs::path backup = FFolder.Path() / "备份.pbf";
    EXPECT_TRUE(dialog.AcSaveAs(backup));
    EXPECT_EQ(LastMessage(), "保存成功！");
    kvld::TSysPrecisions other;
    // This dialog loaded nothing before, so both tabs come from the backup alone.
    EXPECT_TRUE(other.AcOpen(backup));
    EXPECT_EQ(other.TabCaptions().size(), 2u);
    EXPECT_FALSE(other.AcSaveAs(FFolder.Path() / "无此目录" / "x.pbf"));
    EXPECT_EQ(LastMessage(), "保存失败！");
}

} // namespace
