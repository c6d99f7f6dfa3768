#include "BusiModel/Render/unCaSnapDrawings.h"

#include "Platform/Graphics/unCaBufferDraw.h"

#include <cmath>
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

// Half the side of a marker, in pixels.
constexpr double kHalf = 4;

using kvld::TArrayGPointF;
using kvld::TBitmap32;
using kvld::TColor32;

struct TMarkerPen {
    TBitmap32& Bitmap;
    double X, Y;
    TColor32 Color;
    TCaBufferDraw Draw;

    TMarkerPen(TBitmap32& B, double PX, double PY, TColor32 C) : Bitmap(B), X(PX), Y(PY), Color(C)
    {
        Draw.SetCheckVisible(true);
        Draw.SetCheckOverflow(true);
    }
    TArrayGPointF Square() const
    {
        return {{X - kHalf, Y - kHalf}, {X + kHalf, Y - kHalf}, {X + kHalf, Y + kHalf}, {X - kHalf, Y + kHalf}};
    }
    void Outline(const TArrayGPointF& Points)
    {
        Draw.DrawPolygonOutline(Bitmap, Points.data(), static_cast<int>(Points.size()), Color);
    }
    void Fill(const TArrayGPointF& Points)
    {
        Draw.DrawPolygon(Bitmap, Points.data(), static_cast<int>(Points.size()), Color, Color);
    }
    void Line(double X1, double Y1, double X2, double Y2) { Draw.DrawLine(Bitmap, Color, X1, Y1, X2, Y2, Color, 0); }
    void Diagonals()
    {
        Line(X - kHalf, Y - kHalf, X + kHalf, Y + kHalf);
        Line(X - kHalf, Y + kHalf, X + kHalf, Y - kHalf);
    }
    void Upright()
    {
        Line(X - kHalf, Y, X + kHalf, Y);
        Line(X, Y - kHalf, X, Y + kHalf);
    }
    TArrayGPointF Circle() const
    {
        TArrayGPointF points(24);
        for (int i = 0; i < 24; ++i) {
            const double a = i * 2 * std::numbers::pi / 24;
            points[i] = {X + kHalf * std::cos(a), Y + kHalf * std::sin(a)};
        }
        return points;
    }
};

} // namespace

void TCaSnapDrawingRect::DrawMarker(TBitmap32& Bitmap, double ScreenX, double ScreenY, TColor32 Color)
{
    TMarkerPen pen(Bitmap, ScreenX, ScreenY, Color);
    pen.Outline(pen.Square());
    Caption = "端点";
}

void TCaSnapDrawingfiller::DrawMarker(TBitmap32& Bitmap, double ScreenX, double ScreenY, TColor32 Color)
{
    TMarkerPen pen(Bitmap, ScreenX, ScreenY, Color);
    pen.Fill(pen.Square());
    Caption = "中点";
}

void TCaSnapDrawingfork::DrawMarker(TBitmap32& Bitmap, double ScreenX, double ScreenY, TColor32 Color)
{
    TMarkerPen pen(Bitmap, ScreenX, ScreenY, Color);
    pen.Diagonals();
    Caption = "交点";
}

void TCaSnapDrawingRound::DrawMarker(TBitmap32& Bitmap, double ScreenX, double ScreenY, TColor32 Color)
{
    TMarkerPen pen(Bitmap, ScreenX, ScreenY, Color);
    pen.Outline(pen.Circle());
    Caption = "中心";
}

void TCaSnapDrawingRectfork::DrawMarker(TBitmap32& Bitmap, double ScreenX, double ScreenY, TColor32 Color)
{
    TMarkerPen pen(Bitmap, ScreenX, ScreenY, Color);
    pen.Outline(pen.Square());
    pen.Diagonals();
    Caption = "轴网交点";
}

void TCaSnapDrawingtrigon::DrawMarker(TBitmap32& Bitmap, double ScreenX, double ScreenY, TColor32 Color)
{
    TMarkerPen pen(Bitmap, ScreenX, ScreenY, Color);
    pen.Outline({{ScreenX, ScreenY - kHalf}, {ScreenX + kHalf, ScreenY + kHalf}, {ScreenX - kHalf, ScreenY + kHalf}});
    Caption = "边线上的点";
}

void TCaSnapDrawingCad::DrawMarker(TBitmap32& Bitmap, double ScreenX, double ScreenY, TColor32 Color)
{
    TMarkerPen pen(Bitmap, ScreenX, ScreenY, Color);
    pen.Outline(pen.Square());
    pen.Upright();
    Caption = "CAD图元";
}

void TCaSnapDrawingfork_Comp::DrawMarker(TBitmap32& Bitmap, double ScreenX, double ScreenY, TColor32 Color)
{
    TMarkerPen pen(Bitmap, ScreenX, ScreenY, Color);
    pen.Diagonals();
    pen.Outline(pen.Circle());
    Caption = "构件相交边线交点";
}

void TCaSnapDrawingfork_CompNet::DrawMarker(TBitmap32& Bitmap, double ScreenX, double ScreenY, TColor32 Color)
{
    TMarkerPen pen(Bitmap, ScreenX, ScreenY, Color);
    pen.Diagonals();
    pen.Upright();
    Caption = "构件边线与轴网的交点";
}

void TCaSnapDrawingRectfork_Insert::DrawMarker(TBitmap32& Bitmap, double ScreenX, double ScreenY, TColor32 Color)
{
    TMarkerPen pen(Bitmap, ScreenX, ScreenY, Color);
    pen.Fill(pen.Square());
    pen.Diagonals();
    Caption = "构件插入点";
}

void TCaSnapDrawingRect_Assistant::DrawMarker(TBitmap32& Bitmap, double ScreenX, double ScreenY, TColor32 Color)
{
    TMarkerPen pen(Bitmap, ScreenX, ScreenY, Color);
    pen.Outline(pen.Square());
    pen.Upright();
    pen.Diagonals();
    Caption = "辅助轴线交点";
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
