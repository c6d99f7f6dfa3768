/*
 * Drives the shared progress form through the free functions that show, step and hide it, and
 * checks what this does to the rest of the application. Showing can disable the other windows,
 * hiding can enable them again and drops the clicks queued meanwhile, and a confirmed cancel turns
 * into an EAbort thrown from the next step. The form and its links live on from test to test, so
 * changes are undone at the end of a test or in TearDown.
 */
#include "Platform/Ui/fmMsg.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Ui/unCaMessageShowEx.h"
#include "UiTestSupport.h"

#include <QDialog>
#include <QFontInfo>
#include <QMainWindow>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A main window with a button, and the progress form hidden and re-enabled after each test.
class ProgressFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        FMain.setCentralWidget(FButton);
        QObject::connect(FButton, &QPushButton::clicked, [this] { ++FClicks; });
        FMain.show();
    }
    void TearDown() override { HideProgressMessage(true); }

    // The tests call it after a Show function, when the form is sure to exist.
    TfrmMsg& Form()
    {
        TfrmMsg* form = FindProgressForm();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    QMainWindow FMain;
    QPushButton* FButton = new QPushButton("保存");
    int FClicks = 0;
};

// Posts rather than sends, so the press and release wait in the queue until events are processed,
// as clicks made during a long operation do. The queue owns the events and deletes them. The
// release carries NoButton because the button state describes what is still held after the event.
void PostClick(QWidget* Widget)
{
    const QPointF at(5, 5);
    const QPointF global = Widget->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(Widget, new QMouseEvent(type, at, global, Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                            Qt::NoModifier));
}

} // namespace

TEST_F(ProgressFormTest, FormAndControls)
{
    ShowMessageText("正在打开工程，请稍候....", -1, false);
    TfrmMsg& form = Form();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("提示信息"));
    EXPECT_EQ(form.size(), QSize(454, 87));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.font().family(), QString::fromUtf8("宋体"));
    EXPECT_EQ(form.font().pixelSize(), 12);
    // font() gives the family that was asked for, QFontInfo the one really used, which shows that
    // the substitute is in effect.
    EXPECT_TRUE(QFontInfo(form.font()).family().contains("CJK")) << QFontInfo(form.font()).family().toStdString();
    EXPECT_EQ(form.LabMsg->text(), QString::fromUtf8("正在打开工程，请稍候...."));
    EXPECT_EQ(form.LabMsg->palette().color(QPalette::WindowText), QColor(0, 0x80, 0x80));
    EXPECT_EQ(form.pbWorking->maximum(), 20);
    EXPECT_EQ(form.tmrWorking->interval(), 100);
    EXPECT_EQ(form.lblCancel->text(), QString::fromUtf8("结束当前操作"));
    EXPECT_EQ(form.lblCancel->toolTip(), QString::fromUtf8("点击这里结束当前操作"));
    EXPECT_EQ(form.lblClose->text(), QString::fromUtf8("关掉这个窗体"));
    EXPECT_EQ(form.lblClose->toolTip(), QString::fromUtf8("点击这里关掉这个信息窗体"));
    EXPECT_TRUE(form.lblClose->font().underline());
    EXPECT_FALSE(form.lblCancel->isVisible());
    EXPECT_FALSE(form.lblClose->isVisible());
    EXPECT_FALSE(form.ProgressBar1->isVisible());  // position -1: the text alone
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(FMain.isEnabled());  // not asked to disable the others
}

TEST_F(ProgressFormTest, BarPositionAndDisabledWindows)
{
    ShowProgressMessage("正在计算工程，请稍候....", 150, 100);
    TfrmMsg& form = Form();
    // The position is kept within the bar: 150 of 100 shows 100, and -5 below shows 0.
    EXPECT_TRUE(form.ProgressBar1->isVisible());
    EXPECT_EQ(form.ProgressBar1->value(), 100);
    EXPECT_FALSE(FMain.isEnabled());
    EXPECT_TRUE(form.isEnabled());
    ShowProgressMessage("正在计算工程，请稍候....", -5, 100);
    EXPECT_EQ(form.ProgressBar1->value(), 0);

    HideProgressMessage(false);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(FMain.isEnabled());  // left disabled when not asked
    HideProgressMessage(true);
    EXPECT_TRUE(FMain.isEnabled());
}

TEST_F(ProgressFormTest, ClicksMadeMeanwhileAreDropped)
{
    ShowMessageText("正在保存工程，请稍候....", 10, false);
    // The window stays enabled here, so it is the hiding that discards this click and not a
    // disabled button. The count of 1 at the end also proves that the click was removed, as one
    // still queued would have made it 2.
    PostClick(FButton);
    HideProgressMessage(true);
    EXPECT_EQ(FClicks, 0);
    PostClick(FButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(FClicks, 1);  // afterwards clicks act again
}

TEST_F(ProgressFormTest, WorkingIndicatorRunsUntilHidden)
{
    ShowProgressMessage("x", 0, 10);
    TfrmMsg& form = Form();
    form.StepProgress(3);
    EXPECT_EQ(form.ProgressBar1->value(), 3);
    form.FState.StartWorking();
    form.UpdateControls();
    const int before = form.pbWorking->value();
    // Waiting runs the event loop, which the 100 ms timer needs to move the indicator.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.pbWorking->value() != before; }, 2000));
    HideProgressMessage(true);
    EXPECT_FALSE(form.tmrWorking->isActive());
}

TEST_F(ProgressFormTest, FocusedModalFormAloneIsSwitched)
{
    QDialog modal;
    modal.setModal(true);
    modal.show();
    modal.activateWindow();
    // Activation arrives through the event loop, so the dialog may not be the focused form right
    // after the call.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
    EXPECT_EQ(FindFocusedModalForm(), &modal);
    SetScreenFormsEnabled(false);
    EXPECT_FALSE(modal.isEnabled());
    // Qt's modality blocks input to FMain without clearing its enabled flag, so this shows that
    // only the dialog was switched.
    EXPECT_TRUE(FMain.isEnabled());
    // Enabled again while it is still the focused one; after hide() the same call would reach the
    // other windows.
    SetScreenFormsEnabled(true);
    modal.hide();
    EXPECT_EQ(FindFocusedModalForm(), nullptr);
    SetScreenFormsEnabled(false);
    EXPECT_FALSE(FMain.isEnabled());
}

TEST_F(ProgressFormTest, CancelLinkEndsTheOperationAtItsNextStep)
{
    ShowProgressMessage("正在计算", 0, 100);
    TfrmMsg& form = Form();
    form.lblCancel->show();
    // Queued first because the click below stays in the question's loop until it is answered.
    OnNextModal([](QWidget* Modal) {
        EXPECT_EQ(static_cast<TMessageFormEx*>(Modal)->MessageLabel()->text(), QString::fromUtf8("确定要结束当前操作吗？"));
        static_cast<TMessageFormEx*>(Modal)->Button(kvld::TMsgDlgBtn::mbYes)->click();
    });
    QTest::mouseClick(form.lblCancel, Qt::LeftButton);
    // Yes enables the windows at once, while the operation itself learns of it only when its next
    // StepProgress throws.
    EXPECT_TRUE(FMain.isEnabled());
    EXPECT_THROW(form.StepProgress(1), kvld::EAbort);
    EXPECT_NO_THROW(form.StepProgress(1));  // once only

    // No: the operation goes on.
    OnNextModal([](QWidget* Modal) { static_cast<TMessageFormEx*>(Modal)->Button(kvld::TMsgDlgBtn::mbNo)->click(); });
    QTest::mouseClick(form.lblCancel, Qt::LeftButton);
    EXPECT_NO_THROW(ShowProgressMessage("正在计算", 5, 100));

    form.lblClose->show();
    QTest::mouseClick(form.lblClose, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    form.lblCancel->hide();  // the links stay as shown for the next operation
    form.lblClose->hide();
}

TEST_F(ProgressFormTest, ALongOperationShowsItsCancelLinkOnlyWhenAllowed)
{
    ShowProgressForm("正在保存工程，请稍候....", true, true);
    TfrmMsg& form = Form();
    EXPECT_TRUE(form.lblCancel->isVisible());
    EXPECT_FALSE(form.lblClose->isVisible());
    EXPECT_TRUE(form.ProgressBar1->isVisible());
    EXPECT_EQ(form.ProgressBar1->maximum(), 100);
    EXPECT_FALSE(FMain.isEnabled());
    StepProgressFormText("正在保存构件列表", 10);
    EXPECT_EQ(form.LabMsg->text(), QString::fromUtf8("正在保存构件列表"));
    EXPECT_EQ(form.ProgressBar1->value(), 10);

    ShowProgressForm("正在打开工程，请稍候....", false, false);
    EXPECT_FALSE(form.lblCancel->isVisible());
    // The first form disabled the main window, and neither the second Show nor this call enables
    // it.
    HideProgressMessage(false);
    StepProgressFormText("隐藏后", 10);  // hidden: nothing changes
    EXPECT_EQ(form.LabMsg->text(), QString::fromUtf8("正在打开工程，请稍候...."));
    EXPECT_FALSE(FMain.isEnabled());  // left disabled when not asked
}
