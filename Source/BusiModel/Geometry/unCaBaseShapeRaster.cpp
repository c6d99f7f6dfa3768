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
    bool Empty = true;
    std::int64_t MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    bool Holds(std::int64_t x, std::int64_t y) const
    {
        return !Empty && x >= MinX && x <= MaxX && y >= MinY && y <= MaxY;
    }
};

// Quadrant order: (+x, -y), (-x, -y), (-x, +y), (+x, +y) on the screen.
using TQuadrantBoxes = std::array<TOffsetBox, 4>;
constexpr std::array<int, 4> kSignX{1, -1, -1, 1};
constexpr std::array<int, 4> kSignY{-1, -1, 1, 1};

int ClampToInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN / 2, INT_MAX / 2)); }

class TEllipseRaster {
public:
    TEllipseRaster(TBitmap32& bitmap, const TRect& rect, bool antiAlias, TColor32 colour)
        : Bitmap_(bitmap), AntiAlias_(antiAlias), Colour_(colour)
    {
        const std::int64_t l = rect.Left, t = rect.Top, r = rect.Right, b = rect.Bottom;
        Cx_ = (l + r) / 2;
        Cy_ = (t + b) / 2;
        // A reversed rectangle gives the same ellipse rather than a huge unsigned half-axis.
        A_ = (r >= l ? r - l : l - r) / 2;
        B_ = (b >= t ? b - t : t - b) / 2;
    }

    std::int64_t A() const { return A_; }
    std::int64_t B() const { return B_; }

    // Visits the first quadrant's points from (a, 0) to (0, b): first y rises one per
    // step while the slope is steep, then x falls one per step down to 0.
    template <class Visit> void Step(Visit&& visit) const
    {
        const Wide a2 = Wide(A_) * A_, b2 = Wide(B_) * B_;
        const Wide twoA2 = 2 * a2, twoB2 = 2 * b2;
        std::int64_t x = A_, y = 0;
        Wide px = twoB2 * x, py = 0;  // 2b²x and 2a²y
        visit(x, y, true);
        if (A_ == 0) {  // a vertical line: only the rising part exists
            while (y < B_)
                visit(x, ++y, true);
            return;
        }
        // 4·F(x - 1/2, y + 1) with F = b²x² + a²y² - a²b²
        Wide p = 4 * a2 - 4 * b2 * A_ + b2;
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
            visit(x, y, true);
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
            visit(x, y, false);
        }
    }

    // The points of one step in the quadrants whose boxes hold the offsets.
    void Plot(std::int64_t x, std::int64_t y, bool firstRegion, const TQuadrantBoxes& boxes) const
    {
        for (int q = 0; q < 4; ++q) {
            if (!boxes[q].Holds(x, y))
                continue;
            if (!AntiAlias_) {
                SetPixel(Cx_ + kSignX[q] * x, Cy_ + kSignY[q] * y);
            } else if (firstRegion) {
                // Sub-pixel x at the row's exact half-width u (1/256 pixel), less one unit.
                const std::int64_t u = std::llround(RowHalfWidth(y) * 256);
                SetPixelT256(Cx_ * 256 + kSignX[q] * (u - 1), (Cy_ + kSignY[q] * y) * 256);
            } else {
                // Exact y of the column as a floating-point position.
                const double v = ColumnHalfHeight(x);
                Bitmap_.SetPixelFS(double(Cx_ + kSignX[q] * x), double(Cy_) + kSignY[q] * v, Colour_);
            }
        }
    }

    // The inside spans of one step: rows in the first region, columns in the second;
    // one pixel inside the outline when anti-aliased.
    void Fill(std::int64_t x, std::int64_t y, bool firstRegion, TColor32 colour) const
    {
        const std::int64_t in = AntiAlias_ ? 1 : 0;
        if (firstRegion) {
            for (std::int64_t row : {Cy_ - y, Cy_ + y})
                Bitmap_.HorzLineS(ClampToInt(Cx_ - x + in), ClampToInt(row), ClampToInt(Cx_ + x - in), colour);
        } else {
            for (std::int64_t column : {Cx_ - x, Cx_ + x})
                Bitmap_.VertLineS(ClampToInt(column), ClampToInt(Cy_ - y + in), ClampToInt(Cy_ + y - in), colour);
        }
    }

private:
    double RowHalfWidth(std::int64_t y) const
    {
        if (B_ == 0)
            return double(A_);
        const double a = double(A_), b = double(B_), yy = double(y);
        return std::sqrt(std::max(0.0, a * a * (b * b - yy * yy) / (b * b)));
    }
    double ColumnHalfHeight(std::int64_t x) const
    {
        const double a = double(A_), b = double(B_), xx = double(x);
        return std::sqrt(std::max(0.0, b * b * (a * a - xx * xx) / (a * a)));
    }
    void SetPixel(std::int64_t x, std::int64_t y) const
    {
        if (x >= 0 && y >= 0 && x < Bitmap_.Width() && y < Bitmap_.Height())
            Bitmap_.SetPixelS(int(x), int(y), Colour_);
    }
    void SetPixelT256(std::int64_t x256, std::int64_t y256) const
    {
        constexpr std::int64_t kLimit = std::int64_t(1) << 30;
        if (x256 > -kLimit && x256 < kLimit && y256 > -kLimit && y256 < kLimit)
            Bitmap_.SetPixelT256S(int(x256), int(y256), Colour_);
    }

    TBitmap32& Bitmap_;
    bool AntiAlias_;
    TColor32 Colour_;
    std::int64_t Cx_ = 0, Cy_ = 0, A_ = 0, B_ = 0;
};

constexpr TQuadrantBoxes WholeEllipse(std::int64_t a, std::int64_t b)
{
    TQuadrantBoxes boxes{};
    for (auto& box : boxes)
        box = {false, 0, a, 0, b};
    return boxes;
}

// The box of a quadrant: spanned by the offsets of the arc's clipped end angles.
TQuadrantBoxes ArcBoxes(std::int64_t angle1, std::int64_t angle2, std::int64_t a, std::int64_t b)
{
    constexpr std::array<std::int64_t, 4> kFrom{0, 91, 181, 271}, kTo{90, 180, 270, 360};
    const auto corner = [a, b](std::int64_t degrees) {
        const double t = double(degrees) * std::numbers::pi / 180;
        return std::pair{std::abs(kvld::Round(std::cos(t) * double(a))), std::abs(kvld::Round(std::sin(t) * double(b)))};
    };
    TQuadrantBoxes boxes{};
    for (int q = 0; q < 4; ++q) {
        const std::int64_t lo = std::max(angle1, kFrom[q]), hi = std::min(angle2, kTo[q]);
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
    raster.Step([&](std::int64_t x, std::int64_t y, bool firstRegion) {
        if (Filled)
            raster.Fill(x, y, firstRegion, FillColour);
        raster.Plot(x, y, firstRegion, boxes);
    });
}

void DrawArc32(TBitmap32& Bitmap, const TRect& Rect, int Angle1, int Angle2, bool AntiAlias, TColor32 Colour)
{
    std::int64_t from = std::abs(std::int64_t(Angle1)), to = std::abs(std::int64_t(Angle2));
    if (from > to)
        std::swap(from, to);
    const TEllipseRaster raster(Bitmap, Rect, AntiAlias, Colour);
    const TQuadrantBoxes boxes = ArcBoxes(from, to, raster.A(), raster.B());
    raster.Step([&](std::int64_t x, std::int64_t y, bool firstRegion) { raster.Plot(x, y, firstRegion, boxes); });
}
