#pragma once
// The docked window "原位标注": the label grid of the one beam selected on
// the current floor, refreshed when the project changes while its dock
// shows, else when the dock shows next.
#include "Forms/Girders/kvldGirderInSituLabelPanel.h"

#include <QWidget>

class QDockWidget;
class TfrmGirderInSituLabelFrame;

namespace kvld {
class TImageBoard;
}

class TfrmGirderInSituLabel : public QWidget {
    Q_OBJECT

public:
    explicit TfrmGirderInSituLabel(QWidget* Parent = nullptr);
    ~TfrmGirderInSituLabel() override;

    kvld::TGirderInSituLabelPanel& Logic() { return FLogic; }
    TfrmGirderInSituLabelFrame& Frame() const { return *FFrame; }
    // The dock that holds the window; its visibility decides the refresh.
    void SetDock(QDockWidget* Dock);
    void SetDrawingView(kvld::TImageBoard* Board);

    void ClearLabels() { FLogic.ClearLabels(); }
    void RefreshFromSelection() { FLogic.RefreshFromSelection(); }
    bool IsRefreshPending() const { return FLogic.IsRefreshPending(); }
    // The project tells its other observers, this window not among them.
    void NotifyProjectObservers();

protected:
    // The grid leaves its editor when the window closes.
    void closeEvent(QCloseEvent* Event) override;

private:
    kvld::TGirderInSituLabelPanel FLogic;
    TfrmGirderInSituLabelFrame* FFrame;
    QDockWidget* FDock = nullptr;
};
