// The export dialog's rules: the scopes each format offers, the files the
// export will write, the checks before it closes, and the folders remembered
// in "History.xml".
#include "Forms/Summaries/kvldExportRpt.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/FolderFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::TExportRpt;

// FPrevious is initialised by swapping in FNotifier, so FNotifier must be declared above it. The
// destructor's body runs before the members are destroyed, which puts the old notifier back while
// FNotifier still exists.
struct TExportRptTest : ::testing::Test {
    kvld::test::TTempFolder FDir;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    TExportRpt FLogic;

    ~TExportRptTest() override { kvld::SetNotifier(FPrevious); }

    // Makes one report entry for each flag, up to the three names below, with the flag as its
    // check mark. Selected is the index of the report being shown, and the temporary folder is the
    // one remembered folder.
    void Init(std::vector<bool> Checked, int Selected = 0)
    {
        std::vector<kvld::TExportEntry> entries;
        const char* names[] = {"【钢筋报表】01.钢筋统计汇总表", "【钢筋报表】02.钢筋接头汇总表", "【工程量】工程量"};
        for (std::size_t i = 0; i < Checked.size(); ++i)
            entries.push_back({names[i], Checked[i]});
        ASSERT_TRUE(FLogic.Init(entries, Selected, {FDir.Path().string() + "/"}));
    }
    std::string Folder() const { return FDir.Path().string() + "/"; }
};

TEST_F(TExportRptTest, TheFastFormatOffersThreeScopesTheOthersOnlyTheShownReport)
{
    Init({false, false, false});
    // The default name is the shown entry's title without its group in "【】", as it is to serve as
    // a file name.
    EXPECT_EQ(FLogic.DefaultName(), "01.钢筋统计汇总表");
    EXPECT_EQ(FLogic.Format(), 0);
    // Next has two stages: from the format page it leads to the options, and from there it checks
    // the entries and accepts. Prev goes back, which is needed before another format can be tried.
    ASSERT_EQ(FLogic.Next(), TExportRpt::TNext::ShowOptions);
    // No checked entry: scope 2, scope 1 disabled.
    EXPECT_EQ(FLogic.Options(), (std::vector<std::string>{"导出当前显示的报表", "导出当前选中的报表", "导出列表中所有报表"}));
    EXPECT_EQ(FLogic.OptionIndex(), 2);
    EXPECT_FALSE(FLogic.CheckedScopeEnabled());
    EXPECT_TRUE(FLogic.ExportOptionVisible() && FLogic.ExportOptionEnabled() && FLogic.ExportOptionChecked());
    // The scope takes in three reports, yet one file is expected: the same-workbook box is
    // checked, so they share the file with the typed name.
    EXPECT_EQ(FLogic.Files(), (std::vector<std::string>{Folder() + "01.钢筋统计汇总表.xlsx"}));
    EXPECT_TRUE(FLogic.NameEnabled());
    EXPECT_EQ(FLogic.NextCaption(), "导出");
    EXPECT_TRUE(FLogic.PrevEnabled());

    FLogic.Prev();
    EXPECT_EQ(FLogic.NextCaption(), "下一步>");
    FLogic.SetFormat(1);
    ASSERT_EQ(FLogic.Next(), TExportRpt::TNext::ShowOptions);
    // The earlier scope index of 2 would lie outside this one-entry list, so it goes back to 0.
    EXPECT_EQ(FLogic.Options(), (std::vector<std::string>{"导出当前显示的报表"}));
    EXPECT_EQ(FLogic.OptionIndex(), 0);
    EXPECT_FALSE(FLogic.ExportOptionVisible());
    EXPECT_EQ(FLogic.Kind(), kvld::kExportReportStyle);

    FLogic.Prev();
    FLogic.SetFormat(2);
    ASSERT_EQ(FLogic.Next(), TExportRpt::TNext::ShowOptions);
    EXPECT_EQ(FLogic.Options().size(), 1u);
    EXPECT_EQ(FLogic.Extension(), ".vrx");
    EXPECT_EQ(FLogic.Kind(), kvld::kExportReportFile);
    ASSERT_EQ(FLogic.Next(), TExportRpt::TNext::Accept);
    EXPECT_EQ(FLogic.Scope(), 0);
    EXPECT_EQ(FLogic.Files(), (std::vector<std::string>{Folder() + "01.钢筋统计汇总表.vrx"}));
}

TEST_F(TExportRptTest, FilesFollowTheScopeAndTheSameWorkbookBox)
{
    Init({true, false, true}, 2);
    EXPECT_EQ(FLogic.DefaultName(), "工程量");
    ASSERT_EQ(FLogic.Next(), TExportRpt::TNext::ShowOptions);
    EXPECT_EQ(FLogic.OptionIndex(), 1) << "checked entries: scope 1";
    EXPECT_TRUE(FLogic.CheckedScopeEnabled());
    EXPECT_EQ(FLogic.SameWorkbookFlag(), 1);

    // Separate workbooks are named after their reports, so the name box is disabled. Reports 0 and
    // 2 are checked, which gives two files and leaves out the second report.
    FLogic.ExportOptionClick(false);
    EXPECT_FALSE(FLogic.NameEnabled());
    EXPECT_EQ(FLogic.SameWorkbookFlag(), 2);
    const std::vector<std::string> checked{Folder() + "01.钢筋统计汇总表.xlsx", Folder() + "工程量.xlsx"};
    EXPECT_EQ(FLogic.Files(), checked);
    FLogic.OptionsClick(2);
    EXPECT_EQ(FLogic.Files().size(), 3u);
    // Building the list again replaces it; three files stay three and do not add up to six.
    FLogic.GenFilename();
    EXPECT_EQ(FLogic.Files().size(), 3u);
    // The shown report: one file under the typed name, in a folder typed
    // without its separator.
    FLogic.OptionsClick(0);
    EXPECT_TRUE(FLogic.NameEnabled());
    // A single report has nothing to share a workbook with, so the box is disabled for this scope.
    EXPECT_FALSE(FLogic.ExportOptionEnabled());
    FLogic.SetFolder(FDir.Path().string());
    FLogic.SetName("汇总");
    EXPECT_EQ(FLogic.Files(), (std::vector<std::string>{Folder() + "汇总.xlsx"}));
    ASSERT_EQ(FLogic.Next(), TExportRpt::TNext::Accept);
    EXPECT_EQ(FLogic.Scope(), 0);
    EXPECT_EQ(FLogic.Name(), "汇总");
}

TEST_F(TExportRptTest, TheDialogClosesOnlyOnAValidNameAndAnExistingFolder)
{
    Init({false});
    // An index of -1 means no format is selected, and Next then stays on the first page.
    FLogic.SetFormat(-1);
    EXPECT_EQ(FLogic.Next(), TExportRpt::TNext::Stay);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "请先选中一个导出类型。");
    FLogic.SetFormat(2);
    ASSERT_EQ(FLogic.Next(), TExportRpt::TNext::ShowOptions);

    FLogic.SetName("a|b");
    // The result tells the dialog which box to put the cursor in. The name is checked before the
    // folder, so the wrong folder is tried further down with a valid name.
    EXPECT_EQ(FLogic.Next(), TExportRpt::TNext::FocusName);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "文件名中包含非法字符！");
    // Blanks alone count as an empty name, and leaving the name box is enough to be told so.
    FLogic.SetName("  ");
    EXPECT_FALSE(FLogic.NameExit());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "文件名不能为空，请重新输入。");

    FLogic.SetName("报表");
    const std::string missing = (FDir.Path() / "无此目录").string();
    FLogic.SetFolder(missing);
    EXPECT_EQ(FLogic.Next(), TExportRpt::TNext::FocusFolder);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "路径\"" + missing + "\"不存在。\n请输入正确的导出路径。");
    EXPECT_EQ(FNotifier.FMessages.back().FKind, kvld::TMessageKind::Error);

    // A folder typed by hand joins the list, first.
    const std::string typed = FDir.Write("sub/x").parent_path().string();
    FLogic.SetFolder(typed);
    EXPECT_EQ(FLogic.Next(), TExportRpt::TNext::Accept);
    EXPECT_EQ(FLogic.Folders(), (std::vector<std::string>{typed, Folder()}));
    EXPECT_EQ(FLogic.FoldersToKeep(), (std::vector<std::string>{typed, Folder()}));
}

TEST_F(TExportRptTest, RefusedNameCharacters)
{
    for (char32_t ch : std::u32string_view(U"\"*./:<>?[]\\|"))
        EXPECT_TRUE(TExportRpt::IsRefusedNameChar(ch)) << static_cast<int>(ch);
    // The brackets used in the report titles are allowed, both "(" and "【", although "[" is
    // refused.
    for (char32_t ch : {U'a', U'汇', U'-', U'_', U' ', U'(', U'【'})
        EXPECT_FALSE(TExportRpt::IsRefusedNameChar(ch)) << static_cast<int>(ch);
}

TEST_F(TExportRptTest, WithoutHistoryTheListIsEmptyAndClosingWritesTheFile)
{
    const auto program = FDir.Path() / "program";
    const auto user = FDir.Path() / "user";
    EXPECT_TRUE(kvld::LoadExportFolders(program, user).empty());
    kvld::SaveExportFolders({"/b/", "/a/"}, program, user);
    // The folders come back in the order they were given, which matters because the list keeps the
    // latest one first.
    EXPECT_EQ(kvld::LoadExportFolders(program, user), (std::vector<std::string>{"/b/", "/a/"}));

    // The shipped file's other elements stay; the user's copy is written.
    const auto shipped = FDir.Write("program2/系统数据/History.xml",
                                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<Root><WORKDIR DEFAULT=\"T\"><PATH>/w/</PATH></WORKDIR></Root>");
    const auto user2 = FDir.Path() / "user2";
    // The two parent_path calls climb from "History.xml" over "系统数据" to the program folder. A
    // history file without export folders gives an empty list, just as a missing file does.
    EXPECT_TRUE(kvld::LoadExportFolders(shipped.parent_path().parent_path(), user2).empty());
    kvld::SaveExportFolders({"/c/"}, shipped.parent_path().parent_path(), user2);
    kvld::TXmlDocument document;
    ASSERT_TRUE(document.LoadFromFile(user2 / "系统数据" / "History.xml"));
    const std::string text = document.SaveToText();
    // The user's copy starts from the shipped file, so its WORKDIR part has to come through
    // unchanged beside the new PREVIEW part.
    EXPECT_NE(text.find("<WORKDIR DEFAULT=\"T\"><PATH>/w/</PATH></WORKDIR>"), std::string::npos) << text;
    EXPECT_NE(text.find("<PREVIEW><EXPORTPATH><ITEM>/c/</ITEM></EXPORTPATH></PREVIEW>"), std::string::npos) << text;
    EXPECT_EQ(kvld::test::FileBytes(shipped).find("PREVIEW"), std::string::npos) << "the shipped file is not written";
}

} // namespace
