#include "BusiModel/Geometry/unCaBaseShapeRaster.h"

#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

using kvld::TBitmap32;
using kvld::TColor32;
using kvld::TRect;

namespace {

using Wide = __int128;  // the decision terms reach a²·b² of half-axes up to 2^31

// Offsets from the centre that a quadrant draws, bounds included.
struct TOffsetBox {
    bool FEmpty = true;
    std::int64_t FMinX = 0, FMaxX = 0, FMinY = 0, FMaxY = 0;
    bool Holds(std::int64_t X, std::int64_t Y) const
    {
        return !FEmpty && X >= FMinX && X <= FMaxX && Y >= FMinY && Y <= FMaxY;
    }
};

// Quadrant order: (+x, -y), (-x, -y), (-x, +y), (+x, +y) on the screen.
using TQuadrantBoxes = std::array<TOffsetBox, 4>;
constexpr std::array<int, 4> kSignX{1, -1, -1, 1};
constexpr std::array<int, 4> kSignY{-1, -1, 1, 1};

int ClampToInt(std::int64_t V) { return static_cast<int>(std::clamp<std::int64_t>(V, INT_MIN / 2, INT_MAX / 2)); }

class TEllipseRaster {
public:
    TEllipseRaster(TBitmap32& Bitmap, const TRect& Rect, bool AntiAlias, TColor32 Colour)
        : FBitmap(Bitmap), FAntiAlias(AntiAlias), FColour(Colour)
    {
        const std::int64_t l = Rect.Left, t = Rect.Top, r = Rect.Right, b = Rect.Bottom;
        FCx = (l + r) / 2;
        FCy = (t + b) / 2;
        // A reversed rectangle gives the same ellipse rather than a huge unsigned half-axis.
        FA = (r >= l ? r - l : l - r) / 2;
        FB = (b >= t ? b - t : t - b) / 2;
    }

    std::int64_t A() const { return FA; }
    std::int64_t B() const { return FB; }

    // Visits the first quadrant's points from (a, 0) to (0, b): first y rises one per
    // step while the slope is steep, then x falls one per step down to 0.
    template <class TVisit> void Step(TVisit&& Visit) const
    {
        const Wide a2 = Wide(FA) * FA, b2 = Wide(FB) * FB;
        const Wide twoA2 = 2 * a2, twoB2 = 2 * b2;
        std::int64_t x = FA, y = 0;
        Wide px = twoB2 * x, py = 0;  // 2b²x and 2a²y
        Visit(x, y, true);
        if (FA == 0) {  // a vertical line: only the rising part exists
            while (y < FB)
                Visit(x, ++y, true);
            return;
        }
        // 4·F(x - 1/2, y + 1) with F = b²x² + a²y² - a²b²
        Wide p = 4 * a2 - 4 * b2 * FA + b2;
        while (py < px) {
            ++y;
            py += twoA2;
            if (p < 0) {
                p += 4 * a2 + 4 * py;
            } else {
                --x;
                px -= twoB2;
                p += 4 * a2 + 4 * py - 4 * px;
            }
            Visit(x, y, true);
        }
        // 4·F(x - 1, y + 1/2)
        p = 4 * b2 * Wide(x - 1) * (x - 1) + a2 * Wide(2 * y + 1) * (2 * y + 1) - 4 * a2 * b2;
        while (x > 0) {
            --x;
            px -= twoB2;
            if (p > 0) {
                p += 4 * b2 - 4 * px;
            } else {
                ++y;
                py += twoA2;
                p += 4 * b2 - 4 * px + 4 * py;
            }
            Visit(x, y, false);
        }
    }

    // The points of one step in the quadrants whose boxes hold the offsets.
    void Plot(std::int64_t X, std::int64_t Y, bool FirstRegion, const TQuadrantBoxes& Boxes) const
    {
        for (int q = 0; q < 4; ++q) {
            if (!Boxes[q].Holds(X, Y))
                continue;
            if (!FAntiAlias) {
                SetPixel(FCx + kSignX[q] * X, FCy + kSignY[q] * Y);
            } else if (FirstRegion) {
                // Sub-pixel x at the row's exact half-width u (1/256 pixel), less one unit.
                const std::int64_t u = std::llround(RowHalfWidth(Y) * 256);
                SetPixelT256(FCx * 256 + kSignX[q] * (u - 1), (FCy + kSignY[q] * Y) * 256);
            } else {
                // Exact y of the column as a floating-point position.
                const double v = ColumnHalfHeight(X);
                FBitmap.SetPixelFS(double(FCx + kSignX[q] * X), double(FCy) + kSignY[q] * v, FColour);
            }
        }
    }

    // The inside spans of one step: rows in the first region, columns in the second;
    // one pixel inside the outline when anti-aliased.
    void Fill(std::int64_t X, std::int64_t Y, bool FirstRegion, TColor32 Colour) const
    {
        const std::int64_t in = FAntiAlias ? 1 : 0;
        if (FirstRegion) {
            for (std::int64_t row : {FCy - Y, FCy + Y})
                FBitmap.HorzLineS(ClampToInt(FCx - X + in), ClampToInt(row), ClampToInt(FCx + X - in), Colour);
        } else {
            for (std::int64_t column : {FCx - X, FCx + X})
                FBitmap.VertLineS(ClampToInt(column), ClampToInt(FCy - Y + in), ClampToInt(FCy + Y - in), Colour);
        }
    }

private:
    double RowHalfWidth(std::int64_t Y) const
    {
        if (FB == 0)
            return double(FA);
        const double a = double(FA), b = double(FB), yy = double(Y);
        return std::sqrt(std::max(0.0, a * a * (b * b - yy * yy) / (b * b)));
    }
    double ColumnHalfHeight(std::int64_t X) const
    {
        const double a = double(FA), b = double(FB), xx = double(X);
        return std::sqrt(std::max(0.0, b * b * (a * a - xx * xx) / (a * a)));
    }
    void SetPixel(std::int64_t X, std::int64_t Y) const
    {
        if (X >= 0 && Y >= 0 && X < FBitmap.Width() && Y < FBitmap.Height())
            FBitmap.SetPixelS(int(X), int(Y), FColour);
    }
    void SetPixelT256(std::int64_t X256, std::int64_t Y256) const
    {
        constexpr std::int64_t kLimit = std::int64_t(1) << 30;
        if (X256 > -kLimit && X256 < kLimit && Y256 > -kLimit && Y256 < kLimit)
            FBitmap.SetPixelT256S(int(X256), int(Y256), FColour);
    }

    TBitmap32& FBitmap;
    bool FAntiAlias;
    TColor32 FColour;
    std::int64_t FCx = 0, FCy = 0, FA = 0, FB = 0;
};

constexpr TQuadrantBoxes WholeEllipse(std::int64_t A, std::int64_t B)
{
    TQuadrantBoxes boxes{};
    for (auto& box : boxes)
        box = {false, 0, A, 0, B};
    return boxes;
}

// The box of a quadrant: spanned by the offsets of the arc's clipped end angles.
TQuadrantBoxes ArcBoxes(std::int64_t Angle1, std::int64_t Angle2, std::int64_t A, std::int64_t B)
{
    constexpr std::array<std::int64_t, 4> kFrom{0, 91, 181, 271}, kTo{90, 180, 270, 360};
    const auto corner = [A, B](std::int64_t Degrees) {
        const double t = double(Degrees) * std::numbers::pi / 180;
        return std::pair{std::abs(kvld::Round(std::cos(t) * double(A))), std::abs(kvld::Round(std::sin(t) * double(B)))};
    };
    TQuadrantBoxes boxes{};
    for (int q = 0; q < 4; ++q) {
        const std::int64_t lo = std::max(Angle1, kFrom[q]), hi = std::min(Angle2, kTo[q]);
        if (lo > hi)
            continue;
        const auto [x1, y1] = corner(lo);
        const auto [x2, y2] = corner(hi);
        boxes[q] = {false, std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
    }
    return boxes;
}

} // namespace

void DrawEllipse32(TBitmap32& Bitmap, const TRect& Rect, bool AntiAlias, bool Filled, TColor32 OutlineColour,
                   TColor32 FillColour)
{
    const TEllipseRaster raster(Bitmap, Rect, AntiAlias, OutlineColour);
    const TQuadrantBoxes boxes = WholeEllipse(raster.A(), raster.B());
    raster.Step([&](std::int64_t X, std::int64_t Y, bool FirstRegion) {
        if (Filled)
            raster.Fill(X, Y, FirstRegion, FillColour);
        raster.Plot(X, Y, FirstRegion, boxes);
    });
}

void DrawArc32(TBitmap32& Bitmap, const TRect& Rect, int Angle1, int Angle2, bool AntiAlias, TColor32 Colour)
{
    std::int64_t from = std::abs(std::int64_t(Angle1)), to = std::abs(std::int64_t(Angle2));
    if (from > to)
        std::swap(from, to);
    const TEllipseRaster raster(Bitmap, Rect, AntiAlias, Colour);
    const TQuadrantBoxes boxes = ArcBoxes(from, to, raster.A(), raster.B());
    raster.Step([&](std::int64_t X, std::int64_t Y, bool FirstRegion) { raster.Plot(X, Y, FirstRegion, boxes); });
}
