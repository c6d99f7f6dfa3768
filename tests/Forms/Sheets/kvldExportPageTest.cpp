// The sheet export dialog's logic: nodes per sheet, the folder question, the
// overwrite question with its cancel, and the remembered folder.
#include "Forms/Sheets/kvldExportPage.h"

#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "Forms/Sheets/SheetPanelScene.h"
#include "Platform/Ui/kvldMessageFormPlan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using TTexts = std::vector<std::string>;

std::string Read(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ExportPage : public kvld::test::SheetPanelScene {
protected:
    ExportPage()
    {
        // The project is saved before the drawing folder is asked for, because the next line needs
        // that folder to lie under FFolder. It is then turned into a path relative to FFolder, the
        // form the other Write calls use too.
        SaveIntoFolder();
        const fs::path drawings = GetBluePrintFileFolder(*FProject.GetBluePrintFileList());
        FFolder.Write(fs::relative(drawings, FFolder.Path()) / "plan.dwg", "drawing");
        // All three sheets share one drawing, so the exported files can differ in name only if the
        // dialog names them after the sheets.
        for (TCaBluePrint* sheet : {FSheet, FSheet2, FOther})
            sheet->SetImageFileName("plan.dwg");
        FSettings = FFolder.Write("work.xml", "<?xml version=\"1.0\"?><ROOT><EXPORTPAGEPATH>/nowhere</EXPORTPAGEPATH></ROOT>");
        // The folder is named here but not created. A test that exports into it is therefore asked
        // whether to create it, unless the test writes a file there first.
        FTarget = FFolder.Path() / "out";
    }
    kvld::TExportPage Dialog(const std::string& Default = "/pictures")
    {
        kvld::TExportPage dialog(&FProject, FSettings, Default);
        // The lambda captures the fixture and not the local dialog, so it stays valid when the
        // dialog is returned by value.
        dialog.Ask = [this](std::string_view Text) {
            FAsked.emplace_back(Text);
            // Scripted answers are used up from the front, and once they run out each further
            // question gets yes. A test therefore scripts just the answers up to the last one that
            // matters to it.
            const int answer = FAnswers.empty() ? kvld::mrYes : FAnswers.front();
            if (!FAnswers.empty())
                FAnswers.erase(FAnswers.begin());
            return answer;
        };
        return dialog;
    }

    fs::path FSettings;
    fs::path FTarget;
    std::vector<std::string> FAsked;
    std::vector<int> FAnswers;
};

TEST_F(ExportPage, NodesNameTheSheetsWithTheirExtensionAndTickTheCurrentOne)
{
    kvld::TExportPage dialog = Dialog();
    ASSERT_EQ(dialog.Nodes().size(), 3u);
    EXPECT_EQ(dialog.Nodes()[0].Text, "1.dwg");
    EXPECT_TRUE(dialog.Nodes()[0].Checked);
    EXPECT_FALSE(dialog.Nodes()[1].Checked);
    EXPECT_EQ(dialog.Folder, "/nowhere") << "the remembered folder";
    // With the settings file gone, a newly made dialog has no remembered folder and falls back to
    // the default it was given.
    fs::remove(FSettings);
    EXPECT_EQ(Dialog().Folder, "/pictures");
}

TEST_F(ExportPage, SheetsOfOneDrawingAreWrittenUnderTheirOwnNames)
{
    kvld::TExportPage dialog = Dialog();
    dialog.CheckAll(true);
    // The blanks around the path must be trimmed before use: the files are looked for under the
    // bare path, and the bare path is what the settings must hold afterwards.
    dialog.Folder = " " + FTarget.string() + " ";
    EXPECT_TRUE(dialog.OK());
    EXPECT_EQ(FAsked, (TTexts{"目录不存在,是否要新建？"}));
    for (const char* name : {"1.dwg", "2.dwg", "X.dwg"})
        EXPECT_EQ(Read(FTarget / name), "drawing") << name;
    EXPECT_EQ(Messages(), (TTexts{"选择的文件已成功导出到指定的目录！"}));
    EXPECT_NE(Read(FSettings).find("<EXPORTPAGEPATH>" + FTarget.string() + "</EXPORTPAGEPATH>"), std::string::npos);
}

TEST_F(ExportPage, CancelAtAnExistingTargetStopsWithoutAWord)
{
    // Writing these files also creates the target folder, so no folder question comes and both
    // recorded questions are about overwriting.
    for (const char* name : {"1.dwg", "2.dwg", "X.dwg"})
        FFolder.Write(fs::path("out") / name, "old");
    kvld::TExportPage dialog = Dialog();
    dialog.CheckAll(true);
    dialog.Folder = FTarget.string();
    // Yes replaces 1.dwg, then cancel at 2.dwg ends the whole run: X.dwg is neither asked about
    // nor written, and the file already replaced is not restored.
    FAnswers = {kvld::mrYes, kvld::mrCancel};
    EXPECT_FALSE(dialog.OK());
    EXPECT_EQ(FAsked.size(), 2u);
    EXPECT_EQ(FAsked[1], FTarget.string() + "\\2.dwg\r\n文件已经存在，是否覆盖？");
    EXPECT_EQ(Read(FTarget / "1.dwg"), "drawing");
    EXPECT_EQ(Read(FTarget / "2.dwg"), "old");
    EXPECT_EQ(Read(FTarget / "X.dwg"), "old");
    EXPECT_EQ(Messages(), TTexts{});
}

TEST_F(ExportPage, RefusalsKeepTheDialogOpen)
{
    kvld::TExportPage dialog = Dialog();
    dialog.Folder = "  ";
    EXPECT_FALSE(dialog.OK());
    EXPECT_TRUE(dialog.FocusFolder());
    dialog.Folder = FTarget.string();
    // Refusing to create the folder leaves the disk untouched and adds no message, which is why
    // three refusals yield two messages at the end.
    FAnswers = {kvld::mrNo};
    EXPECT_FALSE(dialog.OK());
    EXPECT_FALSE(fs::exists(FTarget));
    dialog.CheckAll(false);
    // FAnswers is empty by now, so a question would be answered with yes; the refusal comes from
    // the empty selection alone.
    EXPECT_FALSE(dialog.OK());
    EXPECT_EQ(Messages(), (TTexts{"请先输入保存图纸的目录！", "没有选择要导出的文件，请先选择！"}));
}

} // namespace
