/*
 * Lays out a net of concentric arcs crossed by rays from one centre, the insert point.
 * FLeftAxisList holds the arcs, whose positions are radii, and FDownAxisList the rays, whose
 * positions are angles in degrees, turned by the net's FRotateAngle. Layout, crossings and outline
 * are computed from these two lists. Measuring to a ray takes two calls in order: MatchesAxisAngle
 * remembers a ray in FMatchedRadialAxis, and GetNearestAxisDistance then measures to it.
 */
#include "BusiModel/AxisNet/unCaArcAxisNet.h"

#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaArcLineAxis, TCaBaseAxis, kvld::NewModelObject<TCaArcLineAxis>, {})
KVLD_DEFINE_CLASS(TCaArcAxisNet, TCaBaseAxisNet, kvld::NewModelObject<TCaArcAxisNet>, {})

namespace {

// Close to the largest double, so that any ordinary distance compares as nearer.
constexpr double kNoDistance = 1.7e308;

// The point at Degrees on the circle of Radius around C, sines and cosines
// near 0 snapped.
GPointF OnCircle(const GPointF& C, double Radius, double Degrees)
{
    double s = 0;
    double c = 0;
    GetSinCos(Degrees * std::numbers::pi / 180, s, c);
    // Y grows downwards, so the sine is subtracted and angles run counter-clockwise on the screen:
    // radius 1000 at 90 degrees around (0, 0) gives (0, -1000).
    return {C.X + Radius * c, C.Y - Radius * s};
}

} // namespace

// ---- Arc axis ------------------------------------------------------------------

void TCaArcLineAxis::Assign(TObject* Source)
{
    // A null source or one of another class leaves the axis unchanged.
    if (dynamic_cast<TCaArcLineAxis*>(Source))
        TCaBaseAxis::Assign(Source);
}

// The insert point is the circle's centre. With centre (0, 0), radius 3000, rotation 0 and a total
// angle of 90, the arc runs from (3000, 0) to (0, -3000). Without an owning arc net the total is
// 0, and both ends fall on the same point.
void TCaArcLineAxis::LayoutAt(TCaAxisPoint& InsertPoint, const TCaAxisNetRect&, double, double RotateAngle, double,
                              double)
{
    auto* net = kvld::FindOwnerIntf<ICaArcAxisNetIntf>(GetOwner());
    const double total = net ? net->GetTotalAngle() : 0;
    const double r = GetRadius();
    const GPointF c = InsertPoint.GetGPointF();
    const GPointF b = OnCircle(c, r, RotateAngle);
    const GPointF e = OnCircle(c, r, RotateAngle + total);
    FBeginPoint.SetXY(b.X, b.Y);
    FEndPoint.SetXY(e.X, e.Y);
    const double l = GetAxisMarkDistance();
    const double radians = RotateAngle * std::numbers::pi / 180;
    const double s = std::sin(radians);
    const double co = std::cos(radians);
    // The number points lie on the tangent at the arc's beginning, leading away from the arc. With
    // rotation 0 and a mark distance of 100 they are 0, 200, 300 and 350 below the begin point.
    // kCount must not exceed the four factors.
    const double factors[4] = {0, 2, 3, 3.5};
    for (int i = 0; i < TCaAxisNoPointList::kCount; ++i)
        FNoPoints.GetPoint(i)->SetXY(b.X + factors[i] * l * s, b.Y + factors[i] * l * co);
}

int TCaArcLineAxis::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<Axis";
    AppendCommonAttrs(text);
    text += "></Axis>";
    WriteText(Stream, text);
    return 0;
}

int TCaArcLineAxis::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    // An empty Name brings the axis's own attributes; named children are passed over.
    if (Name.empty())
        ReadCommonAttrs(Attributes, false);
    return saxContinue;
}

// ---- Arc net -------------------------------------------------------------------

void TCaArcAxisNet::SetOwner(TObject* Owner)
{
    TCaBaseAxisNet::SetOwner(Owner);
    LayoutAxes();
}

int TCaArcAxisNet::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<AxisNet";
    AppendNetAttrs(text, nullptr);
    text += '>';
    WriteText(Stream, text);
    WriteLists(Stream, {&FLeftAxisList, &FDownAxisList});
    WriteText(Stream, "</AxisNet>");
    return 0;
}

int TCaArcAxisNet::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty())
        ReadNetAttrs(Attributes);
    else
        StartListChild(Name, Attributes, Child, {&FLeftAxisList, &FDownAxisList});
    return saxContinue;
}

int TCaArcAxisNet::EndElement(std::string_view Name, int& Action)
{
    // Only the net's own closing tag pops it and reports the change, by which time its lists have
    // been read.
    if (kvld::SameText(Name, "AxisNet")) {
        Action = saxActionPop;
        Changed();
    }
    return saxContinue;
}

void TCaArcAxisNet::AddRadialAxis() { FDownAxisList.AddFirstAxis(TCaRadialLineAxis::StaticClassInfo().FName); }

void TCaArcAxisNet::AddArcAxis() { FLeftAxisList.AddFirstAxis(TCaArcLineAxis::StaticClassInfo().FName); }

// Arcs without rays, or rays without arcs, do not count as a net with axes.
bool TCaArcAxisNet::HasAxes() { return FLeftAxisList.GetCount() > 0 && FDownAxisList.GetCount() > 0; }

void TCaArcAxisNet::LayoutAxes()
{
    TCaAxisPoint& centre = GetInsertPointObject();
    // Only fills the parameter: an arc axis ignores the rectangle and places itself by centre,
    // radius and rotation.
    const TCaAxisNetRect none;
    for (TCaAxisList* list : {&FLeftAxisList, &FDownAxisList})
        list->LayoutAxes(centre, none, 90, FRotateAngle, 0, 0);
}

void TCaArcAxisNet::BuildIntersections()
{
    FIntersections.Clear();
    const GPointF c = GetInsertPointObject().GetGPointF();
    FIntersections.AddPoint(0, 0, c.X, c.Y);
    // Starts at 1, so the first arc gets no crossings of its own; the centre is entered once
    // instead. Four arcs and five rays give 1 + 3 * 5 = 16 points.
    for (int i = 1; i < FLeftAxisList.GetCount(); ++i) {
        TCaBaseAxis* arc = FLeftAxisList.AxisAt(i);
        if (!arc)
            continue;
        const double r = arc->GetPosition();
        for (int k = 0; k < FDownAxisList.GetCount(); ++k) {
            TCaBaseAxis* ray = FDownAxisList.AxisAt(k);
            if (!ray)
                continue;
            // A ray at 30 in a net turned by 15 gives 45 degrees; on an arc of radius 6000 the
            // crossing lies about 4243 right of the centre and 4243 above it.
            const double a = ray->GetPosition() + FRotateAngle;
            const GPointF p = OnCircle(c, r, a);
            FIntersections.AddPoint(1, a, p.X, p.Y, {arc, ray});
        }
    }
}

void TCaArcAxisNet::GetOutline(TCaAxisNetRect& Rect)
{
    const GPointF c = GetInsertPointObject().GetGPointF();
    // Starting from the centre keeps it inside the outline; a net without rays gives a rectangle
    // of no size there.
    double left = c.X;
    double right = c.X;
    double top = c.Y;
    double bottom = c.Y;
    for (int i = 0; i < FDownAxisList.GetCount(); ++i)
        if (TCaBaseAxis* ray = FDownAxisList.AxisAt(i)) {
            const GPointF e = ray->GetEndPoint()->GetGPointF();
            left = std::min(left, e.X);
            right = std::max(right, e.X);
            top = std::min(top, e.Y);
            bottom = std::max(bottom, e.Y);
        }
    Rect = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right), static_cast<float>(bottom)};
}

int TCaArcAxisNet::MatchesAxisAngle(double Angle)
{
    // Cleared first, so that a failed search does not leave the ray of an earlier one. The pointer
    // does not own the axis.
    FMatchedRadialAxis = nullptr;
    auto round2 = [](double V) { return std::round(V * 100) / 100; };
    const double a = round2(Angle);
    for (int i = 0; i < FDownAxisList.GetCount(); ++i) {
        TCaBaseAxis* ray = FDownAxisList.AxisAt(i);
        if (!ray)
            continue;
        const double b = round2(ray->GetDirectionAngle());
        // A line matches a ray in either direction: 210 fits a ray at 30 through a - 180, and 360
        // fits a ray at 0 through the last test. The first fitting ray in list order wins.
        if (std::fabs(b - a) <= 0.01 || std::fabs(b - (a - 180)) <= 0.01 || std::fabs(b - (a + 180)) <= 0.01
            || std::fabs(a - b - 360) <= 0.01) {
            FMatchedRadialAxis = ray;
            return 1;
        }
    }
    return 0;
}

double TCaArcAxisNet::GetNearestAxisDistance(std::uint8_t, double X1, double Y1, double X2, double Y2,
                                             double Threshold)
{
    // Without a preceding successful match there is no ray to measure to.
    if (!FMatchedRadialAxis)
        return kNoDistance;
    const GLineSeg line{FMatchedRadialAxis->GetBeginPoint()->GetGPointF(),
                        FMatchedRadialAxis->GetEndPoint()->GetGPointF()};
    // Both ends of the given line are measured against the matched ray, and SignedAxisDistance
    // makes one answer of the two.
    const double d1 = GetPointLineDistance({X1, Y1}, line, 1e-6);
    const double d2 = GetPointLineDistance({X2, Y2}, line, 1e-6);
    return SignedAxisDistance(d1, d2, Threshold);
}
