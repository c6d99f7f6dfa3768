#include "BusiModel/Render/unCaSnapDrawings.h"

#include "Platform/Graphics/unCaBufferDraw.h"

#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

KVLD_DEFINE_CLASS(TCaSnapDrawingRect, TCaBaseSnapDrawing, &kvld::NewOnHeap<TCaSnapDrawingRect>, {})
KVLD_DEFINE_CLASS(TCaSnapDrawingfiller, TCaBaseSnapDrawing, &kvld::NewOnHeap<TCaSnapDrawingfiller>, {})
KVLD_DEFINE_CLASS(TCaSnapDrawingfork, TCaBaseSnapDrawing, &kvld::NewOnHeap<TCaSnapDrawingfork>, {})
KVLD_DEFINE_CLASS(TCaSnapDrawingRound, TCaBaseSnapDrawing, &kvld::NewOnHeap<TCaSnapDrawingRound>, {})
KVLD_DEFINE_CLASS(TCaSnapDrawingRectfork, TCaBaseSnapDrawing, &kvld::NewOnHeap<TCaSnapDrawingRectfork>, {})
KVLD_DEFINE_CLASS(TCaSnapDrawingtrigon, TCaBaseSnapDrawing, &kvld::NewOnHeap<TCaSnapDrawingtrigon>, {})
KVLD_DEFINE_CLASS(TCaSnapDrawingCad, TCaBaseSnapDrawing, &kvld::NewOnHeap<TCaSnapDrawingCad>, {})
KVLD_DEFINE_CLASS(TCaSnapDrawingfork_Comp, TCaBaseSnapDrawing, &kvld::NewOnHeap<TCaSnapDrawingfork_Comp>, {})
KVLD_DEFINE_CLASS(TCaSnapDrawingfork_CompNet, TCaBaseSnapDrawing, &kvld::NewOnHeap<TCaSnapDrawingfork_CompNet>,
                  {})
KVLD_DEFINE_CLASS(TCaSnapDrawingRectfork_Insert, TCaBaseSnapDrawing,
                  &kvld::NewOnHeap<TCaSnapDrawingRectfork_Insert>, {})
KVLD_DEFINE_CLASS(TCaSnapDrawingRect_Assistant, TCaBaseSnapDrawing,
                  &kvld::NewOnHeap<TCaSnapDrawingRect_Assistant>, {})

namespace {

using kvld::TBitmap32;
using kvld::TColor32;

constexpr TColor32 kOpaqueRed = 0xFFFF0000;

TColor32 Opaque(TColor32 Color) { return Color | 0xFF000000u; }

int R(double V) { return static_cast<int>(kvld::Round(V)); }

// A one-pixel line between whole pixels, the colour blended by its alpha.
void BlendLine(TBitmap32& Bitmap, int X1, int Y1, int X2, int Y2, TColor32 Color)
{
    const int dx = std::abs(X2 - X1), dy = -std::abs(Y2 - Y1);
    const int sx = X1 < X2 ? 1 : -1, sy = Y1 < Y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Bitmap.BlendPixelS(X1, Y1, Color);
        if (X1 == X2 && Y1 == Y2)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            X1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            Y1 += sy;
        }
    }
}

// The two diagonals of the square of half-size D about the point.
void Fork(TBitmap32& Bitmap, TSnapDrawPoint P, double D, TColor32 Color)
{
    BlendLine(Bitmap, R(P.X - D), R(P.Y - D), R(P.X + D), R(P.Y + D), Color);
    BlendLine(Bitmap, R(P.X - D), R(P.Y + D), R(P.X + D), R(P.Y - D), Color);
}

// The square's four edges as one-pixel bands through the buffered facade.
void RedSquare(TBitmap32& Bitmap, TSnapDrawPoint P)
{
    TCaBufferDraw draw;
    draw.SetCheckVisible(true);
    draw.SetCheckOverflow(true);
    const double l = R(P.X - 5), t = R(P.Y - 5), r = R(P.X + 5), b = R(P.Y + 5);
    draw.DrawLine(Bitmap, kOpaqueRed, l, t, r, t, kOpaqueRed, 1);
    draw.DrawLine(Bitmap, kOpaqueRed, r, t, r, b, kOpaqueRed, 1);
    draw.DrawLine(Bitmap, kOpaqueRed, r, b, l, b, kOpaqueRed, 1);
    draw.DrawLine(Bitmap, kOpaqueRed, l, b, l, t, kOpaqueRed, 1);
}

// The frame of the rectangle of half-size 5 and of that rectangle grown by 1.
void DoubleFrame(TBitmap32& Bitmap, TSnapDrawPoint P, TColor32 Color)
{
    const int l = R(P.X - 5), t = R(P.Y - 5), r = R(P.X + 5), b = R(P.Y + 5);
    Bitmap.FrameRectS(l, t, r, b, Color);
    Bitmap.FrameRectS(l - 1, t - 1, r + 1, b + 1, Color);
}

// The label anchored at the figure's upper-right corner, drawn as is.
void Label(TCaBaseSnapDrawing& Marker, TBitmap32& Bitmap, TSnapDrawPoint P, double D, const char* Text)
{
    Marker.Text = Text;
    Marker.LabelX = static_cast<double>(kvld::Round(P.X + D));
    Marker.LabelY = static_cast<double>(kvld::Round(P.Y - D));
    Marker.DrawLabel(Bitmap, kvld::TViewTransform{});
}

} // namespace

void TCaSnapDrawingRect::Draw(TBitmap32& Bitmap, TSnapDrawPoint Point, TColor32 /*Color*/)
{
    RedSquare(Bitmap, Point);
    Label(*this, Bitmap, Point, 5, "构件端点");
}

void TCaSnapDrawingfiller::Draw(TBitmap32& Bitmap, TSnapDrawPoint Point, TColor32 Color)
{
    const int l = R(Point.X - 7), t = R(Point.Y - 7), r = R(Point.X + 7), b = R(Point.Y + 7);
    BlendLine(Bitmap, l, t, r, t, Color);
    BlendLine(Bitmap, r, t, l, b, Color);
    BlendLine(Bitmap, l, b, r, b, Color);
    BlendLine(Bitmap, r, b, l, t, Color);
    Label(*this, Bitmap, Point, 7, "边线上的点");
}

void TCaSnapDrawingfork::Draw(TBitmap32& Bitmap, TSnapDrawPoint Point, TColor32 Color)
{
    Fork(Bitmap, Point, 7, Color);
    Label(*this, Bitmap, Point, 7, "轴网交点");
}

void TCaSnapDrawingRound::Draw(TBitmap32& Bitmap, TSnapDrawPoint Point, TColor32 Color)
{
    Fork(Bitmap, Point, 5, Color);
    // The outline inscribed in the square of half-size 5, sampled finely
    // enough that the anti-aliased points leave no gap.
    const double cx = R(Point.X), cy = R(Point.Y);
    constexpr int kSteps = 96;
    for (int i = 0; i < kSteps; ++i) {
        const double a = i * 2 * std::numbers::pi / kSteps;
        Bitmap.SetPixelFS(cx + 5 * std::cos(a), cy + 5 * std::sin(a), Color);
    }
    Label(*this, Bitmap, Point, 5, "构件中心");
}

void TCaSnapDrawingRectfork::Draw(TBitmap32& Bitmap, TSnapDrawPoint Point, TColor32 Color)
{
    DoubleFrame(Bitmap, Point, Opaque(Color));
    Fork(Bitmap, Point, 5, Color);
    Label(*this, Bitmap, Point, 5, "构件基点");
}

void TCaSnapDrawingtrigon::Draw(TBitmap32& Bitmap, TSnapDrawPoint Point, TColor32 Color)
{
    const TColor32 c = Opaque(Color);
    const int x = R(Point.X), l = R(Point.X - 5), r = R(Point.X + 5), t = R(Point.Y - 5), b = R(Point.Y + 5);
    BlendLine(Bitmap, x, t, l, b, c);
    BlendLine(Bitmap, l, b, r, b, c);
    BlendLine(Bitmap, r, b, x, t, c);
    Label(*this, Bitmap, Point, 5, "边线中点");
}

void TCaSnapDrawingCad::Draw(TBitmap32& Bitmap, TSnapDrawPoint Point, TColor32 /*Color*/)
{
    // CAD points are marked only where the user asked for snap hints.
    if (ShowLabel)
        RedSquare(Bitmap, Point);
}

void TCaSnapDrawingfork_Comp::Draw(TBitmap32& Bitmap, TSnapDrawPoint Point, TColor32 Color)
{
    Fork(Bitmap, Point, 7, Color);
    Label(*this, Bitmap, Point, 7, "构件相交边线交点");
}

void TCaSnapDrawingfork_CompNet::Draw(TBitmap32& Bitmap, TSnapDrawPoint Point, TColor32 Color)
{
    Fork(Bitmap, Point, 7, Color);
    Label(*this, Bitmap, Point, 7, "构件边线与轴网的交点");
}

void TCaSnapDrawingRectfork_Insert::Draw(TBitmap32& Bitmap, TSnapDrawPoint Point, TColor32 Color)
{
    DoubleFrame(Bitmap, Point, Opaque(Color));
    Fork(Bitmap, Point, 5, Color);
    Label(*this, Bitmap, Point, 5, "构件插入点");
}

void TCaSnapDrawingRect_Assistant::Draw(TBitmap32& Bitmap, TSnapDrawPoint Point, TColor32 Color)
{
    DoubleFrame(Bitmap, Point, Opaque(Color));
    Label(*this, Bitmap, Point, 5, "比例尺端点");
}

void RegisterSnapDrawings(TCaSnapDrawFactory& Factory)
{
    for (const kvld::TClassInfo* info :
         {&TCaSnapDrawingRect::StaticClassInfo(), &TCaSnapDrawingfiller::StaticClassInfo(),
          &TCaSnapDrawingfork::StaticClassInfo(), &TCaSnapDrawingRound::StaticClassInfo(),
          &TCaSnapDrawingRectfork::StaticClassInfo(), &TCaSnapDrawingtrigon::StaticClassInfo(),
          &TCaSnapDrawingCad::StaticClassInfo(), &TCaSnapDrawingfork_Comp::StaticClassInfo(),
          &TCaSnapDrawingfork_CompNet::StaticClassInfo(), &TCaSnapDrawingRectfork_Insert::StaticClassInfo(),
          &TCaSnapDrawingRect_Assistant::StaticClassInfo()})
        Factory.RegisterClass(*info);
}
