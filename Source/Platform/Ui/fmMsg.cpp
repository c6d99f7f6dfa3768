#include "Platform/Ui/fmMsg.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/unCaMessageShowEx.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace kvld;

namespace {

TfrmMsg* gForm = nullptr;

TfrmMsg& ProgressForm()
{
    if (!gForm) {
        gForm = new TfrmMsg;
        // Freed before the application object takes its windows down.
        qAddPostRoutine([] {
            delete gForm;
            gForm = nullptr;
        });
    }
    return *gForm;
}

TLinkLabel* MakeLink(QWidget* Parent, const char* Name, const char* Caption, const char* Hint, Qt::GlobalColor Colour)
{
    auto* label = new TLinkLabel(QString::fromUtf8(Caption), Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->setToolTip(QString::fromUtf8(Hint));
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Colour);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->adjustSize();
    label->hide();
    return label;
}

bool IsInput(QEvent::Type Type)
{
    switch (Type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Swallows keyboard and mouse input meant for any window but the form.
class TInputDropper : public QObject {
public:
    explicit TInputDropper(const QWidget* Form) : FForm(Form) {}
    bool eventFilter(QObject* Receiver, QEvent* Event) override
    {
        if (!IsInput(Event->type()))
            return false;
        if (auto* widget = qobject_cast<QWidget*>(Receiver))
            return widget->window() != FForm;
        if (auto* window = qobject_cast<QWindow*>(Receiver))
            return window != FForm->windowHandle();
        return false;
    }

private:
    const QWidget* FForm;
};

QWidget* MainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

void TLinkLabel::mouseReleaseEvent(QMouseEvent* Event)
{
    QLabel::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
        OnClick();
}

TfrmMsg::TfrmMsg() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("提示信息"));
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    setFont(font);
    setFixedSize(454, 87);

    LabMsg = new QLabel(this);
    LabMsg->setObjectName(QStringLiteral("LabMsg"));
    LabMsg->move(8, 8);
    QPalette palette = LabMsg->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x80));  // teal
    LabMsg->setPalette(palette);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(0, 30, 454, 16);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    pbWorking = new QProgressBar(this);
    pbWorking->setObjectName(QStringLiteral("pbWorking"));
    pbWorking->setGeometry(8, 52, 200, 12);
    pbWorking->setRange(0, TProgressState::kWorkingMaximum);
    pbWorking->setValue(0);
    pbWorking->setTextVisible(false);

    // The links at the bottom right, sized to their texts so that the underline shows.
    lblClose = MakeLink(this, "lblClose", "关掉这个窗体", "点击这里关掉这个信息窗体", Qt::red);
    lblClose->move(width() - 8 - lblClose->width(), height() - 2 - lblClose->height());
    lblClose->OnClick = [this] { close(); };
    lblCancel = MakeLink(this, "lblCancel", "结束当前操作", "点击这里结束当前操作", Qt::blue);
    lblCancel->move(lblClose->x() - 8 - lblCancel->width(), lblClose->y());
    lblCancel->OnClick = [this] { CancelClicked(); };

    tmrWorking = new QTimer(this);
    tmrWorking->setObjectName(QStringLiteral("tmrWorking"));
    tmrWorking->setInterval(100);
    connect(tmrWorking, &QTimer::timeout, this, [this] {
        FState.TickWorking();
        UpdateControls();
        repaint();
    });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TfrmMsg::UpdateControls()
{
    const TProgressView& v = FState.View();
    LabMsg->setText(ToQString(v.FText));
    LabMsg->adjustSize();
    ProgressBar1->setRange(0, std::max(v.FMaximum, 0));
    ProgressBar1->setValue(v.FPosition);
    ProgressBar1->setVisible(v.FBarVisible);
    pbWorking->setValue(v.FWorking);
    if (v.FWorkingTimer && !tmrWorking->isActive())
        tmrWorking->start();
    else if (!v.FWorkingTimer)
        tmrWorking->stop();
}

void TfrmMsg::StepProgress(int Delta)
{
    CheckCancelled();
    FState.StepProgress(Delta);
    UpdateControls();
    repaint();
}

void TfrmMsg::CheckCancelled()
{
    if (!FCancelRequested)
        return;
    FCancelRequested = false;
    Abort();
}

void TfrmMsg::CancelClicked()
{
    if (ShowMessageFormModal("确定要结束当前操作吗？", TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, this) != mrYes)
        return;
    SetScreenFormsEnabled(true);
    // An exception must not cross Qt's event dispatch: the operation ends with the
    // silent abort at its next progress call.
    FCancelRequested = true;
}

void TfrmMsg::closeEvent(QCloseEvent* Event)
{
    FState.Closed();
    QWidget::closeEvent(Event);
}

TfrmMsg* FindProgressForm() { return gForm; }

void ShowProgressMessage(std::string_view Text, int Position, int Maximum)
{
    TfrmMsg& form = ProgressForm();
    form.CheckCancelled();
    form.FState.ShowProgressMessage(Text, Position, Maximum);
    form.UpdateControls();
    if (!form.isVisible())
        form.show();
    form.repaint();
    SetScreenFormsEnabled(false);
    form.setEnabled(true);
}

void ShowMessageText(std::string_view Text, int Position, bool DisableOthers)
{
    TfrmMsg& form = ProgressForm();
    form.CheckCancelled();
    form.FState.ShowMessageText(Text, Position, DisableOthers);
    form.UpdateControls();
    if (DisableOthers)
        SetScreenFormsEnabled(false);
    form.show();
    form.repaint();
    form.setEnabled(true);
}

void ShowProgressForm(std::string_view Text, bool Cancel, bool DisableOthers)
{
    if (DisableOthers)
        SetScreenFormsEnabled(false);
    TfrmMsg& form = ProgressForm();
    form.CheckCancelled();
    form.FState.ShowProgress(Text, Cancel, DisableOthers);
    form.UpdateControls();
    form.lblClose->setVisible(form.FState.View().FCloseVisible);
    form.lblCancel->setVisible(form.FState.View().FCancelVisible);
    form.show();
    form.setEnabled(true);
    form.repaint();
}

void StepProgressFormText(std::string_view Text, int Step)
{
    TfrmMsg* form = FindProgressForm();
    if (!form || !form->isVisible())
        return;
    form->CheckCancelled();
    form->FState.StepProgressText(Text, Step);
    form->UpdateControls();
    form->repaint();
}

void SetProgressFormMax(int Maximum)
{
    if (TfrmMsg* form = FindProgressForm()) {
        form->FState.SetProgressMax(Maximum);
        form->UpdateControls();
    }
}

void HideProgressMessage(bool EnableOthers)
{
    if (EnableOthers)
        SetScreenFormsEnabled(true);
    if (TfrmMsg* form = FindProgressForm()) {
        form->FState.HideProgressMessage(EnableOthers);
        form->UpdateControls();
        {
            // Clicks and keys made during the long operation must not act afterwards.
            TInputDropper dropper(form);
            qApp->installEventFilter(&dropper);
            QCoreApplication::processEvents();
            qApp->removeEventFilter(&dropper);
        }
        form->hide();
        if (QWidget* main = MainWindow()) {
            main->raise();
            main->activateWindow();
        }
    }
    QCoreApplication::processEvents();
}

void SetScreenFormsEnabled(bool Enabled)
{
    if (QWidget* modal = FindFocusedModalForm()) {
        modal->setEnabled(Enabled);
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        w->setEnabled(Enabled);
}

QWidget* FindFocusedModalForm()
{
    QWidget* active = QApplication::activeWindow();
    return active && active->isModal() ? active : nullptr;
}
