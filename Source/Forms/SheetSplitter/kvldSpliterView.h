#pragma once
// How the drawing splitter shows its drawing: zoom, offsets and margins as the
// image proxies keep them (screen = zoom × (image + offset + margin), the
// offsets clamped to the canvas of twice the image), the scale limits, fitting,
// wheel and area zooming, panning and the scroll bars.
#include "BusiModel/Cad/kvldCadDocument.h"

namespace kvld {

class TSpliterView {
public:
    static constexpr double kMaxScale = 16;
    static constexpr double kMinScale = 0.15;
    static constexpr double kCanvasFactor = 2;

    // A drawing of that size in image pixels; MaxZoom is the largest zoom the
    // drawing allows (the proxy's GetMaxScale).
    void SetImage(double Width, double Height, double MaxZoom);
    // No drawing: zoom 1, offsets and margins 0.
    void Clear();
    bool HasImage() const { return FHasImage; }
    void SetViewSize(int Width, int Height);
    int GetViewWidth() const { return FViewWidth; }
    int GetViewHeight() const { return FViewHeight; }

    // The limits of the zoom: without a drawing 0.15 to 16; with one, at least
    // half the fitting zoom (within the drawing's largest, 0.15 for a drawing
    // without size), at most the drawing's largest.
    void UpdateScaleLimits();
    double GetMinScale() const { return FMinScale; }
    double GetMaxZoom() const { return FHasImage ? FMaxZoom : FMaxScale; }

    // The whole drawing, as large as the view and the largest zoom allow, in
    // the middle of the view.
    void ZoomToFit();
    // One wheel step about the view point: forward multiplies the zoom by
    // SpeedPercent / 100, backward divides it (6 decimals, within the limits);
    // the drawing point under the pointer stays there.
    void Wheel(bool Forward, int X, int Y, double SpeedPercent);
    // The view rectangle between two corners fills the view, up to the
    // largest zoom; nothing unless the corners differ in both directions.
    void ZoomToRect(int X1, int Y1, int X2, int Y2);
    // The view moves by DX, DY screen pixels (the offsets less the movement).
    void ScrollBy(double DX, double DY);
    // The offsets in screen pixels, clamped to the canvas.
    void SetOffset(double X, double Y);

    double GetZoom() const { return FZoom; }
    // Offsets in screen pixels.
    double GetOffsetX() const { return FZoom * FOffsetX; }
    double GetOffsetY() const { return FZoom * FOffsetY; }
    int GetMarginX() const { return FMarginX; }
    int GetMarginY() const { return FMarginY; }

    cad::TCadPoint ScreenToImage(double X, double Y) const;
    int ImageToScreenX(double X) const;
    int ImageToScreenY(double Y) const;

    // The scroll bars: the canvas beyond the view, and how far it is scrolled.
    int GetScrollRangeX() const;
    int GetScrollRangeY() const;
    int GetScrollPosX() const;
    int GetScrollPosY() const;
    void SetScrollPos(int X, int Y) { SetOffset(-X, -Y); }

private:
    // Centres the image point in the view at the current zoom.
    void CentreOn(cad::TCadPoint Point);

    bool FHasImage = false;
    double FImageWidth = 0;
    double FImageHeight = 0;
    double FMaxZoom = kMaxScale;
    double FMaxScale = kMaxScale;
    double FMinScale = kMinScale;
    double FZoom = 1;
    double FOffsetX = 0;  // image units
    double FOffsetY = 0;
    int FMarginX = 0;
    int FMarginY = 0;
    int FViewWidth = 0;
    int FViewHeight = 0;
};

} // namespace kvld
