#pragma once
// How a navigator shows a drawing: the graphic's image pixels scaled by the zoom
// and moved by the offsets (view = image × zoom − offset), which is what
// TCaCadGraphic::Render takes. Zooming about a view point keeps the image point
// under it; fitting puts a box of the image, as large as it goes, in the middle
// of the view.
#include "BusiModel/Cad/kvldCadDocument.h"

namespace kvld::cad {

class TCadView {
public:
    double GetZoom() const { return FZoom; }
    double GetOffsetX() const { return FOffsetX; }
    double GetOffsetY() const { return FOffsetY; }

    // The whole image (Width × Height image pixels) in a view of that size; its
    // far edges fall on the last pixel row and column. An empty image keeps the
    // zoom and is centred.
    void Fit(double Width, double Height, int ViewWidth, int ViewHeight);
    // The view rectangle between two corners, fitted into the view; a rectangle
    // narrower or lower than kMinRectPixels is ignored.
    void ZoomToRect(double X1, double Y1, double X2, double Y2, int ViewWidth, int ViewHeight);
    // Zooms by Factor about the view point (X, Y); the zoom stays within
    // kMinZoom and kMaxZoom.
    void ZoomAt(double Factor, double X, double Y);
    // The picture follows the mouse by DX, DY view pixels.
    void PanBy(double DX, double DY);

    TCadPoint ViewToImage(double X, double Y) const { return {(X + FOffsetX) / FZoom, (Y + FOffsetY) / FZoom}; }
    TCadPoint ImageToView(double X, double Y) const { return {X * FZoom - FOffsetX, Y * FZoom - FOffsetY}; }

    static constexpr double kMinZoom = 1e-9;
    static constexpr double kMaxZoom = 1e6;
    static constexpr double kMinRectPixels = 3;

private:
    // Image box Left..Right × Top..Bottom into the view.
    void FitBox(double Left, double Top, double Right, double Bottom, int ViewWidth, int ViewHeight);

    double FZoom = 1;
    double FOffsetX = 0;
    double FOffsetY = 0;
};

} // namespace kvld::cad
