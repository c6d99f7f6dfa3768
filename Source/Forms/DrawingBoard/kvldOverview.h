#pragma once
// What the overview window does, without widgets: the thumbnail of the board's
// whole backdrop, fitted into the overview's image view and centred there, the
// rectangle of the part the board shows, and moving and zooming the board's
// view from clicks and wheel turns on the thumbnail.
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldRect.h"

#include <functional>

class TCaBaseImageProxy;

namespace kvld {

// The drawing board's view as the overview steers it.
class IOverviewBoardView {
public:
    virtual ~IOverviewBoardView() = default;
    // The viewport's client size in pixels.
    virtual void GetViewSize(int& Width, int& Height) const = 0;
    virtual void InvalidateView() = 0;
};

class TOverviewLogic {
public:
    // The sheet's shapes drawn into the overview's buffer at the thumbnail's
    // zoom, with the two scroll values and the board proxy's margins.
    using TSheetPainter =
        std::function<void(TBitmap32& Buffer, double Zoom, double ScrollX, double ScrollY, int MarginX, int MarginY)>;

    // Both stored (not owned), then FitThumbnail.
    void BindView(IOverviewBoardView* View, TCaBaseImageProxy* Proxy);
    void Unbind() { BindView(nullptr, nullptr); }
    TCaBaseImageProxy* GetBoardProxy() const { return FProxy; }
    // The client size of the overview's image view.
    void SetImageViewSize(int Width, int Height);
    // With a shown backdrop: the thumbnail scale that fits the image into the
    // image view, then RefreshThumbnail.
    void FitThumbnail();
    // The thumbnail bitmap drawn anew through the proxy's overview level; a
    // failing draw leaves the former one.
    void RefreshThumbnail();
    void ClearThumbnail();
    // A proxy is bound and shows its backdrop.
    bool HasImage() const;
    double GetThumbScale() const { return FThumbScale; }
    const TBitmap32& GetThumbnail() const { return FThumbnail; }
    // The thumbnail's top left corner in the image view: centred in it.
    int GetThumbnailLeft() const;
    int GetThumbnailTop() const;

    // The board's view centred on the image point under (X, Y) of the image
    // view, then OnRefresh.
    void CenterAt(int X, int Y);
    // One zoom step of "ImageZoomSpeedPercent" in or out within the proxy's
    // limits, then CenterAt; answers the new zoom.
    double ZoomAt(int X, int Y, bool ZoomIn);
    // The board scrolled, as far as the proxy lets it, so that the image point
    // is in the middle of its view; an axis on which the canvas is centred in
    // the view does not move.
    void CenterViewOnImagePoint(int X, int Y);
    // The part of the image the board shows, in image view pixels (right and
    // bottom outside).
    TRect GetViewRectangle() const;
    // The view rectangle filled translucent blue and framed black.
    void DrawViewRectangle(TBitmap32& Buffer) const;
    // The sheet painter's drawing over the thumbnail, when one is set.
    void DrawSheetShapes(TBitmap32& Buffer) const;

    // Asks the window to repaint (RefreshOverview with repaint).
    std::function<void()> OnRefresh;
    TSheetPainter SheetPainter;

private:
    IOverviewBoardView* FView = nullptr;
    TCaBaseImageProxy* FProxy = nullptr;
    double FThumbScale = 0;
    int FImageViewWidth = 0;
    int FImageViewHeight = 0;
    TBitmap32 FThumbnail;
};

} // namespace kvld
