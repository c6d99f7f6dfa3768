// The polygon editor's widgets offscreen: captions, the tool started on show,
// the actions' states, the grid dialog's checks and the vertex dialog.
#include "Forms/ShapeEditor/fmCustomParameterizeShape.h"
#include "Forms/ShapeEditor/fmSetGridPropertyPage.h"
#include "Forms/ShapeEditor/fmVerifyCustomShape.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/ShapeEditor/unCaCustomDrawLineCommand.h"
#include "BusiModel/Commands/ShapeEditor/unCaParamShapeImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "support/SuiteContext.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Members are built in the order they are declared, so Messages exists before SetNotifier receives
// its address, and Old keeps the notifier it replaced.
struct CustomParameterizeShapeForm : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    kvld::TRecordingNotifier Messages;
    kvld::INotifier* Old = kvld::SetNotifier(&Messages);

    CustomParameterizeShapeForm() { RegisterCommandClasses(); }
    ~CustomParameterizeShapeForm() override
    {
        // The command list is emptied while the command classes are still registered, and the old
        // notifier returns before Messages is destroyed with the fixture.
        GetCommandList().Clear();
        UnregisterCommandClasses();
        kvld::SetNotifier(Old);
    }
};

} // namespace

TEST_F(CustomParameterizeShapeForm, ANewShapeOpensReadyForDrawing)
{
    TfrmCustomParameterizeShape form;
    EXPECT_EQ(form.windowTitle().toStdString(), "多边形编辑器");
    EXPECT_EQ(form.actMoveBackGroud->text().toStdString(), "移动底图");
    EXPECT_EQ(form.actStopMove->text().toStdString(), "停止移动");
    EXPECT_EQ(form.chkShowHint->text().toStdString(), "线长提示");
    EXPECT_TRUE(form.chkShowHint->isChecked());
    form.OpenForNewShape(nullptr, "柱", "砼柱");
    ASSERT_EQ(form.cxComboBox1->count(), 1);
    // With no background source given, the chooser still holds one entry, the one for no
    // background.
    EXPECT_EQ(form.cxComboBox1->itemText(0).toStdString(), "无");
    form.show();
    // The line-drawing command is expected without any button having been pressed; OpenForNewShape
    // and show are enough to get it running.
    ASSERT_NE(form.Logic().GetProxy().GetCommand(), nullptr);
    EXPECT_TRUE(form.Logic().GetProxy().GetCommand()->Is<TCaCustomDrawLineCommand>());
    EXPECT_FALSE(form.actBack->isEnabled()) << "nothing to take back";
    EXPECT_FALSE(form.actProperties->isEnabled());
    EXPECT_GE(form.width(), 800);
    EXPECT_GE(form.height(), 600);
}

TEST_F(CustomParameterizeShapeForm, TheChooserHidesForTheSystemComponentDialog)
{
    TfrmCustomParameterizeShape form;
    // The choice is made before the shape is opened and the form shown, and it hides the label
    // together with the box.
    form.SetHideBackgroundChooser(true);
    form.OpenForNewShape(nullptr, "柱", "砼柱");
    form.show();
    EXPECT_FALSE(form.cxComboBox1->isVisible());
    EXPECT_FALSE(form.lblChoose->isVisible());
}

// Edits[1] holds the horizontal spacing and Edits[2] the vertical total length. The test goes
// through typing, a refused save and an accepted one on the same dialog.
TEST_F(CustomParameterizeShapeForm, TheGridDialogDropsLettersAndKeepsTheFocusOnTheFieldInError)
{
    TfrmSetGridPropertyPage dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "定义网格");
    EXPECT_EQ(dialog.Labels[3]->text().toStdString(), "垂直方向间距（mm）：");
    dialog.SetValues(1000, 100, 1000, 100);
    dialog.show();
    dialog.Edits[1]->clear();
    // Keys are sent one by one so that the filter sees each: of a, 5, b and 0 only the digits
    // remain, giving 50.
    QTest::keyClicks(dialog.Edits[1], "a5b0");
    EXPECT_EQ(dialog.Edits[1]->text().toStdString(), "50");
    // The limit itself is allowed: 5001 is refused with a message and the dialog stays open, while
    // 5000 below is accepted.
    dialog.Edits[2]->setText("5001");
    dialog.btnSave->click();
    EXPECT_TRUE(dialog.isVisible()) << "stays open";
    ASSERT_FALSE(Messages.FMessages.empty());
    EXPECT_EQ(Messages.FMessages.back().FText, "垂直方向总长不能超过5000！");
    dialog.Edits[2]->setText("5000");
    dialog.btnSave->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Logic().GetValue(kvld::TSetGridPropertyPage::HorizontalSpacing, 0), 50);
}

// The typed numbers are distances from the reference point, and the check boxes give their
// direction. Right and down both add: 100 + 500 = 600 and 100 + 300 = 400. The scale of 0.5 leaves
// typed distances alone, otherwise x would come out as 350.
TEST_F(CustomParameterizeShapeForm, TheVertexDialogOpensFromThePressAndGivesTheTypedVertex)
{
    TfrmVerifyCustomShape dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "顶点定位");
    dialog.SetReferencePoint({100, 100});
    dialog.SetResultPoint({100, 100});
    dialog.SetScaleX(0.5);
    dialog.SetScaleY(0.5);
    dialog.show();
    EXPECT_FALSE(dialog.VerifyRight->isChecked());
    // Result and reference point are equal at first, so the box opens with a distance of 0 and no
    // direction ticked.
    EXPECT_EQ(dialog.edtXVerify->text().toStdString(), "0");
    dialog.edtXVerify->setText("500");
    dialog.edtYVerify->setText("300");
    dialog.VerifyRight->setChecked(true);
    dialog.VerifyDown->setChecked(true);
    dialog.btnOk->click();
    EXPECT_EQ(dialog.GetResultPoint(), (GPointF{600, 400}));
}
