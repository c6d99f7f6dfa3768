/*
 * Makes the three eccentricity windows hidden, as children of the owner, and hands them to the
 * board. The two for placed shapes get the current project through ProjectOf and join the observer
 * list; the drawing panel only goes to the board. An event filter on the board's view keeps the
 * line window in step with mouse clicks, and closing looks the windows up again among the owner's
 * children.
 */
#include "Forms/MainWindow/kvldMainEccentricity.h"

#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Properties/fmAreaComPxEdit.h"
#include "Forms/Properties/fmComLineAreaPxSet.h"
#include "Forms/Properties/fmLineAreaPXSet.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

// A press or release on the board's view changes the selection: the line
// window, when it shows, follows once the board has handled the event.
class TLineWindowFollower : public QObject {
public:
    TLineWindowFollower(TfrmComLineAreaPxSet& Window, QWidget& View) : QObject(&Window), FWindow(&Window)
    {
        View.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        const bool button = Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonRelease;
        // The filter runs before the view has handled the click, so the refresh waits for the
        // event loop; visibility is tested again there because the window may have been hidden
        // meanwhile.
        if (button && FWindow && FWindow->isVisible())
            QTimer::singleShot(0, FWindow, [window = FWindow] {
                if (window && window->isVisible())
                    window->Logic().Refresh();
            });
        // False passes the event on, so the board still receives each click.
        return false;
    }

private:
    QPointer<TfrmComLineAreaPxSet> FWindow;
};

} // namespace

namespace kvld {

void CreateEccentricityForms(QWidget& Owner, TfrmImage& Image, std::vector<TObject*>& Observers)
{
    // The area window stands for the whole set: once it exists, a second call adds no windows or
    // observers.
    if (Owner.findChild<TfrmAreaComPxEdit*>())
        return;
    auto* area = new TfrmAreaComPxEdit(&Owner);
    area->hide();
    area->Logic().ProjectOf = &TImageBoard::CurrentProject;
    auto* line = new TfrmComLineAreaPxSet(&Owner);
    line->hide();
    line->Logic().ProjectOf = &TImageBoard::CurrentProject;
    new TLineWindowFollower(*line, *Image.Image);
    Image.LendEccentricityForms(area, line);
    auto* panel = new TfrmLineAreaPXSet(&Owner);
    panel->hide();
    Image.SetLineAreaPXSetForm(panel);
    Observers.push_back(&area->Logic());
    Observers.push_back(&line->Logic());
}

void CloseEccentricityForms(QWidget& Owner)
{
    if (auto* area = Owner.findChild<TfrmAreaComPxEdit*>())
        area->CloseDialog();
    if (auto* line = Owner.findChild<TfrmComLineAreaPxSet*>())
        line->CloseDialog();
    if (auto* panel = Owner.findChild<TfrmLineAreaPXSet*>())
        panel->ClosePanel();
}

} // namespace kvld
