// "系统精度" through the real main window: the dialog opens with the system
// precision file, one tab per item, and "确定" writes "Precision.prs" (GB2312)
// into the user's overlay of the program folder, even without an edit;
// "取消" writes nothing.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Project/unCaPrecisionItem.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "Forms/Settings/fmSysPrecisions.h"
#include "Forms/Settings/kvldPrecisionPages.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "support/EnvVar.h"
#include "support/ProgramDataScope.h"

#include <QAction>
#include <QTabBar>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// The scene base class owns the temporary folder and the form, so both exist before the two scopes
// below are set up. The constructor body runs last and puts the precision file into the program
// folder, before a test opens the dialog.
struct TSysPrecisionWindow : kvld::test::TMainWindowScene {
    TSysPrecisionWindow()
    {
        fs::create_directories(FDir.Path() / "program" / "系统数据");
        fs::copy_file(fs::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs",
                      FDir.Path() / "program" / "系统数据" / "Precision.prs");
    }
    // Lies under the folder that XDG_DATA_HOME is pointed at below, so the test does not touch the
    // real user's data.
    fs::path Written() const { return FDir.Path() / "data" / "KVLD2010" / "系统数据" / "Precision.prs"; }

    kvld::test::TEnvVar FData{"XDG_DATA_HOME", (FDir.Path() / "data").string()};
    kvld::test::TProgramDataScope FProgram{FDir.Path() / "program"};
};

TEST_F(TSysPrecisionWindow, ItsOkWritesThePrecisionFileAndCancelWritesNothing)
{
    int runs = 0;
    FForm.RunSysPrecisions = [&](TfrmSysPrecisions& Dialog) {
        ++runs;
        EXPECT_EQ(Dialog.windowTitle().toStdString(), "系统精度");
        ASSERT_EQ(Dialog.tcPrecisions->count(), 1);
        EXPECT_EQ(Dialog.tcPrecisions->tabText(0).toStdString(), "工程量精度");
        EXPECT_GT(Dialog.tgPrecisions->DataProvider()->GetRowCount(), 1);
        Dialog.AcExitWithoutSave->trigger();
    };
    FForm.FindAction("actSysPrecision")->trigger();
    // The count shows that the dialog really ran; without it the missing file below would prove
    // nothing about cancelling.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(fs::exists(Written()));

    FForm.RunSysPrecisions = [&](TfrmSysPrecisions& Dialog) {
        ++runs;
        Dialog.AcSaveAndExit->trigger();
        EXPECT_EQ(Dialog.result(), kvld::mrYes);
    };
    FForm.FindAction("actSysPrecision")->trigger();
    ASSERT_TRUE(fs::exists(Written())) << "written without an edit";
    std::ifstream in(Written(), std::ios::binary);
    // Read in binary and kept as raw bytes, because the two searches below look for GB2312 text
    // while the literals of this test are UTF-8.
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(bytes.find("encoding=\"GB2312\""), std::string::npos);
    EXPECT_NE(bytes.find("\xB9\xA4\xB3\xCC\xC1\xBF\xBE\xAB\xB6\xC8"), std::string::npos) << "工程量精度 in GBK";

    // A digit typed on the grid is what the next showing reads.
    FForm.RunSysPrecisions = [&](TfrmSysPrecisions& Dialog) {
        TThunderGrid& grid = *Dialog.tgPrecisions;
        // The grid has title rows, so data row 1 is converted to a grid row first. It is the first
        // child of the first branch, which is where the value is read back below.
        grid.SetEditText(2, grid.DataRowToGridRow(1), "-1");
        Dialog.AcSaveAndExit->trigger();
    };
    FForm.FindAction("actSysPrecision")->trigger();
    // Once the user's copy exists, the lookup yields it and no longer the one in the program
    // folder.
    EXPECT_EQ(kvld::SystemPrecisionFile(), Written());
    // A fresh list, so the "-1" can only come from the file on disk and not from state the dialog
    // kept.
    auto read = kvld::MakeObject<TCaPrecisionList>();
    ASSERT_EQ(read->LoadFromFile(Written()), 0);
    EXPECT_EQ(read->GetItem(0)->GetRule()->GetBranch(0)->GetBranch(0)->GetValue(), "-1");
}

} // namespace
