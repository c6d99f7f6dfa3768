#pragma once
// The facade through which shapes, axes, dimensions and snap symbols draw over a
// backdrop: every primitive is first tested against the bitmap (most shapes of a
// zoomed-in plan lie outside it), then drawn by the back-end its coordinates
// need. The fixed-point back-end takes coordinates up to 32768 pixels; beyond
// that, with the overflow check on, the floating-point back-end draws.
#include "Platform/Graphics/kvldBitmap32.h"

#include <memory>
#include <string_view>
#include <vector>

namespace kvld {

struct TGPointF {
    double X = 0;
    double Y = 0;
    bool operator==(const TGPointF&) const = default;
};
using TArrayGPointF = std::vector<TGPointF>;
using TArrayOfColor32 = std::vector<TColor32>;
// Ring 0 is the outer boundary, the others are holes.
using TArrayOfArrayGPointF = std::vector<TArrayGPointF>;

// True when any X or Y is above 32768 or below -32768.
bool HasCoordinateOverflow(const TGPointF* Points, int Count);

} // namespace kvld

// An abstract back-end without state; the facade calls it.
class TCaBaseDraw {
public:
    virtual ~TCaBaseDraw() = default;
    virtual std::string_view ClassName() const = 0;
    virtual void DrawPolygon(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count, kvld::TColor32 Outline,
                             kvld::TColor32 Fill) = 0;
    virtual void DrawPolygonOutline(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count,
                                    kvld::TColor32 Color) = 0;
    virtual void FillPolygon(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count,
                             kvld::TColor32 Color) = 0;
    virtual void DrawLine(kvld::TBitmap32& Bitmap, kvld::TColor32 Color, double X1, double Y1, double X2,
                          double Y2) = 0;
    virtual void DrawPolyPolygon(kvld::TBitmap32& Bitmap, const kvld::TArrayOfArrayGPointF& Rings, int HighRing,
                                 int TotalCount, kvld::TColor32 Outline, kvld::TColor32 Fill) = 0;
};

// The fast back-end: integer-snapped fills, anti-aliased outlines.
class TCaGr32Draw : public TCaBaseDraw {
public:
    std::string_view ClassName() const override { return "TCaGr32Draw"; }
    void DrawPolygon(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count, kvld::TColor32 Outline,
                     kvld::TColor32 Fill) override;
    void DrawPolygonOutline(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count,
                            kvld::TColor32 Color) override;
    void FillPolygon(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count, kvld::TColor32 Color) override;
    void DrawLine(kvld::TBitmap32& Bitmap, kvld::TColor32 Color, double X1, double Y1, double X2, double Y2) override;
    void DrawPolyPolygon(kvld::TBitmap32& Bitmap, const kvld::TArrayOfArrayGPointF& Rings, int HighRing,
                         int TotalCount, kvld::TColor32 Outline, kvld::TColor32 Fill) override;
};

// The back-end for coordinates beyond the fixed-point range: floating point all
// the way, holes by alternate filling.
class TCaGdipDraw : public TCaBaseDraw {
public:
    std::string_view ClassName() const override { return "TCaGdipDraw"; }
    void DrawPolygon(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count, kvld::TColor32 Outline,
                     kvld::TColor32 Fill) override;
    void DrawPolygonOutline(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count,
                            kvld::TColor32 Color) override;
    void FillPolygon(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count, kvld::TColor32 Color) override;
    void DrawLine(kvld::TBitmap32& Bitmap, kvld::TColor32 Color, double X1, double Y1, double X2, double Y2) override;
    void DrawPolyPolygon(kvld::TBitmap32& Bitmap, const kvld::TArrayOfArrayGPointF& Rings, int HighRing,
                         int TotalCount, kvld::TColor32 Outline, kvld::TColor32 Fill) override;
};

class TCaBufferDraw {
public:
    TCaBufferDraw();
    ~TCaBufferDraw();
    TCaBufferDraw(const TCaBufferDraw&) = delete;
    TCaBufferDraw& operator=(const TCaBufferDraw&) = delete;

    void SetCheckVisible(bool Value) { FCheckVisible = Value; }
    void SetCheckOverflow(bool Value) { FCheckOverflow = Value; }
    // The class name of the back-end that drew last; empty before the first draw.
    std::string_view GetBackendName() const;

    void DrawPolygon(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count, kvld::TColor32 Outline,
                     kvld::TColor32 Fill);
    void DrawPolygonOutline(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count, kvld::TColor32 Color);
    void FillPolygon(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count, kvld::TColor32 Color);
    void DrawPolyPolygon(kvld::TBitmap32& Bitmap, const kvld::TArrayOfArrayGPointF& Rings, int HighRing,
                         int TotalCount, kvld::TColor32 Outline, kvld::TColor32 Fill);
    // Width 0 or less: a one-pixel line; above 0: a band of that width, outlined
    // in Color and filled with Fill.
    void DrawLine(kvld::TBitmap32& Bitmap, kvld::TColor32 Color, double X1, double Y1, double X2, double Y2,
                  kvld::TColor32 Fill, double Width);
    // 4 pixels of Color1, 4 of Color2.
    void DrawDashedLine(kvld::TBitmap32& Bitmap, kvld::TColor32 Color1, kvld::TColor32 Color2, double X1, double Y1,
                        double X2, double Y2);
    void DrawPatternLine(kvld::TBitmap32& Bitmap, const kvld::TArrayOfColor32& Pattern, double X1, double Y1,
                         double X2, double Y2);
    // The two long sides of the band of that width.
    void DrawDoubleLine(kvld::TBitmap32& Bitmap, kvld::TColor32 Color, double X1, double Y1, double X2, double Y2,
                        double Width);

    static bool IsPolygonVisible(const kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count);
    static bool IsSegmentVisible(const kvld::TBitmap32& Bitmap, double Width, double X1, double Y1, double X2,
                                 double Y2);
    static bool IsPointVisible(const kvld::TBitmap32& Bitmap, double Margin, double X, double Y);
    // Shortens the segment from both ends by whole pattern periods to a little
    // more than the view, so that dashes keep their phase.
    static void ClipSegmentToView(const kvld::TBitmap32& Bitmap, double& X1, double& Y1, double& X2, double& Y2,
                                  int PatternLength, double Width);

private:
    TCaBaseDraw& Backend(const kvld::TGPointF* Points, int Count);
    TCaBaseDraw& Gr32Backend();

    bool FCheckOverflow = false;
    bool FCheckVisible = true;
    std::unique_ptr<TCaBaseDraw> FBackend;
};

// The polygon offset of area and hoop shapes: every edge moved by Distance
// (outward when positive), the corners where the moved edges meet.
class TCaOuter {
public:
    static kvld::TArrayGPointF OffsetPolygon(const kvld::TGPointF* Points, int Count, double Distance);
};

namespace kvld {
inline TArrayGPointF OuterPolygon(const TGPointF* Points, int Count, double Distance)
{
    return TCaOuter::OffsetPolygon(Points, Count, Distance);
}
} // namespace kvld
