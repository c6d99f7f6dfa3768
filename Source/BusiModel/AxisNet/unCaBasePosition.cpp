/*
 * Turns a point of the plan into offsets from nearby axes and then into text. A caller links an
 * axis-net list first, then asks for the position inside a net or, failing that, near one; both
 * fill a four-entry record that FormatPosition joins into a label. The two requests share
 * FNetName: once a straight net has been found to hold a point, later points are measured against
 * that net alone. ComputeSpans has to run for a net before its straight lists are searched,
 * because the signs of the offsets depend on the spans. Arc nets leave this path for
 * GetArcPosition, which measures by radius and ray.
 */
#include "BusiModel/AxisNet/unCaBasePosition.h"

#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <numbers>

namespace {

// The index follows the entries of the position record, so Pos[k] and ListOf(net, k) belong
// together. Any index other than 0, 1 or 2 gives the down list.
TCaAxisList* ListOf(TCaBaseAxisNet& Net, int List)
{
    switch (List) {
    case 0:
        return &Net.GetLeftAxisList();
    case 1:
        return &Net.GetRightAxisList();
    case 2:
        return &Net.GetUpAxisList();
    default:
        return &Net.GetDownAxisList();
    }
}

// The first list that holds axes, of First and Second; nullptr when neither.
TCaAxisList* FirstFilled(TCaAxisList& First, TCaAxisList& Second)
{
    if (First.GetCount() > 0)
        return &First;
    return Second.GetCount() > 0 ? &Second : nullptr;
}

// A number text stays bare; any other text of two or more characters goes in
// brackets.
std::string AxisLabel(const TCaBaseAxis& Axis)
{
    const std::string no = Axis.GetAxisNo();
    double value = 0;
    // So "A" and "12" stay as they are, while "1/A" becomes "[1/A]".
    if (!kvld::TryStrToFloat(no, value) && no.size() >= 2)
        return "[" + no + "]";
    return no;
}

// Describes one direction from its pair of opposite lists. An axis the point stands on wins, even
// as the second entry; otherwise the first entry that has an axis is used with its offset, and
// with no axis at all the text is empty.
std::string DirectionText(const TCaAxisOffset& First, const TCaAxisOffset& Second)
{
    for (const TCaAxisOffset* entry : {&First, &Second})
        if (entry->Axis && entry->Offset == 0)
            return AxisLabel(*entry->Axis) + "轴";
    for (const TCaAxisOffset* entry : {&First, &Second})
        if (entry->Axis) {
            // Rounded to whole units; the plus sign is added by hand because to_string writes only
            // the minus. An offset of 249.6 from axis A gives "A轴+250", and -1500 gives "A轴-1500".
            const long long offset = std::llround(entry->Offset);
            return AxisLabel(*entry->Axis) + "轴" + (entry->Offset > 0 ? "+" : "") + std::to_string(offset);
        }
    return {};
}

} // namespace

// A null link detaches the object, after which the net searches find nothing. The list's view
// sheet is touched only when the link's owner is a blueprint and differs from the present sheet,
// so linking again to the same sheet does not set it twice.
void TCaBasePosition::SetAxisNetListLink(TCaAxisNetListLink* Link)
{
    FSheetLink = Link;
    TCaAxisNetList* list = Link ? Link->GetAxisNetList() : nullptr;
    TObject* sheet = Link ? Link->GetOwner() : nullptr;
    if (list && dynamic_cast<ICaBluePrint*>(sheet) && list->GetViewSheetObject() != sheet)
        list->SetViewSheet(sheet);
}

TCaAxisNetList* TCaBasePosition::NetList() const { return FSheetLink ? FSheetLink->GetAxisNetList() : nullptr; }

TCaBaseAxisNet* TCaBasePosition::FindNetByName(std::string_view Name) const
{
    TCaAxisNetList* list = NetList();
    if (!list)
        return nullptr;
    for (int i = 0; i < list->GetCount(); ++i)
        if (kvld::SameText(list->EntryAt(i)->GetName(), Name))
            return list->EntryAt(i);
    return nullptr;
}

// Measures from the begin point of the first axis to the end point of the last, keeping the sign:
// the left/right span is negative when the axes advance towards smaller Y. A direction without
// axes keeps span 0, so values of the net handled before cannot leak in.
void TCaBasePosition::ComputeSpans(TCaBaseAxisNet& Net)
{
    FLeftRightSpan = 0;
    FUpDownSpan = 0;
    if (TCaAxisList* list = FirstFilled(Net.GetLeftAxisList(), Net.GetRightAxisList()))
        FLeftRightSpan = list->AxisAt(list->GetCount() - 1)->GetEndPoint()->GetY() - list->AxisAt(0)->GetBeginPoint()->GetY();
    if (TCaAxisList* list = FirstFilled(Net.GetUpAxisList(), Net.GetDownAxisList()))
        FUpDownSpan = list->AxisAt(list->GetCount() - 1)->GetEndPoint()->GetX() - list->AxisAt(0)->GetBeginPoint()->GetX();
}

void TCaBasePosition::FindNearestAxisInList(TCaAxisPositionRec& Pos, TCaBaseAxisNet& Net, int List, double Scale,
                                            const GPointF& P) const
{
    // Cleared first, so a list without axes leaves an entry with a null axis, which DirectionText
    // passes over.
    Pos[List] = {};
    const bool sideways = List <= 1;
    const double span = sideways ? FLeftRightSpan : FUpDownSpan;
    double best = 2147483647;
    TCaAxisList& axes = *ListOf(Net, List);
    for (int i = 0; i < axes.GetCount(); ++i) {
        TCaBaseAxis* axis = axes.AxisAt(i);
        if (!axis)
            continue;
        TCaAxisPoint& b = *axis->GetBeginPoint();
        TCaAxisPoint& e = *axis->GetEndPoint();
        // The distance itself has no sign, so it is taken from the side of the axis. With a
        // left/right span of -6000 and an axis at Y -3000, a point at Y -2750 gets -250. With an
        // up/down span of 6000 and an upright axis at X 3000, a point at X 3250 gets +250 and one
        // at X 2750 gets -250.
        double sign = 0;
        if (sideways)
            sign = (P.Y <= b.GetY() || span >= 0) ? 1 : -1;
        else
            sign = (P.X > b.GetX() && span > 0 && P.X > e.GetX()) ? 1 : -1;
        const double d = GetPointLineDistance(P, {b.GetGPointF(), e.GetGPointF()}, 1e-6);
        // The snap distance shrinks as the view is enlarged: a horizontal scale of 100 gives 1200
        // units at Scale 1 and 600 at Scale 2.
        const double tolerance = 12 * b.GetHorizontalScale() / Scale;
        // The first axis within the tolerance ends the search with offset 0, even if a later one
        // is closer.
        if (d <= tolerance) {
            Pos[List] = {axis, 0};
            return;
        }
        if (d < best) {
            Pos[List] = {axis, d * sign};
            best = d;
        }
    }
}

// Tests the quadrilateral spanned by the first and last axis of the left list, or of the right one
// when the left is empty. A net with neither holds no point, whatever its up and down lists
// contain.
bool TCaBasePosition::IsInsideNet(TCaBaseAxisNet& Net, const GPointF& P)
{
    TCaAxisList* list = FirstFilled(Net.GetLeftAxisList(), Net.GetRightAxisList());
    if (!list)
        return false;
    TCaBaseAxis* first = list->AxisAt(0);
    TCaBaseAxis* last = list->AxisAt(list->GetCount() - 1);
    // The last axis is walked from end to begin, so the outline goes round the net instead of
    // crossing itself.
    const GPointF corners[4] = {first->GetBeginPoint()->GetGPointF(), first->GetEndPoint()->GetGPointF(),
                                last->GetEndPoint()->GetGPointF(), last->GetBeginPoint()->GetGPointF()};
    // A result of 2 is taken as outside; every other result counts as inside.
    return PointInPolygon(corners, 4, P) != 2;
}

bool TCaBasePosition::GetPositionInNets(TCaAxisPositionRec& Pos, double Scale, double X, double Y)
{
    TCaAxisNetList* list = NetList();
    if (!list)
        return false;
    const GPointF p{X, Y};
    int first = 0;
    int end = list->GetCount();
    // A remembered name narrows the loop to that single net; a name the list does not know fails
    // at once instead of trying the others.
    if (!FNetName.empty()) {
        first = list->FindNetIndexByName(FNetName);
        if (first < 0)
            return false;
        end = first + 1;
    }
    for (int i = first; i < end; ++i) {
        TCaBaseAxisNet& net = *list->EntryAt(i);
        FIsArcNet = false;
        ComputeSpans(net);
        if (std::string_view(net.ClassName()) == "TCaArcAxisNet") {
            FIsArcNet = true;
            if (GetArcPosition(Pos, net, false, Scale, X, Y))
                return true;
            continue;
        }
        if (!IsInsideNet(net, p))
            continue;
        // From here on this object stays with the net, until SetNetName gives it another name or
        // an empty one.
        FNetName = net.GetName();
        for (int k = 0; k < 4; ++k)
            FindNearestAxisInList(Pos, net, k, Scale, p);
        return true;
    }
    return false;
}

TCaBaseAxisNet* TCaBasePosition::FindNearestNet(const GPointF& P) const
{
    TCaAxisNetList* list = NetList();
    if (!list)
        return nullptr;
    TCaBaseAxisNet* nearest = nullptr;
    double best = -1;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaBaseAxisNet& net = *list->EntryAt(i);
        for (int k = 0; k < 4; ++k) {
            TCaAxisList& axes = *ListOf(net, k);
            // Stays -1 for a list without axes; the test for a positive distance below keeps such
            // a list from displacing a best distance already measured.
            double distance = -1;
            for (int a = 0; a < axes.GetCount(); ++a) {
                TCaBaseAxis* axis = axes.AxisAt(a);
                GPointF foot;
                const double d = GetPointSegmentDistance(
                    P, {axis->GetBeginPoint()->GetGPointF(), axis->GetEndPoint()->GetGPointF()}, foot);
                if (distance < 0 || d < distance)
                    distance = d;
            }
            if (best < 0 || (distance > 0 && distance < best)) {
                best = distance;
                nearest = &net;
            }
        }
    }
    return nearest;
}

// Keeps two candidates and lets each closer axis replace the worse one. Distances 500, 200 and 300
// fill the slots with 500 and 200, then 300 replaces 500. With a single axis the second slot stays
// null.
void TCaBasePosition::FindTwoNearestAxes(TCaAxisPositionRec& Pos, TCaAxisList& List, const GPointF& P)
{
    TCaBaseAxis* kept[2] = {nullptr, nullptr};
    double distances[2] = {2147483647, 2147483647};
    for (int i = 0; i < List.GetCount(); ++i) {
        TCaBaseAxis* axis = List.AxisAt(i);
        const double d =
            GetPointLineDistance(P, {axis->GetBeginPoint()->GetGPointF(), axis->GetEndPoint()->GetGPointF()}, 1e-6);
        const int worse = distances[0] >= distances[1] ? 0 : 1;
        if (d < distances[worse]) {
            kept[worse] = axis;
            distances[worse] = d;
        }
    }
    // One axis goes into each pair of the record, so FormatPosition joins both names with a slash;
    // offset 0 makes it print them without a distance.
    Pos[3] = {kept[0], 0};
    Pos[1] = {kept[1], 0};
}

bool TCaBasePosition::GetPositionNearNet(TCaAxisPositionRec& Pos, double Scale, double X, double Y)
{
    const GPointF p{X, Y};
    TCaBaseAxisNet* net = FNetName.empty() ? FindNearestNet(p) : FindNetByName(FNetName);
    if (!net)
        return false;
    if (FNetName.empty())
        FNetName = net->GetName();
    FIsArcNet = false;
    ComputeSpans(*net);
    if (std::string_view(net->ClassName()) == "TCaArcAxisNet") {
        FIsArcNet = true;
        // The point is already known to lie outside, so the radius and sweep tests are skipped.
        return GetArcPosition(Pos, *net, true, Scale, X, Y);
    }
    ClearPosition(Pos);
    if (FNetName != "辅轴") {
        for (int k = 0; k < 4; ++k)
            FindNearestAxisInList(Pos, *net, k, Scale, p);
        return true;
    }
    // Only the first list that has axes is used, in the order left, right, up, down.
    for (int k = 0; k < 4; ++k)
        if (ListOf(*net, k)->GetCount() > 0) {
            FindTwoNearestAxes(Pos, *ListOf(*net, k), p);
            return true;
        }
    return false;
}

std::string TCaBasePosition::FormatPosition(const TCaAxisPositionRec& Pos) const
{
    const std::string first = DirectionText(Pos[0], Pos[1]);
    const std::string second = DirectionText(Pos[2], Pos[3]);
    if (!first.empty() && !second.empty())
        return first + "/" + second;
    // With one direction empty the other stands alone, without a slash; with both empty the result
    // is empty.
    return first.empty() ? second : first;
}

void TCaBasePosition::GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) const
{
    // Without a graphic all four bounds are 0, and GetBoundsCenter then answers the origin.
    MinX = MinY = MaxX = MaxY = 0;
    if (FGraphic)
        FGraphic->GetUniqueRegion(MinX, MinY, MaxX, MaxY);
}

void TCaBasePosition::GetBoundsCenter(double& X, double& Y) const
{
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetBounds(minX, minY, maxX, maxY);
    X = (minX + maxX) / 2;
    Y = (minY + maxY) / 2;
}

bool TCaBasePosition::FindIntersectionInRect(double MinX, double MinY, double MaxX, double MaxY, double& X,
                                             double& Y) const
{
    TCaAxisNetList* list = NetList();
    if (!list)
        return false;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaInterSectAxisPointList& points = list->EntryAt(i)->GetIntersections();
        for (int k = 0; k < points.GetCount(); ++k) {
            const TCaInterSectAxisPoint* point = points.GetPoint(k);
            // Kind 1 is what an orthogonal net gives its crossings; the single point it keeps
            // while it has no axes has kind 0 and is passed over here.
            if (point && point->GetKind() == 1 && MinX < point->GetX() && point->GetX() < MaxX && MinY < point->GetY() && point->GetY() < MaxY) {
                X = point->GetX();
                Y = point->GetY();
                return true;
            }
        }
    }
    return false;
}

bool TCaBasePosition::GetArcPosition(TCaAxisPositionRec& Pos, TCaBaseAxisNet& Net, bool SkipInsideTest, double,
                                     double X, double Y)
{
    // Entries 1 and 2 stay empty for an arc net, so the text is made from one arc and one radial
    // axis.
    ClearPosition(Pos);
    auto* arcNet = dynamic_cast<TCaArcAxisNet*>(&Net);
    TCaAxisList& arcs = Net.GetLeftAxisList();
    TCaAxisList& radials = Net.GetDownAxisList();
    TCaBaseAxis* first = radials.AxisAt(0);
    if (!arcNet || !first)
        return false;
    const GPointF p{X, Y};
    // Radial axes are laid out from the centre, so the begin point of any of them gives it.
    const GPointF c = first->GetBeginPoint()->GetGPointF();
    const double r = GetPointDistance(c, p);
    if (!SkipInsideTest && (r > arcNet->GetTotalRadius() || !IsInArcSweep(*arcNet, c, p)))
        return false;
    const double tolerance = 12 * first->GetScaleX();
    bool kept = false;
    for (int i = 0; i < arcs.GetCount(); ++i) {
        TCaBaseAxis* axis = arcs.AxisAt(i);
        // Positive outside the arc and negative inside: at radius 5300 an arc of radius 5000 gives
        // +300.
        double diff = r - axis->GetPosition();
        if (std::fabs(diff) <= tolerance)
            diff = 0;
        // The flag is needed because the cleared entry has offset 0, which no axis could beat.
        if (!kept || std::fabs(diff) < std::fabs(Pos[0].Offset)) {
            Pos[0] = {axis, diff};
            kept = true;
        }
    }
    kept = false;
    for (int i = 0; i < radials.GetCount(); ++i) {
        TCaBaseAxis* axis = radials.AxisAt(i);
        const GLineSeg ray{c, axis->GetEndPoint()->GetGPointF()};
        double d = GetPointLineDistance(p, ray, 1e-6);
        // The sign depends on X alone: positive when the foot of the perpendicular is not to the
        // left of the point.
        const double s = GetPerpendicularFoot(p, ray).X >= p.X ? 1 : -1;
        if (d <= tolerance)
            d = 0;
        if (!kept || std::fabs(d) < std::fabs(Pos[3].Offset)) {
            Pos[3] = {axis, d * s};
            kept = true;
        }
    }
    return true;
}

bool TCaBasePosition::IsInArcSweep(TCaArcAxisNet& Net, const GPointF& Centre, const GPointF& P)
{
    TCaBaseAxis* first = Net.GetDownAxisList().AxisAt(0);
    if (!first)
        return false;
    // Counter-clockwise on the sheet (model Y grows downwards) from the first ray.
    const auto degrees = [&](const GPointF& Q) {
        double a = std::atan2(-(Q.Y - Centre.Y), Q.X - Centre.X) * 180 / std::numbers::pi;
        return a < 0 ? a + 360 : a;
    };
    // The centre has no direction of its own, so it is accepted before any angle is compared.
    if (GetPointDistance(Centre, P) == 0)
        return true;
    // Measured as a turn from the first ray, so a sweep across 0 degrees works: a ray at 350 and a
    // point at 10 give -340, which becomes 20.
    double turn = degrees(P) - degrees(first->GetEndPoint()->GetGPointF());
    if (turn < 0)
        turn += 360;
    return turn <= Net.GetTotalAngle() + 1e-6;
}

