// The sheet chooser "选择图纸自动生成板" through the real main window: the window
// installs it for the slab generation from girders while it lives, and it
// answers the sheet name the user confirmed.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByGirdersCommand.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Placement/fmChooseBluePrint.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using TChooseSheetWindow = kvld::test::TMainWindowScene;

// The dialog function blocks until its window closes, so each answer is queued before the call. A
// zero timer then fires inside the dialog's own event loop, records the title and the offered
// names, and clicks a button. The confirmed run expects the chosen name back, the cancelled one an
// empty string.
TEST_F(TChooseSheetWindow, TheSlabGenerationAsksWhichSheetThroughTheMainWindowsDialog)
{
    const kvld::TChooseSheetDialog& ask = kvld::GetChooseSheetDialog();
    ASSERT_TRUE(ask);
    const std::string folder = SavedProject("选图工程", {"一层平面", "二层平面"});
    FForm.OpenProjectFolder(folder, "选图工程");
    TCaBluePrintList* list = FForm.GetProject()->GetBluePrintList();
    ASSERT_EQ(list->GetCount(), 2);
    const std::vector<TCaBluePrint*> sheets{static_cast<TCaBluePrint*>(list->GetItem(0)),
                                            static_cast<TCaBluePrint*>(list->GetItem(1))};

    std::string title;
    std::vector<std::string> offered;
    const auto answer = [&](bool Confirm) {
        // Confirm is captured by value because answer has already returned when the timer fires;
        // title and offered live in the test body and outlast both calls.
        QTimer::singleShot(0, [&, Confirm] {
            auto* dialog = qobject_cast<TfrmChooseBluePrint*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle().toStdString();
            offered.clear();
            for (int i = 0; i < dialog->cbBluePrint->count(); ++i)
                offered.push_back(dialog->cbBluePrint->itemText(i).toStdString());
            // Index 1 is the second sheet, so a dialog that simply answered its first entry would
            // fail. The cancelled run selects it too and must still give no name.
            dialog->cbBluePrint->setCurrentIndex(1);
            (Confirm ? dialog->btnOk : dialog->btnCancel)->click();
        });
    };
    answer(true);
    EXPECT_EQ(ask(sheets), "二层平面");
    EXPECT_EQ(title, "选择图纸自动生成板");
    EXPECT_EQ(offered, (std::vector<std::string>{"一层平面", "二层平面"}));
    answer(false);
    EXPECT_EQ(ask(sheets), "") << "cancelled";
    FForm.actProjectCloseExecute();
}

} // namespace
