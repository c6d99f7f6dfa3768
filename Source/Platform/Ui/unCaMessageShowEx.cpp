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
    explicit TQtMeasure(const QFont& Font) : FMetrics(Font) {}
    int TextWidth(std::string_view Text) const override { return FMetrics.horizontalAdvance(ToQString(Text)); }
    int LineHeight() const override { return FMetrics.height(); }
    std::pair<int, int> WrappedSize(std::string_view Text, int Width) const override
    {
        const QRect r = FMetrics.boundingRect(QRect(0, 0, Width, 0), Qt::TextWordWrap | Qt::TextExpandTabs, ToQString(Text));
        return {r.width(), r.height()};
    }

private:
    QFontMetrics FMetrics;
};

QStyle::StandardPixmap IconOf(TMsgDlgType Type)
{
    switch (Type) {
    case TMsgDlgType::mtWarning: return QStyle::SP_MessageBoxWarning;
    case TMsgDlgType::mtError: return QStyle::SP_MessageBoxCritical;
    case TMsgDlgType::mtInformation: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_MessageBoxQuestion;
    }
}

QRect ToQRect(const TPlanRect& R) { return {R.FLeft, R.FTop, R.FWidth, R.FHeight}; }

// Caption widths stay measured for the rest of the run.
TCaptionWidths& CaptionWidths()
{
    static TCaptionWidths widths{};
    return widths;
}

} // namespace

TMessageFormEx::TMessageFormEx(QWidget* Owner) : FOwner(Owner)
{
    setFont(QApplication::font("QMessageBox"));
    setWindowFlags(Qt::Dialog);
}

QPushButton* TMessageFormEx::Button(TMsgDlgBtn Kind) const
{
    return findChild<QPushButton*>(QString::fromLatin1(MsgDlgButtonInfo(Kind).FName), Qt::FindDirectChildrenOnly);
}

int TMessageFormEx::ShowModal()
{
    if (isVisible() || !isEnabled() || FInModalLoop)
        throw Exception("Cannot make a visible window modal");
    FInModalLoop = true;
    FModalResult = mrNone;
    FWasActive = false;
    setWindowModality(Qt::ApplicationModal);
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    exec();
    QGuiApplication::restoreOverrideCursor();
    FInModalLoop = false;
    // The owner, not whichever window was active before, gets the activation back.
    if (FWasActive && FOwner) {
        FOwner->window()->raise();
        FOwner->window()->activateWindow();
    }
    // Closed without a button, or the application ended the loop.
    if (FModalResult == mrNone)
        FModalResult = mrCancel;
    return FModalResult;
}

void TMessageFormEx::ButtonClicked(int Result)
{
    if (Result == mrNone)
        return;  // Help: there is no help system to open; the dialog stays
    FModalResult = Result;
    done(Result);
}

void TMessageFormEx::done(int Result)
{
    FWasActive = isActiveWindow();
    QDialog::done(Result);
}

void TMessageFormEx::keyPressEvent(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Copy)) {
        QApplication::beep();
        QGuiApplication::clipboard()->setText(ToQString(CopyText()));
        return;
    }
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        if (FPlan.FCancelButton)
            Button(*FPlan.FCancelButton)->click();
        return;
    }
    QDialog::keyPressEvent(Event);
}

std::unique_ptr<TMessageFormEx> CreateMessageFormEx(std::string_view Message, TMsgDlgType DialogType,
                                                    TMsgDlgButtons Buttons, QWidget* Owner, TMsgDlgBtn DefaultButton)
{
    auto form = std::make_unique<TMessageFormEx>(Owner);
    form->FMessageText = Message;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    const std::string title = FromQString(QGuiApplication::applicationDisplayName());
    const TMessageFormInput input{Message, DialogType, Buttons, DefaultButton, desktop.width(), desktop.height(), title};
    form->FPlan = PlanMessageForm(input, TQtMeasure(form->font()), CaptionWidths());
    const TMessageFormPlan& plan = form->FPlan;

    form->setWindowTitle(ToQString(plan.FCaption));
    form->setFixedSize(plan.FClientWidth, plan.FClientHeight);
    form->move(desktop.left() + plan.FLeft, desktop.top() + plan.FTop);
    if (plan.FHasIcon) {
        auto* image = new QLabel(form.get());
        image->setObjectName(QStringLiteral("Image"));
        image->setGeometry(ToQRect(plan.FIcon));
        image->setPixmap(form->style()->standardIcon(IconOf(DialogType), nullptr, form.get()).pixmap(32, 32));
    }
    form->FMessage = new QLabel(ToQString(Message), form.get());
    form->FMessage->setObjectName(QStringLiteral("Message"));
    form->FMessage->setTextFormat(Qt::PlainText);
    form->FMessage->setWordWrap(true);
    form->FMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->FMessage->setGeometry(ToQRect(plan.FText));

    for (const auto& b : plan.FButtons) {
        const TMsgDlgButtonInfo& info = MsgDlgButtonInfo(b.FKind);
        auto* button = new QPushButton(QString::fromUtf8(info.FCaption), form.get());
        button->setObjectName(QString::fromLatin1(info.FName));
        button->setGeometry(ToQRect(b.FRect));
        const int result = info.FResult;
        QObject::connect(button, &QPushButton::clicked, form.get(), [f = form.get(), result] { f->ButtonClicked(result); });
        if (plan.FDefaultButton == b.FKind) {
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

int AskQuestion(std::string_view Text, std::string_view Caption, bool WithCancel, QWidget* Owner)
{
    TMsgDlgButtons buttons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    if (WithCancel)
        buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel};
    const auto form = CreateMessageFormEx(Text, TMsgDlgType::mtConfirmation, buttons, Owner, TMsgDlgBtn::mbYes);
    if (!Caption.empty())
        form->setWindowTitle(QString::fromUtf8(Caption.data(), static_cast<qsizetype>(Caption.size())));
    const int answer = form->ShowModal();
    return answer == mrYes || answer == mrNo ? answer : mrCancel;
}
