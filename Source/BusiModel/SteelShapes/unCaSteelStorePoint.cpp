/*
 * Holds the points of a bar sketch and works out the arcs that run through them. An arc is not
 * stored as a curve: GetArcParams derives the circle through the previous point, the point itself
 * and the next one, and kvld::ExpandArc turns that into intermediate points. SetNeighbours must
 * therefore have been called first; without both neighbours an arc point counts as a plain one.
 * Both classes share one writer, to which the digit point adds its arc settings through
 * AppendPointAttributes.
 */
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaSteelStorePoint, TCaPersistentBaseItem, kvld::NewModelObject<TCaSteelStorePoint>, {})
KVLD_DEFINE_CLASS(TCaSteelStoreDigitPoint, TCaSteelStorePoint, kvld::NewModelObject<TCaSteelStoreDigitPoint>, {})

void TCaSteelStorePoint::SetX(double Value)
{
    if (FX != Value)
        FX = Value;
}

void TCaSteelStorePoint::SetY(double Value)
{
    if (FY != Value)
        FY = Value;
}

void TCaSteelStorePoint::MoveBy(double DX, double DY)
{
    FX += DX;
    FY += DY;
}

void TCaSteelStorePoint::Offset(double DX, double DY)
{
    FX += DX;
    FY += DY;
}

// The hit area is a square, edges included, whose size on screen stays the same at any zoom: a
// NodeSize of 6 at scale 2 reaches 3 units to each side. AScale must be above 0; with a negative
// one nothing is hit.
bool TCaSteelStorePoint::HitTest(double AX, double AY, float AScale) const
{
    const double tolerance = kvld::ShapeDrawSettings().NodeSize / static_cast<double>(AScale);
    return FX - tolerance <= AX && AX <= FX + tolerance && FY - tolerance <= AY && AY <= FY + tolerance;
}

void TCaSteelStorePoint::RotateAndOffset(double CX, double CY, double Angle, double DX, double DY)
{
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    // Both old coordinates are kept because SetX overwrites FX before Y is worked out. Turning (1,
    // 0) by pi/2 about the origin with an offset of (2, 0) gives (2, 1); using the new X for Y
    // would give (2, 2).
    const double x = FX;
    const double y = FY;
    SetX(CX + c * (x - CX) - s * (y - CY) + DX);
    SetY(CY + c * (y - CY) + s * (x - CX) + DY);
}

int TCaSteelStorePoint::IndexInOwner() const
{
    auto* list = dynamic_cast<IList*>(GetOwner());
    // The cast is there only because IndexOf takes a non-const pointer. A point whose owner is
    // missing or is no list gets -1.
    return list ? list->IndexOf(const_cast<TCaSteelStorePoint*>(this)) : -1;
}

bool TCaSteelStorePoint::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaSteelStorePoint*>(Other);
    // Exact comparison without tolerance, so points that differ only by rounding are not equal.
    return other && other->GetX() == GetX() && other->GetY() == GetY();
}

void TCaSteelStorePoint::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelStorePoint*>(Source);
    if (!source || source == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    SetX(source->GetX());
    SetY(source->GetY());
}

int TCaSteelStorePoint::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SteelPoint";
    // The actual class name is written, which tells a digit point from a plain one although both
    // use the same tag.
    AppendAttr(text, "PointType", ClassInfo().FName);
    AppendAttr(text, "X", XmlFloatToStr(FX));
    AppendAttr(text, "Y", XmlFloatToStr(FY));
    AppendPointAttributes(text);
    WriteText(Stream, text + "></SteelPoint>");
    return 0;
}

void TCaSteelStorePoint::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // A conversion error leaves this method and reaches the caller, while the digit point's
    // version catches it.
    SetX(kvld::StrToFloat(Attributes.GetValueFromName("X")));
    SetY(kvld::StrToFloat(Attributes.GetValueFromName("Y")));
}

int TCaSteelStorePoint::EndElement(std::string_view Name, int& Action)
{
    // The end of the whole list also ends the point's turn as handler.
    if (kvld::SameText(Name, "SteelPoint") || kvld::SameText(Name, "SteelPointList"))
        Action = saxActionPop;
    return saxContinue;
}

std::vector<kvld::TGPointF> kvld::ExpandArc(const TCaSteelArcParams& Params)
{
    std::vector<TGPointF> arc;
    // The sign gives the direction of travel. As Y is subtracted below, a positive step from angle
    // 0 heads for smaller Y: centre (0, 0), radius 10 and a step of pi/2 give (0, -10).
    const double step = Params.ChordAngle < std::numbers::pi ? -Params.Step : Params.Step;
    double angle = Params.StartAngle;
    // Params should come from a GetArcParams call that returned true; a negative Count would turn
    // into a huge size here.
    arc.reserve(static_cast<std::size_t>(Params.Count));
    for (int i = 0; i < Params.Count; ++i) {
        // Stepping before the point is stored leaves out the start, which is the previous point
        // itself.
        angle += step;
        arc.push_back({static_cast<float>(Params.CenterX + Params.Radius * std::cos(angle)),
                       static_cast<float>(Params.CenterY - Params.Radius * std::sin(angle))});
    }
    return arc;
}

// ---- TCaSteelStoreDigitPoint -------------------------------------------------------------

void TCaSteelStoreDigitPoint::SetDegreesPerPoint(double Value)
{
    if (FDegreesPerPoint != Value)
        FDegreesPerPoint = Value;
}

void TCaSteelStoreDigitPoint::SetSegmentNumber(int Value)
{
    // Two is the minimum because n segments have n - 1 points between the ends, and one segment
    // would leave none. 1, 0 and -3 all become 2.
    if (FSegmentNumber != Value)
        FSegmentNumber = Value < 2 ? 2 : Value;
}

// Only pointers are kept, and Assign does not copy them, so they have to be set again when points
// are added, removed or copied.
void TCaSteelStoreDigitPoint::SetNeighbours(TCaSteelStoreDigitPoint* Prev, TCaSteelStoreDigitPoint* Next)
{
    FPrevPoint = Prev;
    FNextPoint = Next;
}

bool TCaSteelStoreDigitPoint::GetArcParams(TCaSteelArcParams& Params) const
{
    if (!FIsArcPoint || !FPrevPoint || !FNextPoint)
        return false;
    const double ax = FPrevPoint->GetX();
    const double ay = FPrevPoint->GetY();
    const double bx = FNextPoint->GetX();
    const double by = FNextPoint->GetY();
    const double px = GetX();
    const double py = GetY();
    double cx = 0;
    double cy = 0;
    // Three points in a line have no circumcentre, so the point is then treated as having no arc.
    if (!GetCircumcenter(ax, ay, px, py, bx, by, cx, cy))
        return false;
    constexpr double kFullTurn = 2 * std::numbers::pi;
    const double sweep = GetVectorsAngle(ax - cx, ay - cy, bx - cx, by - cy);
    Params.CenterX = cx;
    Params.CenterY = cy;
    Params.Radius = std::hypot(ax - cx, ay - cy);
    Params.StartAngle = GetVectorsAngle(1, 0, ax - cx, ay - cy);
    Params.ChordAngle = GetVectorsAngle(ax - px, ay - py, bx - px, by - py);
    const bool shortSide = Params.ChordAngle < std::numbers::pi;
    // Two arcs join the neighbours, and the angle at the point selects the one to follow. With a
    // sweep of 3*pi/2 and a chord angle below pi, the span is pi/2; three segments then give a
    // step of pi/6 and 2 points.
    const double span = shortSide ? kFullTurn - sweep : sweep;
    if (FArcStyle == paSegment) {
        Params.Step = span / GetSegmentNumber();
        // Written as a negation so that NaN is turned away as well as zero and negative steps.
        if (!(Params.Step > 0))
            return false;
        Params.Count = GetSegmentNumber() - 1;
    } else {
        Params.Step = FDegreesPerPoint * std::numbers::pi / 180;
        if (!(Params.Step > 0))
            return false;
        // Rounded down, so the last piece may be shorter: a span of 90 degrees at 20 per point
        // gives 4 points, the last one 10 degrees before the end.
        const double count = std::trunc(span / Params.Step);
        // Tested before the cast, since converting a value that does not fit an int is undefined,
        // and it also limits the memory ExpandArc reserves.
        if (!std::isfinite(count) || count > 1e6)
            return false;
        Params.Count = static_cast<int>(count);
    }
    // A step wider than the span gives a count of 0, and the point then stays a plain corner.
    return Params.Count != 0 && std::isfinite(Params.Radius) && std::isfinite(Params.Step);
}

int TCaSteelStoreDigitPoint::GetArcPointCount() const
{
    TCaSteelArcParams params;
    // Without an arc the point stands for itself, hence 1.
    return GetArcParams(params) ? params.Count : 1;
}

void TCaSteelStoreDigitPoint::Assign(TObject* Source)
{
    // A plain point as source still passes on its coordinates here; the arc settings below then
    // stay as they were.
    TCaSteelStorePoint::Assign(Source);
    auto* source = dynamic_cast<TCaSteelStoreDigitPoint*>(Source);
    if (!source || source == this)
        return;
    FIsArcPoint = source->FIsArcPoint;
    FDegreesPerPoint = source->FDegreesPerPoint;
    FSegmentNumber = source->GetSegmentNumber();
    FArcStyle = source->FArcStyle;
}

void TCaSteelStoreDigitPoint::AppendPointAttributes(std::string& Text)
{
    AppendAttr(Text, "ARC", XmlBoolToStr(FIsArcPoint));
    AppendAttr(Text, "DPP", XmlFloatToStr(FDegreesPerPoint));
    AppendAttr(Text, "SN", XmlIntToStr(FSegmentNumber));
    AppendAttr(Text, "PAS", XmlIntToStr(FArcStyle));
}

void TCaSteelStoreDigitPoint::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // One guarded block: what is read before a failing attribute stays.
    try {
        // The order decides what survives an error: if "DPP" cannot be converted, X, Y and the arc
        // flag come from the file, while the degrees, segment number and style keep their earlier
        // values.
        SetX(kvld::StrToFloat(Attributes.GetValueFromName("X")));
        SetY(kvld::StrToFloat(Attributes.GetValueFromName("Y")));
        FIsArcPoint = XmlStrToBool(Attributes.GetValueFromName("ARC"));
        FDegreesPerPoint = kvld::StrToFloat(Attributes.GetValueFromName("DPP"));
        FSegmentNumber = kvld::StrToInt(Attributes.GetValueFromName("SN"));
        const int style = kvld::StrToInt(Attributes.GetValueFromName("PAS"));
        // A number that is not paDegrees falls back to paSegment, so the field never holds an
        // unknown style.
        FArcStyle = style == paDegrees ? paDegrees : paSegment;
    } catch (const kvld::Exception&) {
    }
}
