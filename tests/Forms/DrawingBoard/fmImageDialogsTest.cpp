// The board's dialogs as the form opens them: the mediator's request for a
// typed end point shows the dialog over the board, and the grid precision
// chosen joins the form's grid-length box once.
#include "Forms/DrawingBoard/fmImageDialogs.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Commands/Generation/unCaDisposeRingGirderByWallCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/LineArea/unCaShapeDefineRegion.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Common/fmInputBox.h"
#include "Forms/BoardDialogs/fmSelComponents.h"
#include "Forms/BoardDialogs/fmRegionShapeProperty.h"
#include "Forms/BoardDialogs/fmSetGridLength.h"
#include "Forms/BoardDialogs/fmVerifyEntry.h"
#include "Forms/BoardDialogs/fmVerifyFirstEntry.h"
#include "support/SuiteContext.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The application context is the first base, so it is set up before the scene is constructed and
// outlasts it.
class ImageDialogs : public kvld::test::TFreshAppContext, public kvld::test::PlanMediatorScene {};

// Clicks OK of the next modal dialog of type Dialog once it shows, after
// Prepare has had it.
template <class Dialog, class TPrepare> void AnswerNextDialog(TPrepare Prepare)
{
    // The call under test blocks while its modal dialog is open, so the answer has to be queued
    // beforehand; the timer fires inside the dialog's event loop. Prepare is copied into the
    // lambda because it runs after this function has returned.
    QTimer::singleShot(0, [Prepare] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<Dialog*>(widget); dialog && dialog->isVisible()) {
                // The fields are filled first, since the click on OK ends the dialog.
                Prepare(*dialog);
                dialog->btnOk->click();
            }
    });
}

TEST_F(ImageDialogs, TheMediatorsTypedEndPointIsAskedOverTheBoard)
{
    TfrmImage form;
    FSheet->SetHorzScale(2);
    FSheet->SetVertScale(2);
    // Only X is typed. Y keeps what the dialog offers, and the point's Y stays 20.
    AnswerNextDialog<TfrmVerifyEntry>([](TfrmVerifyEntry& Dialog) { Dialog.edtXVerify->setText("20"); });
    bool accepted = false;
    GPointF point{13, 20};
    form.Board().GetMediator().OnVerifyMiddlePoint(100, 100, accepted, point, 10, 20);
    EXPECT_TRUE(accepted);
    EXPECT_FLOAT_EQ(point.X, 20);
    EXPECT_FLOAT_EQ(point.Y, 20);
}

TEST_F(ImageDialogs, TheFirstPointIsPositionedInModelLengthsThroughTheSheetsScales)
{
    TfrmImage form;
    FSheet->SetHorzScale(2);
    FSheet->SetVertScale(4);
    AnswerNextDialog<TfrmVerifyFirstEntry>([](TfrmVerifyFirstEntry& Dialog) {
        Dialog.edtXVerify->setText("20");
        Dialog.edtYVerify->setText("40");
    });
    bool accepted = false;
    GPointF point{0, 0};
    // The result is measured from the last two arguments, (10, 20). X is 10 + 20 / 2 = 20 and Y is
    // 20 - 40 / 4 = 10, as image Y grows downwards while the typed length counts upwards.
    form.Board().GetMediator().OnVerifyPoint(100, 100, accepted, point, 10, 20);
    EXPECT_TRUE(accepted);
    EXPECT_FLOAT_EQ(point.X, 20) << "20 model units right: 10 image units";
    EXPECT_FLOAT_EQ(point.Y, 10) << "40 model units up: 10 image units";
}

TEST_F(ImageDialogs, AChosenGridPrecisionJoinsTheBoxOnce)
{
    TfrmImage form;
    TCaDrawSetting& setting = GetDrawSetting();
    // The draw setting is reached through a global function, so its old length is kept here and
    // put back at the end.
    const double before = setting.GetGridLineLength();
    const int options = form.cbbGridLineLength->count();
    // The second run chooses the same precision again and must not add a second entry.
    for (int run = 0; run < 2; ++run) {
        AnswerNextDialog<TfrmSetGridLength>([](TfrmSetGridLength& Dialog) { QTest::keyClicks(Dialog.edt1, "250"); });
        form.Board().GridPrecisionDialog();
        // The setting holds a tenth of the typed number: 250 is stored as 25, while the box entry
        // keeps the 250.
        EXPECT_DOUBLE_EQ(setting.GetGridLineLength(), 25) << run;
        EXPECT_EQ(form.cbbGridLineLength->count(), options + 1) << run;
    }
    // The index equals the old count, so this is the entry appended behind the existing ones.
    EXPECT_EQ(form.cbbGridLineLength->itemText(options).toStdString(), "1:250");
    setting.SetGridLineLength(before);
}

} // namespace

namespace {

TEST_F(ImageDialogs, TheRegionDialogWritesOnOKAndRestoresOnCancel)
{
    TfrmImage form;
    TCaImageMediator& mediator = form.Board().GetMediator();
    FSheet->SetHorzScale(1);
    ASSERT_TRUE(mediator.BeginDefineRegion());
    TCaBaseShape* region = mediator.GetCurrentShape();
    // The mediator hands out the drawing shape; the caption and font size the dialog edits belong
    // to the graphic inside it.
    auto* graphic = dynamic_cast<TCaShapeDefineRegion*>(dynamic_cast<TCaDrawingShape*>(region)->GetShapeGraphic());
    ASSERT_NE(graphic, nullptr);
    graphic->SetCaption("一区");

    AnswerNextDialog<TfrmRegionShapeProperty>([](TfrmRegionShapeProperty& Dialog) {
        EXPECT_EQ(Dialog.edtShapeName->text().toStdString(), "一区");
        // The spaces around the name are there to be trimmed: the caption is expected without
        // them.
        Dialog.edtShapeName->setText(" 二区 ");
        Dialog.edtFontSize->setValue(30);
    });
    EXPECT_TRUE(form.Board().RegionPropertiesDialog(region));
    EXPECT_EQ(graphic->GetCaption(), "二区");
    EXPECT_EQ(graphic->GetFontSize(), 30);
    EXPECT_TRUE(FProject.Modified());

    // AnswerNextDialog would click OK, so the search for the dialog is written out here with a
    // click on Cancel.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<TfrmRegionShapeProperty*>(widget); dialog && dialog->isVisible()) {
                dialog->edtShapeName->setText("三区");
                dialog->btnCancel->click();
            }
    });
    EXPECT_FALSE(form.Board().RegionPropertiesDialog(region));
    // The name typed before Cancel is dropped and the one accepted earlier stays.
    EXPECT_EQ(graphic->GetCaption(), "二区");
    // Without a region the answer is false and no dialog opens. No reply is queued for one, so an
    // open dialog would block the test.
    EXPECT_FALSE(form.Board().RegionPropertiesDialog(nullptr));
}

} // namespace

// What the form installs for the commands: the vertex positioning answered
// as cancelled on Cancel, the input box for a number a command asks and for
// the out-step distance, and the batch selection of walls.
namespace {

// Closes the next visible modal dialog of type Dialog once it shows, after
// Prepare has had it.
template <class Dialog, class TPrepare> void CloseNextDialog(TPrepare Prepare)
{
    // Unlike AnswerNextDialog this clicks nothing itself: Prepare has to close the dialog, or the
    // modal call goes on waiting.
    QTimer::singleShot(0, [Prepare] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<Dialog*>(widget); dialog && dialog->isVisible())
                Prepare(*dialog);
    });
}

TEST_F(ImageDialogs, ACancelledVertexPositioningIsAnsweredAsCancelled)
{
    TfrmImage form;
    CloseNextDialog<TfrmVerifyFirstEntry>([](TfrmVerifyFirstEntry& Dialog) {
        Dialog.edtXVerify->setText("20");
        Dialog.reject();
    });
    // Starts as true, so the false expected below can come only from the call.
    bool accepted = true;
    GPointF point{0, 0};
    form.Board().GetMediator().OnVerifyPoint(100, 100, accepted, point, 10, 20);
    EXPECT_FALSE(accepted);
}

TEST_F(ImageDialogs, TheNumbersCommandsAskAreTypedInTheInputBox)
{
    TfrmImage form;
    std::string shown;
    // Capturing shown by reference works because AskNumber returns after the box has closed, while
    // shown is still alive.
    CloseNextDialog<TfrmInputBox>([&shown](TfrmInputBox& Box) {
        shown = Box.windowTitle().toStdString() + "|" + Box.lblPrompt->text().toStdString()
                + Box.lblUnit->text().toStdString() + "|"
                + Box.edtText->text().toStdString();
        Box.edtText->setText(" 300 ");
        Box.btnOK->click();
    });
    std::string text = "100";
    EXPECT_TRUE(form.Board().AskNumber({"垫层出边距离", "请输入距离值", "mm", 0, 100000}, text));
    // The box puts the unit in brackets behind the prompt and starts from the text passed in, here
    // 100.
    EXPECT_EQ(shown, "垫层出边距离|请输入距离值(mm)|100");
    // The accepted number comes back without the spaces typed around it.
    EXPECT_EQ(text, "300");

    ASSERT_TRUE(form.Board().OnAskOutStepDistance);
    CloseNextDialog<TfrmInputBox>([&shown](TfrmInputBox& Box) {
        shown = Box.windowTitle().toStdString();
        Box.btnCancel->click();
    });
    text = "50";
    EXPECT_FALSE(form.Board().OnAskOutStepDistance(text));
    EXPECT_EQ(shown, "外扩距离");
    // Cancel leaves the caller's text as it was.
    EXPECT_EQ(text, "50");
}

TEST_F(ImageDialogs, TheWallCommandsBatchSelectionIsTheComponentSelectionDialog)
{
    // The selection is static and could remain from another form. Clearing it first proves that
    // the form created next installs its own.
    TCaDisposeRingGirderByWallCommand::SetBatchSelection(nullptr);
    TfrmImage form;
    const TCaDisposeRingGirderByWallCommand::TBatchSelection& selection =
        TCaDisposeRingGirderByWallCommand::GetBatchSelection();
    ASSERT_TRUE(selection);
    bool shown = false;
    CloseNextDialog<TfrmSelComponents>([&shown](TfrmSelComponents& Dialog) {
        shown = true;
        Dialog.reject();
    });
    // The filter accepts every shape, so the false comes from the rejected dialog and not from the
    // filter.
    EXPECT_FALSE(selection(*FSheet, [](TCaDigitizerShape&) { return true; }));
    EXPECT_TRUE(shown);
}

} // namespace
