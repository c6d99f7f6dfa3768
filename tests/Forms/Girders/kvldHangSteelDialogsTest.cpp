/*
 * Runs the real modal dialogs without a user by queuing the clicks before each dialog opens. The
 * answers are then read from the return value, the output arguments and the project.
 */
#include "Forms/Girders/kvldHangSteelDialogs.h"

#include "BusiModel/Project/unCaProject.h"
#include "Forms/Girders/fmAutoDisposeHangSteel.h"
#include "Forms/Girders/fmSelectGirderBlueprint.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Once the dialog of type T is shown modally, Act works it.
template <class T> void WhenShown(std::function<void(T&)> Act)
{
    // The dialog call blocks in its own event loop, and the queued timer fires inside that loop.
    // WhenShown must therefore come before the call that opens the dialog, and Act runs only if
    // the active modal widget is a T.
    QTimer::singleShot(0, [Act = std::move(Act)] {
        if (auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget()))
            Act(*dialog);
    });
}

} // namespace

TEST(HangSteelDialogs, ThePlacementDialogAnswersAndTheProjectTakesItsNotations)
{
    auto project = kvld::MakeObject<TCaProject>();
    kvld::THangSteelDialogs dialogs;
    bool allSheets = false;

    WhenShown<TfrmAutoDisposeHangSteel>([](TfrmAutoDisposeHangSteel& Form) {
        Form.edt2->setText("6");
        Form.chkAllBluePrint->setChecked(true);
        Form.btnOK->click();
    });
    EXPECT_TRUE(dialogs.AskPlacement(*project, allSheets));
    EXPECT_TRUE(allSheets);
    EXPECT_EQ(project->GetAdditionalHoopSteelCount(), "6");

    WhenShown<TfrmAutoDisposeHangSteel>([](TfrmAutoDisposeHangSteel& Form) { Form.btnCancel->click(); });
    EXPECT_FALSE(dialogs.AskPlacement(*project, allSheets));

    std::vector<TCaBluePrint*> sheets;
    WhenShown<TfrmSelectGirderBlueprint>([](TfrmSelectGirderBlueprint& Form) { Form.btnCancel->click(); });
    EXPECT_FALSE(dialogs.ChooseSheets(*project, sheets));
    EXPECT_TRUE(sheets.empty());
}
