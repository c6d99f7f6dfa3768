// The board's dialogs as the form opens them: the mediator's request for a
// typed end point shows the dialog over the board, and the grid precision
// chosen joins the form's grid-length box once.
#include "Forms/fmImageDialogs.h"

#include "BusiModel/Commands/PlanMediatorScene.h"
#include "BusiModel/Commands/unCaImageMediator.h"
#include "BusiModel/LineArea/unCaShapeDefineRegion.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "Forms/fmImage.h"
#include "Forms/fmRegionShapeProperty.h"
#include "Forms/fmSetGridLength.h"
#include "Forms/fmVerifyEntry.h"
#include "Forms/fmVerifyFirstEntry.h"
#include "support/SuiteContext.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ImageDialogs : public kvld::test::TFreshAppContext, public kvld::test::PlanMediatorScene {};

// Clicks OK of the next modal dialog of type Dialog once it shows, after
// Prepare has had it.
template <class Dialog, class TPrepare> void AnswerNextDialog(TPrepare Prepare)
{
    // A modal dialog keeps its caller waiting in its own event loop, so this must be called before
    // the dialog is opened; the timer fires once that loop runs. Prepare is captured by value
    // because this function has returned by then. The timer fires once, so each expected dialog
    // needs its own call.
    QTimer::singleShot(0, [Prepare] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<Dialog*>(widget); dialog && dialog->isVisible()) {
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
    AnswerNextDialog<TfrmVerifyEntry>([](TfrmVerifyEntry& Dialog) { Dialog.edtXVerify->setText("20"); });
    bool accepted = false;
    GPointF point{13, 20};
    // Measured from the point (10, 20), the typed 20 divided by the horizontal scale 2 is 10, and
    // 10 + 10 = 20. Y is not typed and keeps its 20.
    form.Board().GetMediator().OnVerifyMiddlePoint(100, 100, accepted, point, 10, 20);
    EXPECT_TRUE(accepted);
    EXPECT_FLOAT_EQ(point.X, 20);
    EXPECT_FLOAT_EQ(point.Y, 20);
}

TEST_F(ImageDialogs, TheFirstPointIsPositionedInModelLengthsThroughTheSheetsScales)
{
    TfrmImage form;
    // The scales differ so that a mix-up of the two axes would change the result.
    FSheet->SetHorzScale(2);
    FSheet->SetVertScale(4);
    AnswerNextDialog<TfrmVerifyFirstEntry>([](TfrmVerifyFirstEntry& Dialog) {
        Dialog.edtXVerify->setText("20");
        Dialog.edtYVerify->setText("40");
    });
    bool accepted = false;
    GPointF point{0, 0};
    // From (10, 20), X becomes 10 + 20 / 2 = 20 and Y becomes 20 - 40 / 4 = 10: up means a smaller
    // image Y.
    form.Board().GetMediator().OnVerifyPoint(100, 100, accepted, point, 10, 20);
    EXPECT_TRUE(accepted);
    EXPECT_FLOAT_EQ(point.X, 20) << "20 model units right: 10 image units";
    EXPECT_FLOAT_EQ(point.Y, 10) << "40 model units up: 10 image units";
}

TEST_F(ImageDialogs, AChosenGridPrecisionJoinsTheBoxOnce)
{
    TfrmImage form;
    TCaDrawSetting& setting = GetDrawSetting();
    // The dialog changes this setting, so the old length is kept here and put back at the end.
    const double before = setting.GetGridLineLength();
    const int options = form.cbbGridLineLength->count();
    // The second run picks the same precision again; the count must stay at options + 1 rather
    // than grow.
    for (int run = 0; run < 2; ++run) {
        AnswerNextDialog<TfrmSetGridLength>([](TfrmSetGridLength& Dialog) { QTest::keyClicks(Dialog.edt1, "250"); });
        form.Board().GridPrecisionDialog();
        EXPECT_DOUBLE_EQ(setting.GetGridLineLength(), 25) << run;
        EXPECT_EQ(form.cbbGridLineLength->count(), options + 1) << run;
    }
    // The old count is the index of the appended entry. The typed 250 gives the label 1:250 and a
    // stored length of 25.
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
    auto* graphic = dynamic_cast<TCaShapeDefineRegion*>(dynamic_cast<TCaDrawingShape*>(region)->GetShapeGraphic());
    ASSERT_NE(graphic, nullptr);
    graphic->SetCaption("一区");

    AnswerNextDialog<TfrmRegionShapeProperty>([](TfrmRegionShapeProperty& Dialog) {
        EXPECT_EQ(Dialog.edtShapeName->text().toStdString(), "一区");
        // The blanks around the new name must be gone from the caption after OK.
        Dialog.edtShapeName->setText(" 二区 ");
        Dialog.edtFontSize->setValue(30);
    });
    EXPECT_TRUE(form.Board().RegionPropertiesDialog(region));
    EXPECT_EQ(graphic->GetCaption(), "二区");
    EXPECT_EQ(graphic->GetFontSize(), 30);
    EXPECT_TRUE(FProject.Modified());

    // AnswerNextDialog ends with OK, so cancelling needs a timer of its own. The name is edited
    // first, to show that Cancel drops a change really made.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<TfrmRegionShapeProperty*>(widget); dialog && dialog->isVisible()) {
                dialog->edtShapeName->setText("三区");
                dialog->btnCancel->click();
            }
    });
    EXPECT_FALSE(form.Board().RegionPropertiesDialog(region));
    // The caption is still the one accepted in the first round, not the cancelled edit.
    EXPECT_EQ(graphic->GetCaption(), "二区");
    // No answer is queued for this call: null must return false without showing a dialog, which
    // would otherwise wait for a click.
    EXPECT_FALSE(form.Board().RegionPropertiesDialog(nullptr));
}

} // namespace
