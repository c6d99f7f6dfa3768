/*
 * Handles nets made of two families of parallel axes: storing them as an AxisNet element, laying
 * them out, finding their crossings and matching angles or points to them. The four lists hold the
 * spacings, from which the extent and the axis lengths are derived; LayoutAxes turns these into
 * end points, and BuildIntersections works from the end points, so it needs a finished layout.
 * Both nearest-axis searches leave their hit in FLastNearestAxis, where GetLastNearestStraightAxis
 * picks it up. The hetero net adds a change of the angle between the families.
 */
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"

#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaOrthoAxisNet, TCaBaseAxisNet, kvld::NewModelObject<TCaOrthoAxisNet>, {})
KVLD_DEFINE_CLASS(TCaHeteroAxisNet, TCaOrthoAxisNet, kvld::NewModelObject<TCaHeteroAxisNet>, {})

namespace {

// Larger than any distance on a plan, so the first axis measured replaces it; callers get it back
// when no axis was found.
constexpr double kNoDistance = 1.7e308;
// Stands in for a total spacing of 0, so that axes crossing a direction without spacings still
// have a length to be drawn with.
constexpr double kNoSpacingLength = 100000;

double OrDefault(double Length) { return Length == 0 ? kNoSpacingLength : Length; }

bool SameAngle(double A, double B) { return std::fabs(A - B) <= 0.01; }

} // namespace

int TCaOrthoAxisNet::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<AxisNet";
    AppendNetAttrs(text, &FAxisRotateAngle);
    text += '>';
    WriteText(Stream, text);
    WriteLists(Stream, {&FLeftAxisList, &FRightAxisList, &FUpAxisList, &FDownAxisList});
    WriteText(Stream, "</AxisNet>");
    return 0;
}

// An empty name stands for the net's own element, whose attributes are read here; any other name
// is a child handed on to the four lists.
int TCaOrthoAxisNet::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        ReadNetAttrs(Attributes);
        FAxisRotateAngle = kvld::RequiredFloatAttr(Attributes, "AxisRotateAngle");
    } else {
        StartListChild(Name, Attributes, Child, {&FLeftAxisList, &FRightAxisList, &FUpAxisList, &FDownAxisList});
    }
    return saxContinue;
}

int TCaOrthoAxisNet::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "AxisNet")) {
        // The pop ends this net's turn as reader, and Changed runs only now that its lists have
        // been read.
        Action = saxActionPop;
        Changed();
    }
    return saxContinue;
}

void TCaOrthoAxisNet::GetAngles(double& RotateAngle, double& AxisAngle)
{
    RotateAngle = FRotateAngle;
    AxisAngle = FAxisRotateAngle;
}

bool TCaOrthoAxisNet::HasAxes()
{
    return FLeftAxisList.GetCount() + FRightAxisList.GetCount() + FUpAxisList.GetCount() + FDownAxisList.GetCount()
        > 0;
}

// The unrotated rectangle of the spacings alone, with the insertion point as its lower left
// corner; Top is Y minus the depth because Y grows downwards. It may have no width or depth,
// unlike the one from GetExtent: left spacings of 6000 and no up or down spacings give 0 by 6000
// here and 100000 by 6000 there.
void TCaOrthoAxisNet::GetSpacingExtent(TCaAxisNetRect& Rect)
{
    const TCaAxisPoint& p = GetInsertPointObject();
    const double depth = std::max(FLeftAxisList.GetTotalLength(), FRightAxisList.GetTotalLength());
    const double width = std::max(FUpAxisList.GetTotalLength(), FDownAxisList.GetTotalLength());
    Rect.Left = static_cast<float>(p.GetX());
    Rect.Top = static_cast<float>(p.GetY() - depth);
    Rect.Right = static_cast<float>(p.GetX() + width);
    Rect.Bottom = static_cast<float>(p.GetY());
}

void TCaOrthoAxisNet::GetExtent(TCaAxisNetRect& Rect)
{
    const TCaAxisPoint& p = GetInsertPointObject();
    const double depth = OrDefault(std::max(FLeftAxisList.GetTotalLength(), FRightAxisList.GetTotalLength()));
    const double width = OrDefault(std::max(FUpAxisList.GetTotalLength(), FDownAxisList.GetTotalLength()));
    Rect.Left = static_cast<float>(p.GetX());
    Rect.Top = static_cast<float>(p.GetY() - depth);
    Rect.Right = static_cast<float>(p.GetX() + width);
    Rect.Bottom = static_cast<float>(p.GetY());
}

void TCaOrthoAxisNet::GetLayoutLengths(double& LengthUpDown, double& LengthLeftRight)
{
    // The lengths cross over: up and down axes must span the depth that the left and right
    // spacings add up to, and the other way round.
    LengthUpDown = OrDefault(std::max(FLeftAxisList.GetTotalLength(), FRightAxisList.GetTotalLength()));
    LengthLeftRight = OrDefault(std::max(FUpAxisList.GetTotalLength(), FDownAxisList.GetTotalLength()));
}

void TCaOrthoAxisNet::LayoutAxes()
{
    TCaAxisNetRect extent;
    GetExtent(extent);
    double lv = 0;
    double lh = 0;
    GetLayoutLengths(lv, lh);
    TCaAxisPoint& p = GetInsertPointObject();
    for (TCaAxisList* list : {&FLeftAxisList, &FRightAxisList, &FUpAxisList, &FDownAxisList})
        list->LayoutAxes(p, extent, FAxisRotateAngle, FRotateAngle, lv, lh);
}

void TCaOrthoAxisNet::IntersectAxes(TCaBaseAxis& A, TCaBaseAxis& B, TCaInterSectAxisPointList::TBatch& Points)
{
    for (TCaBaseAxis* axis : {&A, &B})
        for (TCaAxisPoint* end : {axis->GetBeginPoint(), axis->GetEndPoint()})
            if (end->GetChanged()) {
                auto* point = kvld::NewObject<TCaInterSectAxisPoint>();
                point->SetXY(end->GetX(), end->GetY());
                point->SetKind(1);
                point->SetAngle(FRotateAngle);
                point->AppendAxis(axis);
                point->AppendAxis(axis);
                Points.Add(point);
            }
    GPointF crossing;
    if (GetAxisCrossPoint(*A.GetBeginPoint(), *A.GetEndPoint(), *B.GetBeginPoint(), *B.GetEndPoint(), crossing))
        Points.AddPoint(1, FRotateAngle, crossing.X, crossing.Y, {&A, &B});
}

void TCaOrthoAxisNet::BuildIntersections()
{
    FIntersections.Clear();
    // A net without axes still offers its insertion point, as a single point of kind 0.
    if (!HasAxes()) {
        const TCaAxisPoint& p = GetInsertPointObject();
        FIntersections.AddPoint(0, 0, p.GetX(), p.GetY());
        return;
    }
    TCaInterSectAxisPointList::TBatch points(FIntersections);
    // Only axes of different families are paired; a net with axes in just one family adds no
    // points.
    for (TCaAxisList* first : {&FLeftAxisList, &FRightAxisList})
        for (int i = 0; i < first->GetCount(); ++i)
            for (TCaAxisList* second : {&FUpAxisList, &FDownAxisList})
                for (int k = 0; k < second->GetCount(); ++k)
                    if (TCaBaseAxis* a = first->AxisAt(i), *b = second->AxisAt(k); a && b)
                        IntersectAxes(*a, *b, points);
    points.Commit();
}

void TCaOrthoAxisNet::GetOutline(TCaAxisNetRect& Rect)
{
    TCaAxisNetRect r;
    // The plain spacing extent is used, so a direction without spacings does not blow the outline
    // up to the default length.
    GetSpacingExtent(r);
    RotatedSpanBounds(r.Right - r.Left, r.Bottom - r.Top, Rect);
}

// Two decimals: 89.996 becomes 90.
double TCaOrthoAxisNet::RoundAngle(double Angle) { return std::round(Angle * 100) / 100; }

// Tells which family a direction is parallel to: 1 for the left and right axes, 2 for the up and
// down axes, 0 for neither. The first family is tested first and wins if both fit.
int TCaOrthoAxisNet::MatchesAxisAngle(double Angle)
{
    double rho = FRotateAngle;
    if (rho < 0)
        rho += 360;
    double theta = FRotateAngle + FAxisRotateAngle;
    if (theta >= 360)
        theta -= 360;
    if (theta < 0)
        theta += 360;
    // An axis has no sense of direction, so the opposite angles count too. In a net rotated by 30
    // with an axis angle of 90, an angle of 210 yields the candidate 30 and returns 1, while 300
    // yields 120 and returns 2, provided those lists have axes.
    const double candidates[4] = {RoundAngle(Angle), RoundAngle(Angle - 180), RoundAngle(Angle + 180),
                                  RoundAngle((Angle / 360 - std::trunc(Angle / 360)) * 360)};
    auto matches = [&](double Direction) {
        return std::any_of(candidates, candidates + 4,
                           [&](double Candidate) { return SameAngle(RoundAngle(Direction), Candidate); });
    };
    if ((FLeftAxisList.GetCount() > 0 || FRightAxisList.GetCount() > 0) && matches(rho))
        return 1;
    if (SameAngle(Angle - rho, 360))
        return 1;
    if ((FUpAxisList.GetCount() > 0 || FDownAxisList.GetCount() > 0) && matches(theta))
        return 2;
    return SameAngle(Angle - theta, 360) ? 2 : 0;
}

std::vector<TCaBeeLineAxis*> TCaOrthoAxisNet::StraightAxes(std::initializer_list<TCaAxisList*> Lists)
{
    std::vector<TCaBeeLineAxis*> axes;
    for (TCaAxisList* list : Lists)
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* axis = dynamic_cast<TCaBeeLineAxis*>(list->AxisAt(i)))
                axes.push_back(axis);
    return axes;
}

namespace {

double LineDistance(TCaBaseAxis& Axis, const GPointF& P)
{
    return GetPointLineDistance(P, {Axis.GetBeginPoint()->GetGPointF(), Axis.GetEndPoint()->GetGPointF()}, 1e-6);
}

} // namespace

// Kind 2 searches the left and right axes and kind 1 the down and up ones; GetNearestAxisDistance
// numbers them the other way round. Any other kind finds nothing and clears the remembered axis.
double TCaOrthoAxisNet::FindNearestAxisToPoint(const GPointF& P, int Kind)
{
    TCaBeeLineAxis* nearest = nullptr;
    std::vector<TCaBeeLineAxis*> axes;
    if (Kind == 2)
        axes = StraightAxes({&FLeftAxisList, &FRightAxisList});
    else if (Kind == 1)
        axes = StraightAxes({&FDownAxisList, &FUpAxisList});
    double best = kNoDistance;
    for (TCaBeeLineAxis* axis : axes)
        if (const double d = LineDistance(*axis, P); d < best) {
            best = d;
            nearest = axis;
        }
    FLastNearestAxis = nearest;
    return best;
}

double TCaOrthoAxisNet::GetNearestAxisDistance(std::uint8_t Kind, double X1, double Y1, double X2, double Y2,
                                               double Threshold)
{
    TCaBeeLineAxis* nearest = nullptr;
    std::vector<TCaBeeLineAxis*> axes;
    if (Kind == 1)
        axes = StraightAxes({&FLeftAxisList, &FRightAxisList});
    else if (Kind == 2)
        axes = StraightAxes({&FDownAxisList, &FUpAxisList});
    // The axis is chosen by the middle of the segment, so both ends are then measured against the
    // same axis: ends at X 0 and 4000 are judged from X 2000.
    const GPointF middle{(X1 + X2) / 2, (Y1 + Y2) / 2};
    double best = kNoDistance;
    for (TCaBeeLineAxis* axis : axes)
        if (const double d = LineDistance(*axis, middle); d < best) {
            best = d;
            nearest = axis;
        }
    FLastNearestAxis = nearest;
    if (!nearest)
        return kNoDistance;
    const double d1 = LineDistance(*nearest, {X1, Y1});
    const double d2 = LineDistance(*nearest, {X2, Y2});
    return SignedAxisDistance(d1, d2, Threshold);
}

void TCaHeteroAxisNet::Assign(TObject* Source)
{
    TCaOrthoAxisNet::Assign(Source);
    if (auto* source = dynamic_cast<TCaHeteroAxisNet*>(Source))
        FAxisRotateAngle = source->FAxisRotateAngle;
}

void TCaHeteroAxisNet::SetAxisAngle(double Angle)
{
    // Setting the same angle again sends no notice.
    if (Angle == FAxisRotateAngle)
        return;
    // Stored before the notices go out, so whoever reacts to them reads the new angle.
    FAxisRotateAngle = Angle;
    NotifyList();
    SendChange(3);
}

// Whichever of the two searches ran last decides the result; it is null after a search without a
// hit.
TObject* TCaOrthoAxisNet::GetLastNearestStraightAxis() { return FLastNearestAxis.Get(); }
