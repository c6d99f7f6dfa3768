#pragma once
// The base of the small stay-on-top tool forms beside the drawing board: moved
// against a screen edge it docks there and slides away when the mouse leaves.
#include "Forms/DrawingBoard/kvldAutoHideDock.h"

#include <QTimer>
#include <QWidget>

class TfrmAutoHide : public QWidget {
    Q_OBJECT

public:
    explicit TfrmAutoHide(QWidget* Parent = nullptr);

    // Fully shown at the docked edges.
    virtual void ShowDocked();
    const kvld::TAutoHideDock& Dock() const { return FDock; }
    QTimer& tmrAnimate() { return FTimer; }
    // One timer tick; the mouse position in global coordinates.
    void Animate(QPoint Cursor);

protected:
    // Qt tells a move after it happened: the new place is limited to the screen
    // and the edges recomputed, as a drag's proposed rectangle would be.
    void moveEvent(QMoveEvent* Event) override;

private:
    QSize ScreenSize() const;
    bool ListDropped() const;

    kvld::TAutoHideDock FDock;
    QTimer FTimer;
    bool FPlacing = false;
};
