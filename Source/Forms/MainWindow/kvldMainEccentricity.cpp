#include "Forms/MainWindow/kvldMainEccentricity.h"

#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Properties/fmAreaComPxEdit.h"
#include "Forms/Properties/fmComLineAreaPxSet.h"
#include "Forms/Properties/fmLineAreaPXSet.h"
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"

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
        if (button && FWindow && FWindow->isVisible())
            QTimer::singleShot(0, FWindow, [window = FWindow] {
                if (window && window->isVisible())
                    window->Logic().Refresh();
            });
        return false;
    }

private:
    QPointer<TfrmComLineAreaPxSet> FWindow;
};

// The line panel as one of the board's tool forms: refilled for every
// definition drawn (a panel the user closed comes back for the next one),
// shown for line definitions with a width, in the board's left group after
// the point panel.
class TLinePanelToolForm : public QObject, public IDrawRelativeForm {
public:
    TLinePanelToolForm(TfrmLineAreaPXSet& Panel, TfrmImage& Board) : QObject(&Panel), FPanel(Panel), FBoard(&Board)
    {
        Board.Board().GetRelatedForms().Add(this);
    }
    ~TLinePanelToolForm() override
    {
        if (FBoard)
            FBoard->Board().GetRelatedForms().Remove(this);
    }
    TLinePanelToolForm(const TLinePanelToolForm&) = delete;
    TLinePanelToolForm& operator=(const TLinePanelToolForm&) = delete;

    void ShowWindow() override { FPanel.show(); }
    void HideWindow() override { FPanel.hide(); }
    // The drawing ended: the panel forgets the definition, so that nothing
    // shows it again before the next one is drawn.
    void HideWhenIdle() override { FPanel.ClosePanel(); }
    void ResetClosedByUser() override { FPanel.Logic().ClearClosed(); }
    bool UpdateForComponentSet(TCaComponentSet* Set) override
    {
        FPanel.Logic().SetProject(kvld::TImageBoard::CurrentProject());
        FPanel.SetComponentSet(Set);
        if (!FPanel.Logic().IsApplicable())
            FPanel.hide();
        return FPanel.Logic().IsApplicable();
    }
    bool IsClosedByUser() override { return FPanel.Logic().IsClosed(); }
    bool IsApplicable() override { return FPanel.Logic().IsApplicable(); }
    void SetWindowPosition(int Left, int Top) override { FPanel.SetScreenPosition(Left, Top); }
    int IsRightAligned() override { return 0; }
    int WindowWidth() override { return FPanel.width(); }

private:
    TfrmLineAreaPXSet& FPanel;
    QPointer<TfrmImage> FBoard;
};

} // namespace

namespace kvld {

void CreateEccentricityForms(QWidget& Owner, TfrmImage& Image, std::vector<TObject*>& Observers)
{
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
    new TLinePanelToolForm(*panel, Image);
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
