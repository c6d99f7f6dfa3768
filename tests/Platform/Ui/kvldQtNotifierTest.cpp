#include "Platform/Ui/kvldQtNotifier.h"

#include "Platform/Ui/kvldFormProgress.h"
#include "Platform/Ui/fmMsg.h"
#include "Platform/Ui/unCaMessageShowEx.h"
#include "UiTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kvld;

namespace {
void Press(TMsgDlgBtn Button, QString* Title = nullptr)
{
    OnNextModal([Button, Title](QWidget* Modal) {
        if (Title)
            *Title = Modal->windowTitle();
        static_cast<TMessageFormEx*>(Modal)->Button(Button)->click();
    });
}
} // namespace

TEST(QtNotifier, ModelMessagesInTheMessageDialog)
{
    TQtNotifier notifier;
    INotifier* previous = SetNotifier(&notifier);
    QString title;
    Press(TMsgDlgBtn::mbYes, &title);
    EXPECT_TRUE(Notifier().ShowMessage(TMessageKind::Confirmation, "删除所选构件？", ""));
    EXPECT_EQ(title, "Confirm");
    Press(TMsgDlgBtn::mbNo);
    EXPECT_FALSE(Notifier().ShowMessage(TMessageKind::Confirmation, "删除所选构件？", ""));
    Press(TMsgDlgBtn::mbOK, &title);
    ShowError("文件无法打开");
    EXPECT_EQ(title, QString::fromUtf8("错误"));
    SetNotifier(previous);
}

TEST(FormProgress, ModelProgressReachesTheForm)
{
    TFormProgress progress;
    IProgress* previous = SetProgress(&progress);
    Progress().ShowProgressMessage("正在读取类型列表", 2, 10);
    TfrmMsg* form = FindProgressForm();
    ASSERT_NE(form, nullptr);
    Progress().StepProgress(3);
    EXPECT_EQ(form->ProgressBar1->value(), 5);
    EXPECT_EQ(form->LabMsg->text(), QString::fromUtf8("正在读取类型列表"));
    Progress().ShowMessageText("正在读取工程设置", -1, false);
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    Progress().HideProgressMessage(true);
    EXPECT_FALSE(form->isVisible());
    SetProgress(previous);
}
