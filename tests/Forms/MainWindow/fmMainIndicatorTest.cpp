// The quantity indicators window through the real main window: "工程量指标"
// fills an empty project with the default indicators, edits a formula through
// the editor and the building area in place, refuses a bad area on "确定",
// and a cancel leaves the project's indicators as they were.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "Forms/Summaries/fmModiIndicator.h"
#include "Forms/Summaries/fmPrjQtyIndicator.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using TTexts = std::vector<std::string>;

// The default list is shared beyond one window, so the constructor replaces its content and the
// destructor leaves it empty; no default of one test reaches the next.
struct TIndicatorWindow : kvld::test::TMainWindowScene {
    TIndicatorWindow()
    {
        // One default of the test's own in place of the shipped ones.
        TCaIndicatorList& defaults = kvld::DefaultIndicatorList();
        defaults.Clear();
        // Together with the formula 350 this area gives the indicator 350 / 100 = 3.5.
        defaults.SetBuildingArea(100);
        auto* item = kvld::NewObject<TCaIndicatorItem>();
        item->SetOwner(&defaults);
        item->SetCode("钢筋含量");
        item->SetParamExpr("350");
        item->SetUnits("kg");
        defaults.Add(item);
    }
    ~TIndicatorWindow() override { kvld::DefaultIndicatorList().Clear(); }

    TCaIndicatorList& OpenProject()
    {
        const std::string folder = SavedProject("指标工程", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "指标工程");
        // Drops anything reported while opening, so that a test counts only the messages of its
        // own steps.
        FNotifier.FMessages.clear();
        return *FForm.GetProject()->GetIndicatorList();
    }
    // Opens the window and runs Steps on it in place of its modal run.
    void RunWindow(const std::function<void(TfrmPrjQtyIndicator&)>& Steps)
    {
        bool ran = false;
        // The handler refers to locals of this call, so the action must be triggered before
        // RunWindow returns; each call installs a new one.
        FForm.RunIndicatorWindow = [&](TfrmPrjQtyIndicator& Window) {
            ran = true;
            Steps(Window);
            // A dialog that Steps neither accepts nor rejects still has the result Rejected, so
            // empty Steps count as closing without OK.
            return Window.result();
        };
        QAction* action = FForm.FindAction("actIndicatorList");
        ASSERT_TRUE(action && action->isEnabled());
        action->trigger();
        // Without this check, a window that never opened would skip the expectations in Steps
        // unnoticed.
        EXPECT_TRUE(ran);
    }
    static TTexts Rows(TfrmPrjQtyIndicator& Window)
    {
        // Each row becomes one text with its fields parted by spaces, such as "1 钢筋含量 350 kg 3.5".
        return GridRows(Window.thgIndicator(), {"Index", "DispCode", "PrjQty", "Units", "PrjQtyIndicator"});
    }
};

TEST_F(TIndicatorWindow, FormulaAndAreaEditedInPlaceAreKeptOnOk)
{
    TCaIndicatorList& list = OpenProject();
    ASSERT_EQ(list.GetCount(), 0);
    RunWindow([&](TfrmPrjQtyIndicator& Window) {
        EXPECT_EQ(Window.windowTitle().toStdString(), "工程量指标");
        EXPECT_EQ(Rows(Window), TTexts{"1 钢筋含量 350 kg 3.5"}) << "the defaults, 350 over 100 m2";
        EXPECT_EQ(Window.edt1().text().toStdString(), "100");

        // Has to be set before EditFormula, which opens the editor through it.
        Window.RunEditor = [](TfrmModiIndicator& Editor) {
            EXPECT_EQ(Editor.windowTitle().toStdString(), "编辑工程量指标");
            EXPECT_EQ(Editor.memExpr().toPlainText().toStdString(), "350");
            Editor.findChild<QPushButton*>("AcClearMemo")->click();
            // The double click inserts the indicator's name in brackets; the second memo shows the
            // same formula without brackets and with × for *.
            Editor.thgProjectParam().cellDoubleClicked(0, 1);
            Editor.InsertText("*");
            Editor.InsertText("2");
            EXPECT_EQ(Editor.memExpr().toPlainText().toStdString(), "[钢筋含量]*2");
            EXPECT_EQ(Editor.memExprCh().toPlainText().toStdString(), "钢筋含量×2");
            // Goes back to the formula the editor was opened with, undoing the clearing and all
            // three insertions at once.
            Editor.findChild<QPushButton*>("AcUndoBaseExpr")->click();
            EXPECT_EQ(Editor.memExpr().toPlainText().toStdString(), "350");
            // The spaces around the number are dropped on saving: the project ends up with "700",
            // and 700 / 100 gives 7.
            Editor.memExpr().setPlainText(" 700 ");
            Editor.findChild<QPushButton*>("AcSaveAndExit")->click();
            return Editor.result();
        };
        Window.EditFormula(0, "350");
        EXPECT_EQ(Rows(Window), TTexts{"1 钢筋含量 700 kg 7"});

        // An area of 0 is refused with one message, and the field returns to the last good value,
        // 100.
        Window.edt1().setText("0");
        Window.btnOk().click();
        EXPECT_FALSE(Window.result() == QDialog::Accepted) << "a refused area keeps the window open";
        ASSERT_EQ(FNotifier.FMessages.size(), 1U);
        EXPECT_EQ(FNotifier.FMessages[0].FText, kvld::kBuildingAreaMessage);
        EXPECT_EQ(Window.edt1().text().toStdString(), "100");

        // The area is kept to three decimals, so 200.12345 is stored as 200.123.
        Window.edt1().setText("200.12345");
        Window.btnOk().click();
        EXPECT_EQ(Window.result(), QDialog::Accepted);
    });
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetIndicator(0)->GetParamExpr(), "700");
    EXPECT_EQ(list.GetBuildingArea(), 200.123);
}

TEST_F(TIndicatorWindow, CancelPutsBackFormulasAndArea)
{
    TCaIndicatorList& list = OpenProject();
    // Opening the window is enough to fill the empty project; the second run then starts from 350
    // and 100.
    RunWindow([&](TfrmPrjQtyIndicator&) {});
    ASSERT_EQ(list.GetCount(), 1) << "closed without OK, the defaults were still copied in";
    RunWindow([&](TfrmPrjQtyIndicator& Window) {
        Window.Logic().SetPrjQty(0, "1");
        Window.edt1().setText("50");
        // setText doesn't emit editingFinished, so it is raised by hand to make the window take
        // the area: 1 / 50 = 0.02.
        Window.edt1().editingFinished();
        EXPECT_EQ(Rows(Window), TTexts{"1 钢筋含量 1 kg 0.02"});
        Window.btnCancel().click();
    });
    // Both edits had already reached the grid, and the cancel still brings back the formula and
    // the area from before this run.
    EXPECT_EQ(list.GetIndicator(0)->GetParamExpr(), "350");
    EXPECT_EQ(list.GetBuildingArea(), 100);
}

} // namespace
