#pragma once
// The axis-net canvas over a bitmap of the drawing layer: what the drawing
// board's painter hands a sheet's axis nets.
#include "BusiModel/AxisNet/unCaAxisNetCanvas.h"
#include "Platform/Graphics/kvldBitmap32.h"

class TCaAxisNetListLink;

namespace kvld {

struct TViewTransform;

class TBitmapAxisNetCanvas final : public ICaAxisNetCanvas {
public:
    explicit TBitmapAxisNetCanvas(TBitmap32& Bitmap) : FBitmap(Bitmap) {}

    void DrawStyledLine(TColor32 Color, std::string_view Style, double X1, double Y1, double X2, double Y2) override;
    void DrawDashedLine(TColor32 Color1, TColor32 Color2, double X1, double Y1, double X2, double Y2) override;
    void DrawCircle(TColor32 Color, int Radius, int CX, int CY) override;
    void DrawArc(int StartDegree, int EndDegree, TColor32 Color, int Radius, int CX, int CY) override;
    void DrawTextCentered(std::string_view Text, TColor32 Color, std::string_view FontName, int Size, int CX,
                          int CY) override;
    void DrawTextAlongSegment(double X1, double Y1, double X2, double Y2, std::string_view FontName, TColor32 Color,
                              int Size, std::string_view Text) override;

private:
    TBitmap32& FBitmap;
};

// Draws the nets of a link onto a view's bitmap, non-compact, without insert
// or base point, with the global draw settings, their numbers kept inside
// the view: what both the drawing board and the axis-net editor show.
void DrawAxisNetsInView(TCaAxisNetListLink& Link, TBitmap32& Bitmap, const TViewTransform& View);

} // namespace kvld
