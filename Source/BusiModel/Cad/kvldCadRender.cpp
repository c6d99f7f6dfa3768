/*
 * Draws a CAD drawing into a 32-bit bitmap through an affine map from drawing units to pixels.
 * RenderFrame clears the bitmap and combines the view's map with zoom and offset;
 * RenderCadDocument maps the bitmap's bounds back into the drawing, asks the grid index which
 * entities may show, and has TRenderer draw them in ascending order, descending into blocks. An
 * abort flag is polled between entities; once it is seen the result is false and the bitmap may be
 * half drawn.
 */
#include "BusiModel/Cad/kvldCadRender.h"

#include "BusiModel/Cad/kvldCadGridIndex.h"
#include "BusiModel/Cad/kvldCadRenderSnapshot.h"
#include "BusiModel/Cad/kvldMTextPieces.h"
#include "Platform/Graphics/kvldPainter32.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kvld::cad {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr const char* kCadFont = "宋体";

// The drawing's standard colours 1..9; the rest of the palette is spread over
// hue (ten per hue step of 15 degrees) and five shades, and 250..255 are greys.
TColor32 Rgb(int R, int G, int B)
{
    // Channels must lie in 0..255: nothing masks them, and a larger value would spill into its
    // neighbour.
    return 0xFF000000u | static_cast<TColor32>(R) << 16 | static_cast<TColor32>(G) << 8 | static_cast<TColor32>(B);
}

// Takes 10..249 and converts hue, saturation and value to channels. The tens choose the hue; the
// last digit chooses the shade, odd digits being pale. Number 12 has hue 0 and value 0.8, giving
// (204, 0, 0); 13 has half the saturation, giving (204, 102, 102).
TColor32 HueColor(int Index)
{
    const double hue = ((Index - 10) / 10) * 15.0;
    const int shade = (Index % 10) / 2;  // 0 brightest .. 4 darkest
    const bool pale = Index % 2 == 1;
    const double value = 1.0 - shade * 0.2;
    const double saturation = pale ? 0.5 : 1.0;
    const double h = hue / 60.0;
    const double c = value * saturation;
    const double x = c * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    // The share of the value left unsaturated is added to all three channels, which makes the pale
    // colours pale.
    const double m = value - c;
    const auto channel = [&](double v) { return static_cast<int>(std::lround((v + m) * 255)); };
    return Rgb(channel(r), channel(g), channel(b));
}

// State of one rendering run. Points is a scratch buffer refilled for each entity, and a nested
// Draw overwrites it, so its content must not be relied on after drawing a child. Document and
// Options are held by reference and must outlive the renderer.
struct TRenderer {
    const TCadDocument& Document;
    const TCadRenderOptions& Options;
    TPainter32 Painter;
    std::vector<TGPointF> Points;

    // Relaxed order is enough because the flag guards no other data.
    bool Aborted() const { return Options.Abort && Options.Abort->load(std::memory_order_relaxed); }

    // By-block is settled first, since the insert may hand down a number; whatever is still
    // by-layer or by-block then takes the entity's own layer colour, or 7 when the layer is
    // unknown.
    TColor32 ColorOf(const TCadEntity& E, int InheritedColor) const
    {
        if (Options.Monochrome)
            return Options.Foreground;
        int color = E.Color;
        if (color == kColorByBlock)
            color = InheritedColor;
        if (color == kColorByLayer || color == kColorByBlock)
            color = E.Layer >= 0 && E.Layer < static_cast<int>(Document.Layers.size()) ? Document.Layers[E.Layer].Color
                                                                                        : 7;
        return PaletteColor(color, Options.Foreground);
    }

    bool LayerVisible(const TCadEntity& E) const
    {
        if (E.Layer < 0 || E.Layer >= static_cast<int>(Document.Layers.size()))
            return true;
        const TCadLayer& layer = Document.Layers[E.Layer];
        return layer.Visible && !layer.Frozen;
    }

    void Map(const std::vector<TCadPoint>& Source, const TCadMatrix& M)
    {
        Points.resize(Source.size());
        std::transform(Source.begin(), Source.end(), Points.begin(), [&](TCadPoint p) {
            const TCadPoint q = M.Apply(p);
            return TGPointF{q.X, q.Y};
        });
    }

    // Steps grow with the square root of the radius in pixels, which keeps the gap between chord
    // and curve near 0.08 pixels until a limit applies. A full circle of 100 pixels radius gets
    // sqrt(100) * 8 = 80 steps, a quarter of it 20.
    void ArcPoints(TCadPoint Centre, double Radius, double Start, double Sweep, const TCadMatrix& M)
    {
        const double pixels = std::abs(Radius * M.Scale());
        const double wanted = std::abs(Sweep) / 360.0 * std::sqrt(pixels) * 8;
        // Clamped before the conversion: huge or broken radii must not overflow it.
        const int steps = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 4.0, 720.0)) : 720;
        Points.resize(steps + 1);
        for (int i = 0; i <= steps; ++i) {
            const double a = (Start + Sweep * i / steps) * kDegree;
            const TCadPoint q = M.Apply({Centre.X + Radius * std::cos(a), Centre.Y + Radius * std::sin(a)});
            Points[i] = {q.X, q.Y};
        }
    }

    void Draw(const TCadEntity& E, const TCadMatrix& M, int InheritedColor, int Depth)
    {
        // Checked before the insert case, so a hidden insert, or one on a frozen layer, hides its
        // whole block whatever layers the children are on.
        if (!E.Visible || !LayerVisible(E) || E.Record == TCadRecord::Attdef)
            return;
        const TColor32 color = ColorOf(E, InheritedColor);
        Painter.SetColor(color);
        switch (E.Kind) {
        case TCadEntityKind::Point: {
            Map(E.Points, M);
            // A point has no length, so a stroke of half a pixel stands for it.
            Painter.Line(Points[0].X, Points[0].Y, Points[0].X + 0.5, Points[0].Y);
            break;
        }
        case TCadEntityKind::Line:
        case TCadEntityKind::Polyline:
        case TCadEntityKind::Hatch:
            Map(E.Points, M);
            Painter.Polyline(Points.data(), static_cast<int>(Points.size()), E.Closed);
            break;
        case TCadEntityKind::Circle:
            ArcPoints(E.Points[0], E.Radius, 0, 360, M);
            Painter.Polyline(Points.data(), static_cast<int>(Points.size()), false);
            break;
        case TCadEntityKind::Arc: {
            // An arc from 270 to 90 gives -180 here and becomes 180 with the added turn; without
            // it the arc would run clockwise.
            double sweep = std::fmod(E.EndAngle - E.StartAngle, 360.0);
            if (sweep <= 0)
                sweep += 360;
            ArcPoints(E.Points[0], E.Radius, E.StartAngle, sweep, M);
            Painter.Polyline(Points.data(), static_cast<int>(Points.size()), false);
            break;
        }
        case TCadEntityKind::Text: {
            // A paragraph text is drawn line by line.
            if (E.Record == TCadRecord::MText && E.Text.find('\n') != std::string::npos) {
                // Depth stays the same because the pieces are lines of one text, not a deeper
                // block.
                for (const TCadEntity& piece : MTextPieces(E))
                    Draw(piece, M, InheritedColor, Depth);
                break;
            }
            const double height = E.Height * M.Scale();
            // The four corners are needed below, both for the filled box and for the baseline.
            if (E.Height == 0 || E.TextBox.size() != 4 || !std::isfinite(height))
                break;
            Map(E.TextBox, M);
            // Text too small to read becomes a filled box in its own colour, without drawing
            // characters.
            if (height < Options.MinTextPixels) {
                Painter.FillPolygon(Points.data(), 4, color);
                break;
            }
            // The on-screen angle of the baseline, whatever the map turns.
            const double angle = std::atan2(-(Points[1].Y - Points[0].Y), Points[1].X - Points[0].X) / kDegree;
            // The first two corners are the ends of the baseline. Pixel Y grows downwards, hence
            // the negated difference: a baseline from (0,0) to (10,-10) has an angle of 45
            // degrees.
            Painter.Text(Points[0].X, Points[0].Y, height, angle, E.Text, kCadFont);
            break;
        }
        case TCadEntityKind::Insert: {
            if (E.Block < 0 || E.Block >= static_cast<int>(Document.Blocks.size()) || Depth >= kMaxBlockDepth)
                break;
            const TCadBlock& block = Document.Blocks[E.Block];
            const TCadMatrix inner = TCadMatrix::OfInsert(E, block).Then(M);
            // A by-layer insert hands down the colour of its own layer, already looked up; passing
            // 256 on would send by-block children to their own layers instead. An insert on a
            // layer of colour 3 gives them 3.
            const int inherited = E.Color == kColorByLayer ? (E.Layer >= 0 && E.Layer < static_cast<int>(
                                                                                          Document.Layers.size())
                                                                  ? Document.Layers[E.Layer].Color
                                                                  : 7)
                                                           : E.Color;
            for (const TCadEntity& child : block.Entities) {
                // Polled for each child, since one insert may hold most of the drawing.
                if (Aborted())
                    return;
                Draw(child, inner, inherited, Depth + 1);
            }
            break;
        }
        }
    }
};

} // namespace

// Number 7 and numbers outside 1..255 give the foreground, so they follow the background the
// caller chose.
TColor32 PaletteColor(int Index, TColor32 Foreground)
{
    // Slots 0 and 7 only keep the positions equal to the colour numbers; the test below returns
    // before they are read.
    static const std::array<TColor32, 10> standard{0xFF000000, Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(0, 255, 0),
                                                   Rgb(0, 255, 255), Rgb(0, 0, 255), Rgb(255, 0, 255), 0,
                                                   Rgb(128, 128, 128), Rgb(192, 192, 192)};
    if (Index == 7 || Index <= 0 || Index > 255)
        return Foreground;
    if (Index < 10)
        return standard[Index];
    if (Index >= 250) {
        // Greys run from 51 at 250 to 251 at 255.
        const int grey = 51 + (Index - 250) * 40;
        return Rgb(grey, grey, grey);
    }
    return HueColor(Index);
}

// Compares squared distances of red, green and blue, leaving alpha aside. Number 7 competes as the
// foreground colour.
int NearestPaletteIndex(TColor32 Color, TColor32 Foreground)
{
    const auto channel = [](TColor32 C, int Shift) { return static_cast<int>((C >> Shift) & 0xFF); };
    int best = 7;
    long bestDistance = -1;
    for (int index = 1; index <= 255; ++index) {
        const TColor32 candidate = PaletteColor(index, Foreground);
        long distance = 0;
        for (const int shift : {0, 8, 16}) {
            const long d = channel(candidate, shift) - channel(Color, shift);
            distance += d * d;
        }
        // Only a smaller distance replaces the best, so the lowest number wins a tie: pure red
        // gives 1, though 10 is the same colour.
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return best;
}

bool RenderCadDocument(const TCadDocument& Document, const TCadGridIndex& Index, TBitmap32& Bitmap,
                       const TCadRenderOptions& Options)
{
    // True means the run was not aborted, so having nothing to draw is also true.
    if (Bitmap.Width() <= 0 || Bitmap.Height() <= 0)
        return true;
    // The bitmap in drawing units: the inverse map of its corners.
    const TCadMatrix& m = Options.ToPixels;
    // A map that flattens the plane has no inverse, and without one the view cannot be found.
    const double det = m.A * m.D - m.B * m.C;
    if (det == 0 || !std::isfinite(det))
        return true;
    // For a scale of 2 and an offset E of 10, det is 4, the inverse scale 0.5 and its offset -20 /
    // 4 = -5, so pixel 10 returns to 0.
    const TCadMatrix inverse{m.D / det, -m.B / det, -m.C / det, m.A / det, (m.C * m.F - m.D * m.E) / det,
                             (m.B * m.E - m.A * m.F) / det};
    TCadBox view;
    const double w = Bitmap.Width(), h = Bitmap.Height();
    // One pixel of margin keeps strokes that just touch the edge. All four corners are needed
    // because the map may turn the view.
    for (const TCadPoint corner : {TCadPoint{-1, -1}, TCadPoint{w + 1, -1}, TCadPoint{w + 1, h + 1}, TCadPoint{-1, h + 1}})
        view.Include(inverse.Apply(corner));
    TRenderer renderer{Document, Options, TPainter32(Bitmap), {}};
    // Query writes stamps into the index, so renderings without an abort flag must not share an
    // index at the same time; those with a flag use QueryShared and may.
    for (const int i : Options.Abort ? Index.QueryShared(view) : Index.Query(view)) {
        if (renderer.Aborted())
            return false;
        renderer.Draw(Document.Entities[i], m, kColorByLayer, 0);
    }
    // Catches an abort seen inside a block of the last entity, where Draw returns without a
    // result.
    return !renderer.Aborted();
}

bool RenderFrame(const TCadDocument& Document, const TCadGridIndex& Index, const TCadFrameLook& Look,
                 TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY, const std::atomic<bool>* Abort)
{
    // Cleared before the checks, so an early return leaves plain background and not the previous
    // picture.
    Bitmap.Clear(Look.Background);
    // NaN passes the comparison with 0 and is caught by isfinite.
    if (!Look.Loaded || Zoom <= 0 || !std::isfinite(Zoom))
        return true;
    TCadRenderOptions options;
    // The offset is in zoomed pixels, as it is applied after the zoom: image x 100 at zoom 2 with
    // offset 50 lands at pixel 150.
    options.ToPixels = Look.ToImage.Then({Zoom, 0, 0, Zoom, -OffsetX, -OffsetY});
    options.Foreground = Look.Foreground;
    options.Monochrome = Look.Monochrome;
    options.Abort = Abort;
    return RenderCadDocument(Document, Index, Bitmap, options);
}

} // namespace kvld::cad
