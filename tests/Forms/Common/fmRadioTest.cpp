#include "Forms/Common/fmRadio.h"

#include "Platform/Ui/kvldMessageFormPlan.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Shows the dialog modally and presses Key once it is up.
int ExecPressing(TfrmRadio& Dialog, Qt::Key Key)
{
    QTimer::singleShot(0, &Dialog, [&Dialog, Key] { QTest::keyClick(&Dialog, Key); });
    return Dialog.exec();
}

TEST(OptionDialog, EscAnswersNoAndEnterYesWithTheChosenOption)
{
    TfrmRadio dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "选项");
    EXPECT_EQ(dialog.ItemCount(), 3) << "the three placeholders";
    EXPECT_EQ(dialog.ItemIndex(), 0);

    dialog.SetGroupCaption("打印选项");
    dialog.SetItems({"打印当前预览的报表", "打印当前选中的报表"});
    EXPECT_EQ(dialog.ItemCount(), 2);
    EXPECT_EQ(dialog.ItemIndex(), -1);
    dialog.SetItemIndex(1);
    EXPECT_EQ(dialog.rgItems->title().toStdString(), "打印选项");
    EXPECT_EQ(ExecPressing(dialog, Qt::Key_Escape), kvld::mrNo);
    EXPECT_EQ(ExecPressing(dialog, Qt::Key_Return), kvld::mrYes);
    EXPECT_EQ(dialog.ItemIndex(), 1);

    QTimer::singleShot(0, &dialog, [&dialog] { dialog.btnNo->click(); });
    EXPECT_EQ(dialog.exec(), kvld::mrNo);
}

} // namespace
