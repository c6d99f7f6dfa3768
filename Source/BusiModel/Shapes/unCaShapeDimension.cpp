/*
 * Draws a line between two points of a sheet that either measures a distance or sets the sheet's
 * scale from a known length. A quota length of 0 means measuring; another value makes the second
 * AddPoint call run ApplyScale. Between the two clicks the draw state is 1 and the record point
 * stands for the missing end, which feeds the hint text and the rubber line. Model coordinates
 * change with the sheet's scales and image coordinates do not, so the scale is worked out from
 * image distances, while the shown text gives the model distance.
 */
#include "BusiModel/Shapes/unCaShapeDimension.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/kvldPolylineGraphic.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldGroupedNumber.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaShapeDimension, TCaShapeGraphic, nullptr, {})


TCaShapeDimension::TCaShapeDimension(TCaShapeData* Data) : TCaShapeGraphic(Data) { SetColor(kvld::kDefaultShapeColor); }

// The extent along one axis in scaled coordinates, without sign and rounded to the project's
// length digits. It reads the first two points.
double TCaShapeDimension::ScaledSpan(bool Vertical)
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return 0;
    TCaPoint* a = points->GetPoint(0);
    TCaPoint* b = points->GetPoint(1);
    const double span = Vertical ? a->GetScaledY() - b->GetScaledY() : a->GetScaledX() - b->GetScaledX();
    return RoundToDigit(std::abs(span), static_cast<std::int8_t>(GetLengthDigits()));
}

double TCaShapeDimension::GetAngle()
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return 0;
    const TCaPoint* a = points->GetPoint(0);
    const TCaPoint* b = points->GetPoint(1);
    return RoundToDigit(GetLineAngleDegrees(a->GetX(), a->GetY(), b->GetX(), b->GetY()), -2);
}

std::string TCaShapeDimension::GetPitch()
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return "无穷大";
    const TCaPoint* a = points->GetPoint(0);
    const TCaPoint* b = points->GetPoint(1);
    // Guards the division below and gives the text for an infinite pitch, also when both points
    // coincide. Otherwise the sign is dropped: from (0, 0) to (4, -3) the pitch is 0.75.
    if (a->GetX() == b->GetX())
        return "无穷大";
    return kvld::FloatToStr(RoundToDigit(std::abs((a->GetY() - b->GetY()) / (a->GetX() - b->GetX())), -2));
}

// Stores the settings without touching the sheet; they take effect when the second point is
// placed.
void TCaShapeDimension::SetScaleParams(std::string_view Units, bool AutoDelete, bool ApplyAll, double QuotaLength)
{
    FQuotaLength = QuotaLength;
    FScaleUnits = Units;
    SetAutoDeleted(AutoDelete);
    FApplyAllPages = ApplyAll;
}

std::string TCaShapeDimension::GetPromptText()
{
    const bool second = GetPointCount() == 1;
    // One point present means the next click finishes the line. The two pairs of prompts differ in
    // naming a ruler or a scale.
    if (FQuotaLength == 0)
        return second ? "选择第二点完成画标尺" : "单击开始画标尺";
    return second ? "选择第二点完成画比例尺" : "单击开始画比例尺";
}

std::string TCaShapeDimension::GetHintText()
{
    // 0 stands for no length to show and gives an empty hint.
    const double length = GetRubberLength();
    return length != 0 ? kvld::FormatGrouped(length) + GetLengthUnitCaption() : std::string();
}

int TCaShapeDimension::AddPoint(const kvld::TClassInfo* PointClass, double X, double Y)
{
    if (!GetBluePrint())
        return -1;
    TCaPointList* points = GetPointList();
    const int count = points ? points->GetCount() : 0;
    int index = -1;
    if (count == 0) {
        index = TCaShapeGraphic::AddPoint(PointClass, X, Y);
    } else if (count == 1) {
        const TCaPoint* first = points->GetFirst();
        // A second click exactly on the first is refused, as a line without length has no
        // direction and gives no scale. The drawing goes on with one point.
        if (first->GetX() == X && first->GetY() == Y)
            return -1;
        index = TCaShapeGraphic::AddPoint(PointClass, X, Y);
        // Must follow the insertion, because ApplyScale does nothing unless there are exactly two
        // points.
        ApplyScale();
        if (GetAutoDeleted())
            SetVisible(false);
    }
    // Ends the drawing once the line is complete. A further click adds no point and returns -1,
    // but comes through here as well.
    if (GetPointCount() > 1)
        SetDrawState(0);
    return index;
}

double TCaShapeDimension::GetImageDistance()
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() != 2)
        return 0;
    const TCaPoint* a = points->GetPoint(0);
    const TCaPoint* b = points->GetPoint(1);
    // Measured on the image, so the result does not depend on the scale about to be replaced.
    const GPointF ia = ModelToImagePoint(a->GetX(), a->GetY());
    const GPointF ib = ModelToImagePoint(b->GetX(), b->GetY());
    return std::hypot(ib.X - ia.X, ib.Y - ia.Y);
}

bool TCaShapeDimension::IsSheetWithoutShapes(ICaBluePrint* Sheet) { return Sheet && Sheet->GetDigitizerShapeCount() < 1; }

void TCaShapeDimension::ApplyScale()
{
    TCaPointList* points = GetPointList();
    ICaBluePrint* sheet = GetBluePrint();
    const double d = GetImageDistance();
    if (FQuotaLength == 0 || !points || points->GetCount() != 2 || d == 0 || !sheet)
        return;
    TCaPoint* a = points->GetPoint(0);
    TCaPoint* b = points->GetPoint(1);
    // Taking the present scale out of dy makes it comparable with the image distance d; s is then
    // the sine of the line's slope.
    const double dy = (b->GetY() - a->GetY()) / sheet->GetVertScale();
    const double s = dy / d;
    const double half = std::numbers::sqrt2 / 2;
    // Steeper than 45 degrees sets the vertical scale, flatter the horizontal one. On the border,
    // s of plus half counts as vertical and minus half as horizontal.
    const bool vertical = s < -half || s >= half;
    if (vertical) {
        if (dy == 0)
            return;
        // With dy 40, d 50 and a quota length of 1000, s is 0.8 and the scale 1000 * 0.8 / 40 =
        // 20, the same as 1000 / 50. The sign of dy cancels out.
        FNewVertScale = FQuotaLength * s / dy;
    } else {
        const double dx = (b->GetX() - a->GetX()) / sheet->GetHorzScale();
        if (dx == 0)
            return;
        FNewHorzScale = FQuotaLength * (dx / d) / dx;
    }
    // The points are turned into image coordinates while the old scale still holds and back into
    // model coordinates after the change. So the line keeps its place on the picture and gets new
    // model coordinates; converting after the change would move it.
    for (TCaPoint* p : {a, b})
        p->SetXY(sheet->ModelToImageX(p->GetX()), sheet->ModelToImageY(p->GetY()));
    const auto setScale = [&](ICaBluePrint& Target) {
        if (vertical)
            Target.SetVertScale(FNewVertScale);
        else
            Target.SetHorzScale(FNewHorzScale);
    };
    if (FApplyAllPages) {
        auto* item = dynamic_cast<TCaBaseItem*>(sheet);
        // The other sheets are reached through the list that owns this one. Without such a list no
        // scale is changed.
        if (auto* sheets = dynamic_cast<IList*>(item ? item->GetOwner() : nullptr))
            for (int i = 0; i < sheets->GetCount(); ++i) {
                auto* other = dynamic_cast<ICaBluePrint*>(sheets->GetItem(i));
                // A sheet that already holds plan shapes keeps its scale, and this holds for the
                // sheet of the line too.
                if (other && IsSheetWithoutShapes(other))
                    setScale(*other);
            }
    } else {
        setScale(*sheet);
    }
    for (TCaPoint* p : {a, b})
        p->SetXY(sheet->ImageToModelX(p->GetX()), sheet->ImageToModelY(p->GetY()));
}

bool TCaShapeDimension::IsNearLine(double X, double Y, double Scale) { return kvld::IsNearPolyline(*this, X, Y, Scale); }

std::uint8_t TCaShapeDimension::HitTestVertex(double X, double Y, double Scale)
{
    std::uint8_t kind = 0;
    try {
        TCaPointList* points = GetPointList();
        // Vertices can be hit just on a selected line. A miss there falls through to the test of
        // the line, which gives 2.
        if (GetSelected() && points &&
            points->SelectPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
            kind = 1;
        else if (IsNearLine(X, Y, Scale))
            kind = 2;
    } catch (const std::exception&) {
        // A failing test counts as a miss, and the stored hit kind is reset with it.
        kind = 0;
    }
    SetHitKind(kind);
    return kind;
}

std::uint8_t TCaShapeDimension::HitTestEdge(double X, double Y, double Scale)
{
    std::uint8_t kind = 0;
    try {
        GPointF at{X, Y};
        // The segment test is for a selected line; the nearness test applies either way. Both
        // answer 3, which tells an edge hit from the 1 and 2 of HitTestVertex.
        if ((GetSelected() && GetSegmentIndexAt(at, Scale) >= 0) || IsNearLine(X, Y, Scale))
            kind = 3;
    } catch (const std::exception&) {
        kind = 0;
    }
    SetHitKind(kind);
    return kind;
}

double TCaShapeDimension::GetPerimeter()
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return 0;
    double sum = 0;
    // Each segment is rounded before it is added. With two decimals, two segments of 1.004 give
    // 2.00 and not 2.01.
    for (int i = 1; i < points->GetCount(); ++i)
        sum += RoundToDigit(points->GetPoint(i - 1)->GetScaledDistance(points->GetPoint(i)),
                            static_cast<std::int8_t>(GetLengthDigits()));
    return sum;
}

double TCaShapeDimension::GetRubberLength()
{
    TCaPointList* points = GetPointList();
    TCaRecordPoint* record = GetRecordPoint();
    // A length is offered during measuring only: while a scale is being set, the model distance
    // still rests on the old scale.
    if (!points || points->GetCount() < 1 || GetDrawState() != 1 || !record || FQuotaLength != 0)
        return 0;
    return points->GetLast()->GetDistance(record);
}

void TCaShapeDimension::DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    const int count = points ? points->GetCount() : 0;
    if (!FVisible || count < 1 || count > 2 || !GetBluePrint())
        return;
    const GPointF a = ModelToScreen(points->GetPoint(0)->GetX(), points->GetPoint(0)->GetY(), View);
    // With one point there is just the rubber line to the record point, and neither ticks, text
    // nor grips.
    if (count == 1) {
        TCaRecordPoint* record = GetRecordPoint();
        if (GetDrawState() == 1 && record) {
            const GPointF b = ModelToScreen(record->GetX(), record->GetY(), View);
            Canvas.DrawLine(kvld::kOpaqueRed, a.X, a.Y, b.X, b.Y, kvld::kOpaqueRed, 0);
        }
        return;
    }
    const GPointF b = ModelToScreen(points->GetPoint(1)->GetX(), points->GetPoint(1)->GetY(), View);
    // Ends that fall on the same screen point would make the length below 0, by which the
    // direction is divided.
    if (a == b)
        return;
    const kvld::TColor32 color = GetColor();
    const kvld::TColor32 fill = kvld::WithAlpha(color, 0xC8);
    Canvas.DrawLine(color, a.X, a.Y, b.X, b.Y, fill, 2);
    // Each end in turn is p, with u pointing outward from the line. For a line from (0, 0) to
    // (100, 0), the end at 100 gets e1 (100, -8), e2 (100, 8) and n (1, 0): a cross tick 16 long
    // and 1 thick, on the outer side.
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, a}}) {
        const double length = std::hypot(p.X - q.X, p.Y - q.Y);
        const GPointF u{(p.X - q.X) / length, (p.Y - q.Y) / length};
        const GPointF e1{p.X + 8 * u.Y, p.Y - 8 * u.X}, e2{p.X - 8 * u.Y, p.Y + 8 * u.X};
        const double tick = std::hypot(e1.X - e2.X, e1.Y - e2.Y);
        if (tick == 0)
            continue;
        const GPointF n{-(e1.Y - e2.Y) / tick, (e1.X - e2.X) / tick};
        Canvas.DrawPolygon({{e1.X, e1.Y}, {e1.X + n.X, e1.Y + n.Y}, {e2.X + n.X, e2.Y + n.Y}, {e2.X, e2.Y}}, color,
                           fill);
    }
    DrawDistanceText(Canvas, View);
    if (GetSelected() && !Plain)
        DrawGrips(Canvas, View);
}

void TCaShapeDimension::DrawDistanceText(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return;
    const TCaPoint* a = points->GetPoint(0);
    const TCaPoint* b = points->GetPoint(1);
    // The text is the model distance, while its place along the line comes from the image
    // coordinates turned into screen ones.
    const std::string text =
        kvld::FloatToStr(RoundToDigit(GetDistanceXY(a->GetX(), a->GetY(), b->GetX(), b->GetY()), -2)) + " mm";
    const GPointF ia = ModelToImagePoint(a->GetX(), a->GetY());
    const GPointF ib = ModelToImagePoint(b->GetX(), b->GetY());
    Canvas.DrawTextAlongSegment(kvld::WorldToScreenX(ia.X, View), kvld::WorldToScreenY(ia.Y, View),
                                kvld::WorldToScreenX(ib.X, View), kvld::WorldToScreenY(ib.Y, View), 5, 0, 2,
                                {GetFontName(), FTextHeight, FFontColor}, text);
}

int TCaShapeDimension::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<ShapeGraphic";
    try {
        // The class name is stored as the graphic's type. The quota length, units and page option
        // are not written, and ReadAttributes leaves them alone.
        AppendAttr(head, "GraphicType", ClassInfo().FName);
        AppendAttr(head, "DGC", kvld::IntToStr(static_cast<long long>(GetColor())));
        AppendAttr(head, "FN", FFontName.view());
        AppendAttr(head, "TH", kvld::IntToStr(FTextHeight));
        AppendAttr(head, "FC", kvld::IntToStr(static_cast<long long>(FFontColor)));
        WriteText(Stream, head + ">");
    } catch (...) {
        WriteText(Stream, "</ShapeGraphic>");
        throw;
    }
    WriteText(Stream, "</ShapeGraphic>");
    return 0;
}

void TCaShapeDimension::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    std::int64_t color = 0;
    // Read as 64 bits and then narrowed, since an opaque colour such as 0xFF000000 is written as
    // 4278190080, more than a signed 32-bit number holds. A missing or unreadable value gives
    // opaque black.
    SetColor(Attributes.TryGetValue("DGC", value) && kvld::TryStrToInt64(value, color)
                 ? static_cast<kvld::TColor32>(static_cast<std::uint64_t>(color))
                 : kvld::kOpaqueBlack);
    FFontName = Attributes.TryGetValue("FN", value) ? std::string_view(value) : std::string_view("宋体");
    std::int32_t number = 0;
    // Each attribute falls back on its own, so a bad height leaves the font name and colour as
    // read.
    FTextHeight = Attributes.TryGetValue("TH", value) && kvld::TryStrToInt(value, number) ? number : 12;
    // In the $00BBGGRR order of platform colours the fallback 255 is pure red.
    FFontColor = Attributes.TryGetValue("FC", value) && kvld::TryStrToInt(value, number) ? static_cast<kvld::TColor>(number) : 255;
}
