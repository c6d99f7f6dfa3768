/*
 * Builds, hit-tests and draws a dimension line between two points. AddPoint collects the points,
 * and the dimension's content property decides the label. If it is empty, GetLengthText supplies
 * the measured length and Draw writes it along the line. If it has text, a separate note shows it,
 * placed and turned when the second point arrives. The dimension owns that note until the note
 * list accepts it, and afterwards must look it up there before each use.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeDimension.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapePoint.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldSegmentTexts.h"

#include <array>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaSteelStoreShapeDimension, TCaSteelStoreShapeGraphic,
                  kvld::NewModelObject<TCaSteelStoreShapeDimension>, {})

namespace {

// A one-pixel-wide stroke from A to B, filled and outlined.
void DrawStroke(TCaBufferDraw& Draw, kvld::TBitmap32& Bitmap, kvld::TGPointF A, kvld::TGPointF B,
                kvld::TColor32 Outline, kvld::TColor32 Fill)
{
    const double length = std::hypot(B.X - A.X, B.Y - A.Y);
    if (length == 0)
        return;
    // The unit normal, which makes the quad one pixel wide on one side of the stroke: from (0, 0)
    // to (10, 0) it is (0, 1). The zero-length return above keeps the division valid.
    const kvld::TGPointF n{-(B.Y - A.Y) / length, (B.X - A.X) / length};
    const kvld::TGPointF quad[4] = {A, {A.X + n.X, A.Y + n.Y}, {B.X + n.X, B.Y + n.Y}, B};
    Draw.DrawPolygon(Bitmap, quad, 4, Outline, Fill);
}

} // namespace

// Gives the two strokes at end S of a line to O: a 40-pixel tick across the line and a 20-pixel
// slash at 45 degrees to it. For S (0, 0) and O (100, 0), u is 0 and v is -1, so the tick runs
// from (0, 20) to (0, -20) and the slash from about (-7.07, 7.07) to (7.07, -7.07). S and O must
// differ, since their distance is the divisor.
std::array<kvld::TDimensionStroke, 2> kvld::DimensionEndStrokes(TGPointF S, TGPointF O)
{
    const double length = std::hypot(S.X - O.X, S.Y - O.Y);
    const double u = (S.Y - O.Y) / length;
    const double v = (S.X - O.X) / length;
    const double k = 10 / std::numbers::sqrt2;
    return {TDimensionStroke{{S.X + 20 * u, S.Y - 20 * v}, {S.X - 20 * u, S.Y + 20 * v}},
            TDimensionStroke{{S.X + k * (u + v), S.Y - k * (v - u)}, {S.X - k * (u + v), S.Y + k * (v - u)}}};
}

TCaSteelStoreShapeDimension::TCaSteelStoreShapeDimension()
    : FOwnedNote(kvld::MakeObject<TCaSteelStoreShapeNote>()), FContentNote(FOwnedNote.get())
{
}

TCaSteelStoreShapeDimension::~TCaSteelStoreShapeDimension() = default;

kvld::TColor32 TCaSteelStoreShapeDimension::GetDimensionColor() const
{
    return kvld::ColorProperty(*GetSteelPropertyParamList(), "标注颜色");
}

std::string TCaSteelStoreShapeDimension::GetDimensionContent() const
{
    return GetSteelPropertyParamList()->GetValue("标注内容");
}

TCaSteelStoreShapeNote* TCaSteelStoreShapeDimension::GetContentNote() const
{
    if (FOwnedNote)
        return FOwnedNote.get();
    // After the handover FContentNote is a bare reference, so it is used only while the note list
    // still contains it. A note removed from the list gives null.
    return FNoteList && FNoteList->IndexOf(FContentNote) >= 0 ? FContentNote : nullptr;
}

void TCaSteelStoreShapeDimension::SetSteelPropertyParamList(TCaSteelPropertyParamList* List)
{
    // The text is looked up in the incoming list, not in the dimension's own, which takes its
    // group only afterwards.
    if (List && !List->GetValue("标注内容").empty())
        if (TCaSteelStoreShapeNote* note = GetContentNote())
            note->SetSteelPropertyParamList(List);
    TakePropertyGroup(List, "尺寸标注");
}

int TCaSteelStoreShapeDimension::AddPoint(const kvld::TClassInfo* Class, double X, double Y)
{
    TCaSteelStorePointList& points = *GetPointList();
    // Two points complete the dimension, so a further one is refused and ends the drawing state.
    if (points.GetCount() >= 2) {
        SetSteelShapeState(csNone);
        return -1;
    }
    if (points.GetCount() == 0)
        return TCaSteelStoreShapeGraphic::AddPoint(Class, X, Y);
    const TCaSteelStorePoint& first = *points.Points(0);
    // A second point exactly on the first is refused. It would also make the distance below zero,
    // and the sine is divided by it.
    if (first.GetX() == X && first.GetY() == Y)
        return -1;
    const int index = TCaSteelStoreShapeGraphic::AddPoint(Class, X, Y);
    const std::string content = GetDimensionContent();
    TCaSteelStoreShapeNote* note = GetContentNote();
    if (index < 0 || content.empty() || !note)
        return index;
    if (TCaSteelPropertyParam* text = note->GetSteelPropertyParamList()->FindParam("文本内容"))
        text->SetValue(content);
    const double x0 = first.GetX();
    const double y0 = first.GetY();
    const double distance = std::hypot(X - x0, Y - y0);
    const double sine = (y0 - Y) / distance;
    // The sign change gives the same text angle whichever end came first, when their X values
    // differ. From (0, 0) to (3, -4) the sine is 0.8; the other way it is -0.8 and is negated, so
    // both give about 0.927 radians.
    note->SetAngle(std::asin(x0 > X ? -sine : sine));
    note->AddFramePoint((x0 + X) / 2, (y0 + Y) / 2);
    if (FNoteList && FOwnedNote) {
        FOwnedNote->SetOwner(FNoteList);
        // Ownership is released only once the list has accepted the note; otherwise the dimension
        // keeps it.
        if (FNoteList->Add(FOwnedNote.get()) >= 0)
            FOwnedNote.release();
    }
    return index;
}

bool TCaSteelStoreShapeDimension::GetLengthText(std::string& Text, kvld::TGPointF& From, kvld::TGPointF& To) const
{
    const TCaSteelStorePointList& points = *GetPointList();
    if (points.GetCount() != 2 || !GetDimensionContent().empty())
        return false;
    const kvld::TGPointF p0{points.Points(0)->GetX(), points.Points(0)->GetY()};
    const kvld::TGPointF p1{points.Points(1)->GetX(), points.Points(1)->GetY()};
    // Ordering the ends by X makes the text run from left to right. Points (30, 0) and (0, 40)
    // give From (0, 40), To (30, 0) and a length of 50 in figure units. With equal X the stored
    // order stays.
    const bool firstLeft = p0.X <= p1.X;
    From = firstLeft ? p0 : p1;
    To = firstLeft ? p1 : p0;
    Text = kvld::FloatToStr(std::hypot(p1.X - p0.X, p1.Y - p0.Y));
    return true;
}

TCaPointHitState TCaSteelStoreShapeDimension::HitTest(double X, double Y, double Scale)
{
    TCaPointHitState state = phNone;
    TCaSteelStorePointList& points = *GetPointList();
    // End points can be hit only while the dimension is selected, and the test itself toggles the
    // selection of the point it finds. They take precedence over the line.
    if (GetSelected() && points.SelectPointAt(X, Y, static_cast<float>(Scale))) {
        state = phPoint;
    } else if (points.GetCount() >= 2) {
        const GPointF a{points.Points(0)->GetX(), points.Points(0)->GetY()};
        const GPointF b{points.Points(1)->GetX(), points.Points(1)->GetY()};
        GPointF nearest;
        // A reach of 12 pixels turned into figure units: at a scale of 2 it is 6 units.
        if (GetPointSegmentDistance({X, Y}, {a, b}, nearest) <= 12 / Scale)
            state = phShape;
    }
    SetPointHitState(state);
    return state;
}

void TCaSteelStoreShapeDimension::Draw(kvld::TBitmap32& Bitmap, bool, const kvld::TViewTransform& View)
{
    const TCaSteelStorePointList& points = *GetPointList();
    const int count = points.GetCount();
    if (count == 0 || count > 2)
        return;
    const kvld::TColor32 color = GetDimensionColor();
    // Keeps the red, green and blue and sets the alpha to 200 of 255, so 0xFF336699 becomes
    // 0xC8336699.
    const kvld::TColor32 fill = (color & 0x00FFFFFF) | 0xC8000000;
    TCaBufferDraw draw;
    draw.SetCheckVisible(true);
    draw.SetCheckOverflow(true);
    const auto screen = [&](const TCaSteelStorePoint& P) {
        return kvld::TGPointF{kvld::WorldToScreenX(P.GetX(), View), kvld::WorldToScreenY(P.GetY(), View)};
    };
    if (count == 1) {
        // With one point there is only a preview line to the mouse point, shown while drawing is
        // in progress.
        if (GetSteelShapeState() != csDrawing)
            return;
        const kvld::TGPointF from = screen(*points.Points(0));
        const kvld::TGPointF to = screen(*GetMousePoint());
        draw.DrawLine(Bitmap, 0xFFFF0000, from.X, from.Y, to.X, to.Y, 0xFFFF0000, 0);
        return;
    }
    const TCaSteelStorePoint& p0 = *points.Points(0);
    const TCaSteelStorePoint& p1 = *points.Points(1);
    if (p0.GetX() == p1.GetX() && p0.GetY() == p1.GetY())
        return;
    const kvld::TGPointF s1 = screen(p0);
    const kvld::TGPointF s2 = screen(p1);
    draw.DrawLine(Bitmap, color, s1.X, s1.Y, s2.X, s2.Y, fill, 2);
    // Different points can still fall on the same screen position when zoomed far out, and
    // DimensionEndStrokes would then divide by zero.
    if (s1 == s2)
        return;
    // The ticks at both ends, then the slashes.
    const std::array<kvld::TDimensionStroke, 2> first = kvld::DimensionEndStrokes(s1, s2);
    const std::array<kvld::TDimensionStroke, 2> second = kvld::DimensionEndStrokes(s2, s1);
    for (std::size_t i = 0; i < first.size(); ++i) {
        DrawStroke(draw, Bitmap, first[i].A, first[i].B, color, fill);
        DrawStroke(draw, Bitmap, second[i].A, second[i].B, color, fill);
    }
    kvld::TGPointF from, to;
    std::string text;
    // Fails when the dimension has its own content, so the measured length is not drawn as well as
    // the note.
    if (GetLengthText(text, from, to)) {
        const kvld::TTextFont font{FFontName.str(), FTextHeight, 255};
        kvld::DrawTextAlongSegment(Bitmap, from, to, View.OriginX, View.OriginY, View.OffsetX, View.OffsetY,
                                   View.Scale, text, font, 2, 0, 5);
    }
    if (GetSelected())
        DrawPointMarks(Bitmap, View);
}
