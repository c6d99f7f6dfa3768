// The slab steel name table follows the project the main window has open:
// read from its "TmpData" when it opens, written there when it is saved,
// emptied when it closes.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Steel/unCaBoardSteelInfoSetting.h"
#include "Platform/Core/kvldEncoding.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

using TBoardSteelInfoWindow = kvld::test::TMainWindowScene;

} // namespace

TEST_F(TBoardSteelInfoWindow, TheTableIsReadWithTheProjectSavedWithItAndEmptiedWhenItCloses)
{
    const std::string folder = SavedProject("板筋工程", {"一层"});
    FDir.Write(std::filesystem::path("板筋工程") / "TmpData" / "BSIS.txt", "k12=B12@150;\r\n");
    FForm.show();
    FForm.OpenProjectFolder(folder, "板筋工程");
    ASSERT_NE(FForm.GetProject(), nullptr);
    TCaBoardSteelInfoList& table = GetBoardSteelInfoList();
    ASSERT_EQ(table.Count(), 7);
    EXPECT_EQ(table.FindExpr("k12"), "B12@150");
    table.AddSetting("分布筋", "A6@250", "F");
    FForm.FindAction("actProjectSave")->trigger();
    // GBK text with CR LF: the new setting first, the line read, six empty entries.
    EXPECT_EQ(kvld::test::TTempFolder::Read(std::filesystem::path(folder) / "TmpData" / "BSIS.txt"),
              kvld::Utf8ToGbk("分布筋=A6@250;F\r\nk12=B12@150;\r\n=;\r\n=;\r\n=;\r\n=;\r\n=;\r\n=;\r\n"));
    FForm.FindAction("actProjectClose")->trigger();
    EXPECT_EQ(table.Count(), 0);
}
