#include "BusiModel/AxisNet/unCaBasePosition.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

namespace {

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
    if (!kvld::TryStrToFloat(no, value) && no.size() >= 2)
        return "[" + no + "]";
    return no;
}

std::string DirectionText(const TCaAxisOffset& First, const TCaAxisOffset& Second)
{
    for (const TCaAxisOffset* entry : {&First, &Second})
        if (entry->Axis && entry->Offset == 0)
            return AxisLabel(*entry->Axis) + "轴";
    for (const TCaAxisOffset* entry : {&First, &Second})
        if (entry->Axis) {
            const long long offset = std::llround(entry->Offset);
            return AxisLabel(*entry->Axis) + "轴" + (entry->Offset > 0 ? "+" : "") + std::to_string(offset);
        }
    return {};
}

} // namespace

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
        double sign = 0;
        if (sideways)
            sign = (P.Y <= b.GetY() || span >= 0) ? 1 : -1;
        else
            sign = (P.X > b.GetX() && span > 0 && P.X > e.GetX()) ? 1 : -1;
        const double d = GetPointLineDistance(P, {b.GetGPointF(), e.GetGPointF()}, 1e-6);
        const double tolerance = 12 * b.GetHorizontalScale() / Scale;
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

bool TCaBasePosition::IsInsideNet(TCaBaseAxisNet& Net, const GPointF& P)
{
    TCaAxisList* list = FirstFilled(Net.GetLeftAxisList(), Net.GetRightAxisList());
    if (!list)
        return false;
    TCaBaseAxis* first = list->AxisAt(0);
    TCaBaseAxis* last = list->AxisAt(list->GetCount() - 1);
    const GPointF corners[4] = {first->GetBeginPoint()->GetGPointF(), first->GetEndPoint()->GetGPointF(),
                                last->GetEndPoint()->GetGPointF(), last->GetBeginPoint()->GetGPointF()};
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
            // Arc positions are not answered yet.
            FIsArcNet = true;
            continue;
        }
        if (!IsInsideNet(net, p))
            continue;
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
        // Arc positions are not answered yet.
        FIsArcNet = true;
        return false;
    }
    ClearPosition(Pos);
    if (FNetName != "辅轴") {
        for (int k = 0; k < 4; ++k)
            FindNearestAxisInList(Pos, *net, k, Scale, p);
        return true;
    }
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
    return first.empty() ? second : first;
}

void TCaBasePosition::GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) const
{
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
            if (point && point->GetKind() == 1 && MinX < point->GetX() && point->GetX() < MaxX && MinY < point->GetY() && point->GetY() < MaxY) {
                X = point->GetX();
                Y = point->GetY();
                return true;
            }
        }
    }
    return false;
}
