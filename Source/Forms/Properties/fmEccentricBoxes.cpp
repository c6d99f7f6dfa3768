#include "Forms/Properties/fmEccentricBoxes.h"

#include "Forms/Properties/kvldEccentricCommon.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace kvld {

namespace {

// Entering a box arms it; the next click selects its text.
class TSelectOnFirstClick : public QObject {
public:
    explicit TSelectOnFirstClick(QLineEdit& Box) : QObject(&Box), FBox(Box) { Box.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::FocusIn)
            FJustEntered = true;
        else if (Event->type() == QEvent::MouseButtonRelease && FJustEntered) {
            FJustEntered = false;
            QTimer::singleShot(0, &FBox, [box = &FBox] { box->selectAll(); });
        }
        return false;
    }

private:
    QLineEdit& FBox;
    bool FJustEntered = false;
};

} // namespace

QLineEdit* NewEccentricBox(QWidget& Parent, const char* Name, const char* Caption, int Left, int Top, int MaxLength)
{
    (new QLabel(Caption, &Parent))->setGeometry(Left, Top + 3, 70, 16);
    auto* box = new QLineEdit(&Parent);
    box->setObjectName(Name);
    box->setGeometry(Left + 72, Top, 90, 21);
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(MaxLength);
    (new QLabel("mm", &Parent))->setGeometry(Left + 166, Top + 3, 24, 16);
    new TSelectOnFirstClick(*box);
    return box;
}

void TEccentricShowGate::Bind(QWidget& Window, TEccentricWindowHooks& Hooks, TObject* Sender,
                              std::function<void()> Refreshed)
{
    QWidget* window = &Window;
    Hooks.Sender = Sender;
    Hooks.IsShown = [this, window] { return FShowing || window->isVisible(); };
    Hooks.SetShown = [this, window](bool Shown) {
        if (FShowing)
            FRefused = !Shown;
        else
            window->setVisible(Shown);
    };
    Hooks.OnRefreshed = std::move(Refreshed);
    Hooks.NamesFit = [window](std::string_view Names) {
        const QString caption = QString::fromStdString("设置 " + std::string(Names) + " 偏心距");
        return QFontMetrics(window->font()).horizontalAdvance(caption) <= window->width() - 100;
    };
}

bool TEccentricShowGate::ShowAfter(QWidget& Window, const std::function<bool()>& Refresh)
{
    FShowing = true;
    FRefused = false;
    const bool filled = Refresh();
    FShowing = false;
    Window.setVisible(filled && !FRefused);
    if (Window.isVisible())
        Window.raise();
    return Window.isVisible();
}

} // namespace kvld
