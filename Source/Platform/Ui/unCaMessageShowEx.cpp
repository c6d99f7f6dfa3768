#include "Platform/Ui/unCaMessageShowEx.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace kvld;

namespace {

class TQtMeasure : public IMessageMeasure {
public:
    explicit TQtMeasure(const QFont& font) : Metrics_(font) {}
    int TextWidth(std::string_view text) const override { return Metrics_.horizontalAdvance(ToQString(text)); }
    int LineHeight() const override { return Metrics_.height(); }
    std::pair<int, int> WrappedSize(std::string_view text, int width) const override
    {
        const QRect r = Metrics_.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap | Qt::TextExpandTabs, ToQString(text));
        return {r.width(), r.height()};
    }

private:
    QFontMetrics Metrics_;
};

QStyle::StandardPixmap IconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QStyle::SP_MessageBoxWarning;
    case TMsgDlgType::mtError: return QStyle::SP_MessageBoxCritical;
    case TMsgDlgType::mtInformation: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_MessageBoxQuestion;
    }
}

QRect ToQRect(const TPlanRect& r) { return {r.Left, r.Top, r.Width, r.Height}; }

// Caption widths stay measured for the rest of the run.
TCaptionWidths& CaptionWidths()
{
    static TCaptionWidths widths{};
    return widths;
}

} // namespace

TMessageFormEx::TMessageFormEx(QWidget* owner) : Owner_(owner)
{
    setFont(QApplication::font("QMessageBox"));
    setWindowFlags(Qt::Dialog);
}

QPushButton* TMessageFormEx::Button(TMsgDlgBtn kind) const
{
    return findChild<QPushButton*>(QString::fromLatin1(MsgDlgButtonInfo(kind).Name), Qt::FindDirectChildrenOnly);
}

int TMessageFormEx::ShowModal()
{
    if (isVisible() || !isEnabled() || InModalLoop_)
        throw Exception("Cannot make a visible window modal");
    InModalLoop_ = true;
    ModalResult_ = mrNone;
    WasActive_ = false;
    setWindowModality(Qt::ApplicationModal);
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    exec();
    QGuiApplication::restoreOverrideCursor();
    InModalLoop_ = false;
    // The owner, not whichever window was active before, gets the activation back.
    if (WasActive_ && Owner_) {
        Owner_->window()->raise();
        Owner_->window()->activateWindow();
    }
    // Closed without a button, or the application ended the loop.
    if (ModalResult_ == mrNone)
        ModalResult_ = mrCancel;
    return ModalResult_;
}

void TMessageFormEx::ButtonClicked(int result)
{
    if (result == mrNone)
        return;  // Help: there is no help system to open; the dialog stays
    ModalResult_ = result;
    done(result);
}

void TMessageFormEx::done(int result)
{
    WasActive_ = isActiveWindow();
    QDialog::done(result);
}

void TMessageFormEx::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::beep();
        QGuiApplication::clipboard()->setText(ToQString(CopyText()));
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (Plan_.CancelButton)
            Button(*Plan_.CancelButton)->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::unique_ptr<TMessageFormEx> CreateMessageFormEx(std::string_view Message, TMsgDlgType DialogType,
                                                    TMsgDlgButtons Buttons, QWidget* Owner, TMsgDlgBtn DefaultButton)
{
    auto form = std::make_unique<TMessageFormEx>(Owner);
    form->MessageText_ = Message;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    const std::string title = FromQString(QGuiApplication::applicationDisplayName());
    const TMessageFormInput input{Message, DialogType, Buttons, DefaultButton, desktop.width(), desktop.height(), title};
    form->Plan_ = PlanMessageForm(input, TQtMeasure(form->font()), CaptionWidths());
    const TMessageFormPlan& plan = form->Plan_;

    form->setWindowTitle(ToQString(plan.Caption));
    form->setFixedSize(plan.ClientWidth, plan.ClientHeight);
    form->move(desktop.left() + plan.Left, desktop.top() + plan.Top);
    if (plan.HasIcon) {
        auto* image = new QLabel(form.get());
        image->setObjectName(QStringLiteral("Image"));
        image->setGeometry(ToQRect(plan.Icon));
        image->setPixmap(form->style()->standardIcon(IconOf(DialogType), nullptr, form.get()).pixmap(32, 32));
    }
    form->Message_ = new QLabel(ToQString(Message), form.get());
    form->Message_->setObjectName(QStringLiteral("Message"));
    form->Message_->setTextFormat(Qt::PlainText);
    form->Message_->setWordWrap(true);
    form->Message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->Message_->setGeometry(ToQRect(plan.Text));

    for (const auto& b : plan.Buttons) {
        const TMsgDlgButtonInfo& info = MsgDlgButtonInfo(b.Kind);
        auto* button = new QPushButton(QString::fromLatin1(info.Caption), form.get());
        button->setObjectName(QString::fromLatin1(info.Name));
        button->setGeometry(ToQRect(b.Rect));
        const int result = info.Result;
        QObject::connect(button, &QPushButton::clicked, form.get(), [f = form.get(), result] { f->ButtonClicked(result); });
        if (plan.DefaultButton == b.Kind) {
            button->setDefault(true);
            button->setFocus();
        }
    }
    return form;
}

int ShowMessageFormModal(std::string_view Text, TMsgDlgType DialogType, TMsgDlgButtons Buttons, QWidget* Owner)
{
    return CreateMessageFormEx(Text, DialogType, Buttons, Owner, TMsgDlgBtn::mbOK)->ShowModal();
}
