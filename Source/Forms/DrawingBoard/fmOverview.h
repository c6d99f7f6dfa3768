#pragma once
// The overview window "缩略图": the board's whole backdrop as a thumbnail with
// the part the board shows framed; clicks and drags move the board's view
// there, the wheel zooms it. The logic lives in kvld::TOverviewLogic.
#include "Forms/DrawingBoard/kvldOverview.h"

#include <QWidget>

#include <memory>

class TCaBaseImageProxy;

class TfrmOverview : public QWidget {
    Q_OBJECT

public:
    explicit TfrmOverview(QWidget* Parent = nullptr);
    ~TfrmOverview() override;

    kvld::TOverviewLogic& Logic() { return FLogic; }
    // The board's image view and proxy (neither owned), then the fit.
    void BindView(QWidget* View, TCaBaseImageProxy* Proxy);
    void FitThumbnail() { FLogic.FitThumbnail(); }
    void RefreshThumbnail() { FLogic.RefreshThumbnail(); }
    // When the window is really visible: repaints now, or marks for repainting.
    void RefreshOverview(bool Repaint);
    void ClearThumbnail() { FLogic.ClearThumbnail(); }
    bool HasImage() const { return FLogic.HasImage(); }
    bool IsReallyVisible() const { return isVisible(); }

    // The image view; its events are the handlers below.
    QWidget* OverviewImage;

    // The image view's paint: the drawing background, the thumbnail centred,
    // the sheet's shapes and the view rectangle.
    void OverviewImagePaint(kvld::TBitmap32& Buffer) const;
    void OverviewImageMouseDown(int X, int Y);
    void OverviewImageMouseMove(int X, int Y, bool LeftHeld);
    void OverviewImageMouseEnter();
    void OverviewImageMouseLeave();
    // X and Y in the image view's client pixels.
    void OverviewImageMouseWheel(int X, int Y, int Delta);
    void OverviewImageResize(int Width, int Height);

private:
    class TBoardView;
    kvld::TOverviewLogic FLogic;
    std::unique_ptr<TBoardView> FBoardView;
};
