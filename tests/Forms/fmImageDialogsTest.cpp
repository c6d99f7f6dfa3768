// The board's dialogs as the form opens them: the mediator's request for a
// typed end point shows the dialog over the board, and the grid precision
// chosen joins the form's grid-length box once.
#include "Forms/fmImageDialogs.h"

#include "BusiModel/Commands/PlanMediatorScene.h"
#include "BusiModel/Commands/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/fmImage.h"
#include "Forms/fmSetGridLength.h"
#include "Forms/fmVerifyEntry.h"
#include "support/SuiteContext.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ImageDialogs : public kvld::test::TFreshAppContext, public kvld::test::PlanMediatorScene {};

// Clicks OK of the next modal dialog of type Dialog once it shows, after
// Prepare has had it.
template <class Dialog, class TPrepare> void AnswerNextDialog(TPrepare Prepare)
{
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
    form.Board().GetMediator().OnVerifyMiddlePoint(100, 100, accepted, point, 10, 20);
    EXPECT_TRUE(accepted);
    EXPECT_FLOAT_EQ(point.X, 20);
    EXPECT_FLOAT_EQ(point.Y, 20);
}

TEST_F(ImageDialogs, AChosenGridPrecisionJoinsTheBoxOnce)
{
    TfrmImage form;
    TCaDrawSetting& setting = GetDrawSetting();
    const double before = setting.GetGridLineLength();
    const int options = form.cbbGridLineLength->count();
    for (int run = 0; run < 2; ++run) {
        AnswerNextDialog<TfrmSetGridLength>([](TfrmSetGridLength& Dialog) { QTest::keyClicks(Dialog.edt1, "250"); });
        form.Board().GridPrecisionDialog();
        EXPECT_DOUBLE_EQ(setting.GetGridLineLength(), 25) << run;
        EXPECT_EQ(form.cbbGridLineLength->count(), options + 1) << run;
    }
    EXPECT_EQ(form.cbbGridLineLength->itemText(options).toStdString(), "1:250");
    setting.SetGridLineLength(before);
}

} // namespace
