/*
 * Implements the side-independent half of an axis net: it holds position, angle and axes, answers
 * hit and distance queries from them, and reads and writes its element. FDX and FDY are the stored
 * position, and FInsertPoint follows them through SyncInsertPoint. Edits and upward change
 * messages meet in Changed, which marks the project modified and calls Relayout; that runs
 * LayoutAxes and then BuildIntersections unless FUpdating holds it back. Scale, lock state and the
 * choice of global draw settings come from the owner when it is an axis-net list, with fixed
 * answers otherwise.
 */
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"

#include "BusiModel/AxisNet/unCaAxisNetDrawSetting.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaIDGenerator.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The property is bound to the setter, so a change made through it notifies the list just as a
// direct SetRotateAngle call does.
const kvld::TPropInfo kAxisNetProps[] = {
    kvld::Prop<&TCaBaseAxisNet::GetRotateAngle, &TCaBaseAxisNet::SetRotateAngle>("RotateAngle"),
};

// Lies close to the largest double, so it serves both as the answer for nothing found and as the
// start value that std::min replaces with a real distance.
constexpr double kNoDistance = 1.7e308;

} // namespace

KVLD_DEFINE_CLASS(TCaBaseAxisNet, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseAxisNet>, kAxisNetProps)

TCaBaseAxisNet::TCaBaseAxisNet() : FGUID(NewGUIDString())
{
    FInsertPoint.SetOwner(this);
    FInsertPoint.SetNotifyOnChange(true);
    // Opposite lists are linked in both directions, so each pair needs two calls.
    FLeftAxisList.SetOppositeList(&FRightAxisList);
    FRightAxisList.SetOppositeList(&FLeftAxisList);
    FUpAxisList.SetOppositeList(&FDownAxisList);
    FDownAxisList.SetOppositeList(&FUpAxisList);
    OwnLists();
}

TCaBaseAxisNet::~TCaBaseAxisNet()
{
    // The axes leave while the net is still whole: they walk up through it.
    FUpdating = true;
    // FUpdating is already set here, so a change reported while the lists empty stops in Relayout
    // and lays out nothing.
    FIntersections.Clear();
    for (TCaAxisList* list : {&FUpAxisList, &FRightAxisList, &FDownAxisList, &FLeftAxisList})
        list->Clear();
}

void TCaBaseAxisNet::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    OwnLists();
}

void TCaBaseAxisNet::OwnLists()
{
    for (TCaAxisList* list : {&FLeftAxisList, &FDownAxisList, &FRightAxisList, &FUpAxisList})
        list->SetOwner(this);
}

void TCaBaseAxisNet::SetSelected(bool Value)
{
    TCaBaseItemNotify::SetSelected(Value);
    FInsertPoint.SetSelected(Value);
}

TCaAxisList* TCaBaseAxisNet::GetAxisList(int Side)
{
    // Assign counts from atDown to atRight and dereferences each result, so every value in that
    // range needs a case here.
    switch (Side) {
    case atDown:
        return &FDownAxisList;
    case atLeft:
        return &FLeftAxisList;
    case atUp:
        return &FUpAxisList;
    case atRight:
        return &FRightAxisList;
    default:
        return nullptr;
    }
}

void TCaBaseAxisNet::Assign(TObject* Source)
{
    // A null source or an object of another class leaves this net untouched and sends no change.
    auto* source = dynamic_cast<TCaBaseAxisNet*>(Source);
    if (!source)
        return;
    SetCode(source->GetCode());
    SetName(source->GetName());
    // Goes through the setter, so a differing angle reaches the list before the offsets and axes
    // below are copied.
    SetRotateAngle(source->FRotateAngle);
    FDX = source->FDX;
    FDY = source->FDY;
    SyncInsertPoint();
    // Takes the set in effect: if the source follows the global settings, the global set becomes
    // this net's own set.
    FShowNoSet = source->GetShowNoSet();
    for (int side = atDown; side <= atRight; ++side)
        GetAxisList(side)->Assign(source->GetAxisList(side));
    // Both nets carry the same GUID afterwards, replacing the one made in the constructor. The ID
    // is not copied here.
    FGUID = source->FGUID;
    Changed();
}

// ---- Settings and the list ---------------------------------------------------------

ICaAxisNetListIntf* TCaBaseAxisNet::GetAxisNetListIntf() const { return dynamic_cast<ICaAxisNetListIntf*>(FOwner); }

bool TCaBaseAxisNet::UseGlobalDrawSetting() const
{
    // A net without a list counts as not using the global settings, so callers fall back to the
    // net's own set or to their fixed values.
    ICaAxisNetListIntf* list = GetAxisNetListIntf();
    return list && list->GetUseGlobalDrawSetting();
}

void TCaBaseAxisNet::NotifyList()
{
    if (ICaAxisNetListIntf* list = GetAxisNetListIntf())
        list->SyncBaseNet(this);
}

bool TCaBaseAxisNet::IsLocked()
{
    ICaAxisNetListIntf* list = GetAxisNetListIntf();
    return list && list->GetLocked();
}

double TCaBaseAxisNet::GetScaleX()
{
    ICaAxisNetListIntf* list = GetAxisNetListIntf();
    return list ? list->GetScaleX() : 1;
}

double TCaBaseAxisNet::GetScaleY()
{
    ICaAxisNetListIntf* list = GetAxisNetListIntf();
    return list ? list->GetScaleY() : 1;
}

void TCaBaseAxisNet::GetInsertPoint(double& X, double& Y)
{
    // Reads the point as it stands, without SyncInsertPoint; GetInsertPointObject is the accessor
    // that syncs first.
    X = FInsertPoint.GetX();
    Y = FInsertPoint.GetY();
}

void TCaBaseAxisNet::GetInsertPointImage(double& X, double& Y)
{
    X = FInsertPoint.ScaleX(FInsertPoint.GetX());
    Y = FInsertPoint.ScaleY(FInsertPoint.GetY());
}

void TCaBaseAxisNet::GetAngles(double& RotateAngle, double& AxisAngle)
{
    RotateAngle = FRotateAngle;
    // The base reports its two axis directions as perpendicular, whatever the rotation.
    AxisAngle = 90;
}

TCaAxisTypeSet TCaBaseAxisNet::GetShowNoSet()
{
    return UseGlobalDrawSetting() ? kvld::GetAxisNetDrawSetting().ShowNoSet : FShowNoSet;
}

std::string TCaBaseAxisNet::GetLineStyle()
{
    return UseGlobalDrawSetting() ? kvld::GetAxisNetDrawSetting().AxisNetLineStyle : "实线";
}

// Comes from the shared settings whether or not the list uses them, unlike the line style above.
kvld::TColor32 TCaBaseAxisNet::GetLineColor() { return kvld::Color32(kvld::GetAxisNetDrawSetting().AxisNetLineColor); }

kvld::TColor32 TCaBaseAxisNet::GetLockedColor()
{
    return UseGlobalDrawSetting() ? kvld::Color32(kvld::GetAxisNetDrawSetting().AxisNetLockedColor) : 0xFF7F7F7F;
}

std::string TCaBaseAxisNet::GetRemarkLineStyle()
{
    return UseGlobalDrawSetting() ? kvld::GetAxisNetDrawSetting().RemarkLineStyle : "实线";
}

kvld::TColor32 TCaBaseAxisNet::GetRemarkLineColor()
{
    return kvld::Color32(kvld::GetAxisNetDrawSetting().RemarkLineColor);
}

double TCaBaseAxisNet::GetAxisMarkDistance() { return kvld::GetAxisNetDrawSetting().AxisMarkDistance; }

double TCaBaseAxisNet::GetDiagonalLen() { return kvld::GetAxisNetDrawSetting().DiagonalLen; }

// ---- Insertion point, angle and relayout ----------------------------------------

void TCaBaseAxisNet::SyncInsertPoint()
{
    // Without a list, FDX and FDY keep the new position while the point stays put; the next sync
    // after the net joins a list brings it over. Equal coordinates cause no write.
    if (GetAxisNetListIntf() && (FInsertPoint.GetX() != FDX || FInsertPoint.GetY() != FDY))
        FInsertPoint.SetXY(FDX, FDY);
}

TCaAxisPoint& TCaBaseAxisNet::GetInsertPointObject()
{
    SyncInsertPoint();
    return FInsertPoint;
}

void TCaBaseAxisNet::SetInsertPoint(double X, double Y)
{
    FDX = X;
    FDY = Y;
    // The point is synced before Changed, so a layout that reads it already sees the new position.
    SyncInsertPoint();
    Changed();
}

void TCaBaseAxisNet::OffsetInsertPoint(double OX, double OY)
{
    // A zero offset moves nothing, yet Changed still runs below, so the project is marked modified
    // and the net is laid out again.
    if (OX != 0)
        FDX += OX;
    if (OY != 0)
        FDY += OY;
    SyncInsertPoint();
    Changed();
}

void TCaBaseAxisNet::SetInsertPointFromImage(double X, double Y)
{
    ICaAxisNetListIntf* list = GetAxisNetListIntf();
    if (!list)
        return;
    double rx = 0;
    double ry = 0;
    list->GetRefPoint(rx, ry);
    // The reference point is taken off before scaling, as it is in image units too. With X = 14,
    // rx = 10 and a horizontal scale of 50, FDX becomes 200.
    FDX = FInsertPoint.GetHorizontalScale() * (X - rx);
    FDY = FInsertPoint.GetVerticalScale() * (Y - ry);
    SyncInsertPoint();
    Changed();
}

void TCaBaseAxisNet::SetInsertPointFromAxisPoint(TCaAxisPoint& Point)
{
    SetInsertPointFromImage(Point.GetX(), Point.GetY());
}

void TCaBaseAxisNet::SetRotateAngle(double Angle)
{
    if (Angle == FRotateAngle)
        return;
    // The angle is stored before anyone is told, so the list and the receivers of the change read
    // the new value. An equal angle returned above, which keeps repeated sets silent.
    FRotateAngle = Angle;
    NotifyList();
    SendChange(3);
}

bool TCaBaseAxisNet::HitInsertPoint(double X, double Y, double Zoom)
{
    if (!FInsertPoint.HitTest(X, Y, static_cast<float>(Zoom)))
        return false;
    // A hit selects only the insertion point, not the net, and a miss leaves an earlier selection
    // as it was.
    FInsertPoint.SetSelected(true);
    return true;
}

void TCaBaseAxisNet::ClearSelection()
{
    // Calls the base version because the net's own SetSelected would cover the net and its point,
    // but the axes need clearing as well.
    TCaBaseItemNotify::SetSelected(false);
    FInsertPoint.SetSelected(false);
    for (TCaAxisList* list : {&FLeftAxisList, &FRightAxisList, &FUpAxisList, &FDownAxisList})
        list->ClearSelection();
}

TCaAxisPoint* TCaBaseAxisNet::FindIntersectionRounded(double X, double Y) const
{
    return FIntersections.FindRounded(X, Y);
}

void TCaBaseAxisNet::EndUpdate()
{
    // The flag is not a counter: after two BeginUpdate calls, the first EndUpdate already lays
    // out. It must be cleared before Relayout, which would otherwise return at once.
    FUpdating = false;
    Relayout();
}

void TCaBaseAxisNet::Relayout()
{
    if (FUpdating)
        return;
    // Counts only layouts that really run; calls held back by FUpdating are not included.
    ++FLayoutCount;
    // The axes must be placed first, since the intersections depend on where they lie.
    LayoutAxes();
    BuildIntersections();
}

void TCaBaseAxisNet::Changed()
{
    // Happens even during an update, so a batch of edits marks the project modified although its
    // layout waits for EndUpdate.
    MarkModified();
    Relayout();
}

void TCaBaseAxisNet::SendChange(int Kind) { SendChangeNotify(this, cdUpward, Kind); }

bool TCaBaseAxisNet::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    // A change message without CalcInfo is treated as upward. One in another direction is consumed
    // without effect, and in neither case does the base class see it.
    if (!Message.CalcInfo || Message.CalcInfo->Direction == cdUpward)
        Changed();
    return true;
}

void TCaBaseAxisNet::MoveAxesBy(double OX, double OY)
{
    // Offsets arrive in image units while axis points are stored unscaled, so each is multiplied
    // by the insertion point's scale: OX = 2 at a scale of 100 moves the ends by 200. Axes that
    // are not TCaBeeLineAxis stay where they are.
    const double sx = FInsertPoint.GetHorizontalScale();
    const double sy = FInsertPoint.GetVerticalScale();
    for (TCaAxisList* list : {&FLeftAxisList, &FRightAxisList, &FUpAxisList, &FDownAxisList})
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* axis = dynamic_cast<TCaBeeLineAxis*>(list->AxisAt(i)))
                for (TCaAxisPoint* point : {axis->GetBeginPoint(), axis->GetEndPoint()})
                    point->SetXY(point->GetX() + OX * sx, point->GetY() + OY * sy);
}

void TCaBaseAxisNet::MoveBy(double OX, double OY)
{
    TCaAxisPoint& point = GetInsertPointObject();
    if (OX != 0)
        FDX += OX * point.GetHorizontalScale();
    if (OY != 0)
        FDY += OY * point.GetVerticalScale();
    // The axes move along with the offsets, and Changed comes last so that the layout starts from
    // a net moved as a whole.
    MoveAxesBy(OX, OY);
    SyncInsertPoint();
    Changed();
}

// ---- Searches and polygon tests ----------------------------------------------------

void TCaBaseAxisNet::BuildIntersections() { FIntersections.Clear(); }

bool TCaBaseAxisNet::FindNearIntersectionPoint(double& Distance, double& X, double X0, double Y0, double& Y,
                                               std::string& SnapName)
{
    bool found = false;
    for (int i = 0; i < FIntersections.GetCount(); ++i) {
        TCaAxisPoint* point = FIntersections.GetAxisPoint(i);
        const double d = GetDistanceXY(point->GetX(), point->GetY(), X0, Y0);
        // Distance is the search radius on entry and shrinks with each hit. Because of <=, the
        // later of two equally near points wins: a radius of 5 with points at 4, 3 and 3 ends on
        // the third. Without a hit, the outputs keep the caller's values.
        if (d <= Distance) {
            Distance = d;
            X = point->GetX();
            Y = point->GetY();
            SnapName = "TCaSnapDrawingfork";
            found = true;
        }
    }
    return found;
}

bool TCaBaseAxisNet::FindNearIntersection(double& Distance, double& X, double X0, double Y0, double& Y,
                                          std::string& SnapName)
{
    return FindNearIntersectionPoint(Distance, X, X0, Y0, Y, SnapName);
}

TCaBaseAxis* TCaBaseAxisNet::SelectAxisAt(double X, double Y, double Zoom)
{
    // The order decides when axes of several sides lie under the point: the first list with a hit
    // wins and the later ones are not asked.
    for (TCaAxisList* list : {&FLeftAxisList, &FRightAxisList, &FUpAxisList, &FDownAxisList})
        if (TCaBaseAxis* axis = list->SelectAxisAt(X, Y, Zoom))
            return axis;
    return nullptr;
}

TCaBaseAxis* TCaBaseAxisNet::FindAxisAt(double X, double Y, double Zoom)
{
    for (TCaAxisList* list : {&FLeftAxisList, &FRightAxisList, &FUpAxisList, &FDownAxisList})
        if (TCaBaseAxis* axis = list->FindAxisAt(X, Y, Zoom))
            return axis;
    return nullptr;
}

bool TCaBaseAxisNet::FindAxisOfSegment(const GLineSeg& Segment, std::string& IDPath)
{
    for (TCaAxisList* list : {&FLeftAxisList, &FRightAxisList, &FUpAxisList, &FDownAxisList})
        if (list->FindAxisOfSegment(Segment, IDPath))
            return true;
    return false;
}

void TCaBaseAxisNet::GetOutline(TCaAxisNetRect& Rect) { Rect = {}; }

// The base ignores its arguments and reports no axis in reach; a net that supports this search
// overrides it.
double TCaBaseAxisNet::GetNearestAxisDistance(std::uint8_t, double, double, double, double, double)
{
    return kNoDistance;
}

void TCaBaseAxisNet::DumpAxes(std::vector<std::string>& Lines)
{
    for (TCaAxisList* list : {&FLeftAxisList, &FDownAxisList, &FRightAxisList, &FUpAxisList})
        list->DumpAxes(Lines);
}

bool TCaBaseAxisNet::ListQuad(TCaAxisList& List, int MinAxes, TArrayGPointF& Quad)
{
    // The second test matters when MinAxes is 0 or less, since AxisAt(0) needs an axis to return.
    if (List.GetCount() < MinAxes || List.GetCount() == 0)
        return false;
    TCaBaseAxis* first = List.AxisAt(0);
    TCaBaseAxis* last = List.AxisAt(List.GetCount() - 1);
    if (!first || !last)
        return false;
    // The corners run round the shape instead of crossing it. Axes (0,0)-(10,0) and (0,5)-(10,5)
    // give (0,0), (0,5), (10,5), (10,0). Only the first and last axes count, so the quadrilateral
    // spans the list only if these are its outermost. A single axis gives a quadrilateral
    // collapsed onto it.
    Quad = {first->GetBeginPoint()->GetGPointF(), last->GetBeginPoint()->GetGPointF(),
            last->GetEndPoint()->GetGPointF(), first->GetEndPoint()->GetGPointF()};
    return true;
}

bool TCaBaseAxisNet::ContainsPolygon(const TArrayGPointF& Polygon)
{
    for (TCaAxisList* list : {&FLeftAxisList, &FRightAxisList}) {
        TArrayGPointF quad;
        if (!ListQuad(*list, 2, quad))
            continue;
        // One vertex with a result other than 2 in either quadrilateral is enough; the polygon
        // need not lie inside as a whole.
        for (const GPointF& p : Polygon)
            if (PointInPolygon(quad.data(), 4, p) != 2)
                return true;
    }
    return false;
}

bool TCaBaseAxisNet::TouchesPolygon(const TArrayGPointF& Polygon)
{
    // The polygon edges are tested only when no intersection point already settles the answer.
    return HasIntersectionInPolygon(Polygon) || OverlapsPolygon(Polygon);
}

bool TCaBaseAxisNet::HasIntersectionInPolygon(const TArrayGPointF& Polygon)
{
    for (int i = 0; i < FIntersections.GetCount(); ++i)
        if (PointInPolygon(Polygon.data(), static_cast<int>(Polygon.size()),
                           FIntersections.GetAxisPoint(i)->GetGPointF()) != 2)
            return true;
    return false;
}

bool TCaBaseAxisNet::OverlapsPolygon(const TArrayGPointF& Outline)
{
    // Corners 0 to 3 are read below. The segments 0-3 and 1-2 are two opposite sides of a
    // four-cornered outline.
    if (Outline.size() < 4)
        return false;
    for (TCaAxisList* list : {&FLeftAxisList, &FRightAxisList}) {
        TArrayGPointF quad;
        if (!ListQuad(*list, 2, quad))
            continue;
        return IsSegmentEnterPolygon({Outline[0], Outline[3]}, quad, 1e-6, 1e-6)
            || IsSegmentEnterPolygon({Outline[1], Outline[2]}, quad, 1e-6, 1e-6);
    }
    return false;
}

double TCaBaseAxisNet::GetOutlineDistance(const TArrayGPointF& Outline)
{
    // Also keeps the averaging below from dividing by zero.
    if (Outline.empty())
        return kNoDistance;
    // This is the mean of the vertices, not the centre of the area, so closely spaced vertices
    // pull it towards them.
    GPointF c;
    for (const GPointF& p : Outline) {
        c.X += p.X;
        c.Y += p.Y;
    }
    c.X /= static_cast<double>(Outline.size());
    c.Y /= static_cast<double>(Outline.size());
    double best = kNoDistance;
    for (TCaAxisList* list : {&FLeftAxisList, &FRightAxisList}) {
        TArrayGPointF q;
        // One axis suffices here, unlike in the polygon tests: its collapsed quadrilateral still
        // has the axis itself as an edge.
        if (!ListQuad(*list, 1, q))
            continue;
        // Distances are to the edges, so a centre inside the quadrilateral gets a positive
        // distance, not zero.
        for (const GLineSeg& edge : {GLineSeg{q[3], q[0]}, GLineSeg{q[0], q[1]}, GLineSeg{q[1], q[2]},
                                     GLineSeg{q[2], q[3]}}) {
            GPointF foot;
            best = std::min(best, GetPointSegmentDistance(c, edge, foot));
        }
    }
    return best;
}

double TCaBaseAxisNet::GetNearestAxisDistanceToPoint(const GPointF& P) const
{
    // Empty lists are skipped, so a net without axes returns kNoDistance.
    double best = kNoDistance;
    for (const TCaAxisList* list : {&FLeftAxisList, &FRightAxisList, &FUpAxisList, &FDownAxisList})
        if (list->GetCount() > 0)
            best = std::min(best, list->GetNearestDistance(P));
    return best;
}

namespace {

// Finds an axis that can give a direction: one whose ends coincide exactly has none and is passed
// over. Lists are searched in the order given, so the left side goes before the right and down
// before up.
TCaBaseAxis* FirstProperAxis(std::initializer_list<TCaAxisList*> Lists)
{
    for (TCaAxisList* list : Lists)
        for (int i = 0; i < list->GetCount(); ++i)
            if (TCaBaseAxis* axis = list->AxisAt(i);
                axis && (axis->GetBeginPoint()->GetX() != axis->GetEndPoint()->GetX()
                         || axis->GetBeginPoint()->GetY() != axis->GetEndPoint()->GetY()))
                return axis;
    return nullptr;
}

} // namespace

TCaBaseAxis* TCaBaseAxisNet::FindFirstLeftRightAxis() { return FirstProperAxis({&FLeftAxisList, &FRightAxisList}); }

TCaBaseAxis* TCaBaseAxisNet::FindFirstDownUpAxis() { return FirstProperAxis({&FDownAxisList, &FUpAxisList}); }

// ---- Element --------------------------------------------------------------------

const char* TCaBaseAxisNet::ListElementName(const TCaAxisList& List)
{
    // WriteLists and StartListChild both take their names from here, so a renamed element would no
    // longer match lists in existing files.
    switch (List.GetAxisType()) {
    case atDown:
        return "DownAxisList";
    case atLeft:
        return "LeftAxisList";
    case atUp:
        return "UpAxisList";
    case atRight:
        return "RightAxisList";
    }
    return "AxisList";
}

void TCaBaseAxisNet::AppendNetAttrs(std::string& Text, const double* AxisRotateAngle)
{
    AppendAttr(Text, "ClassName", ClassName());
    AppendAttr(Text, "ID", std::to_string(GetIDValue()));
    AppendAttr(Text, "Name", GetName());
    AppendAttr(Text, "RotateAngle", XmlFloatToStr(FRotateAngle));
    // A null pointer leaves the attribute out altogether, while a pointer to 0 writes it.
    if (AxisRotateAngle)
        AppendAttr(Text, "AxisRotateAngle", XmlFloatToStr(*AxisRotateAngle));
    AppendAttr(Text, "DX", XmlFloatToStr(FDX));
    AppendAttr(Text, "DY", XmlFloatToStr(FDY));
    // Writes the net's own set, not the one from GetShowNoSet, so global settings do not leak into
    // the stored net.
    AppendAttr(Text, "ShowNoSet", AxisTypeSetToText(FShowNoSet));
    AppendAttr(Text, "Visible", XmlBoolToStr(FVisible));
    AppendAttr(Text, "GUID", GetGUID());
}

void TCaBaseAxisNet::ReadNetAttrs(const TCaSAXAttributes& Attributes)
{
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
    SetName(Attributes.GetValueFromName("Name"));
    // Written straight to the field, since SetRotateAngle would notify the list and send a change
    // while the net is only half read.
    FRotateAngle = kvld::RequiredFloatAttr(Attributes, "RotateAngle");
    FDX = kvld::RequiredFloatAttr(Attributes, "DX");
    FDY = kvld::RequiredFloatAttr(Attributes, "DY");
    SyncInsertPoint();
    FShowNoSet = TextToAxisTypeSet(Attributes.GetValueFromName("ShowNoSet"));
    FVisible = XmlStrToBool(Attributes.GetValueFromName("Visible"));
    // An element without a GUID leaves the net the one it already has, such as that from its
    // constructor.
    std::string guid;
    if (Attributes.TryGetValue("GUID", guid))
        FGUID = guid;
}

// Empty lists get no element, so reading never reaches StartListChild for them and they are not
// cleared there.
void TCaBaseAxisNet::WriteLists(kvld::TStream* Stream, std::initializer_list<TCaAxisList*> Lists)
{
    for (TCaAxisList* list : Lists)
        if (list->GetCount() > 0)
            WriteChild(Stream, list, ListElementName(*list));
}

bool TCaBaseAxisNet::StartListChild(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child,
                                    std::initializer_list<TCaAxisList*> Lists)
{
    for (TCaAxisList* list : Lists)
        if (kvld::SameText(Name, ListElementName(*list))) {
            // Emptied first, so the axes read now replace the old ones instead of joining them.
            list->Clear();
            // The list reads its own attributes through this call, and the child slot it needs is
            // thrown away. Child then names the list itself as the receiver of the nested
            // elements.
            TObject* none = nullptr;
            list->StartElement(Name, Attributes, none);
            Child = list;
            return true;
        }
    return false;
}

void TCaBaseAxisNet::RotatedSpanBounds(double W, double H, TCaAxisNetRect& Rect)
{
    const double radians = FRotateAngle * std::numbers::pi / 180;
    const double s = std::sin(radians);
    const double c = std::cos(radians);
    const GPointF p0 = GetInsertPointObject().GetGPointF();
    // W runs along (c, -s) and H along (-s, -c) from the insertion point, so at angle 0 the span
    // extends right and towards smaller Y. At 90 degrees with W = 10, H = 5 and the point at (0,
    // 0), the result is Left -5, Top -10, Right 0, Bottom 0, apart from rounding.
    const double xs[4] = {p0.X, p0.X - H * s, p0.X - H * s + W * c, p0.X + W * c};
    const double ys[4] = {p0.Y, p0.Y - H * c, p0.Y - H * c - W * s, p0.Y - W * s};
    Rect.Left = static_cast<float>(*std::min_element(xs, xs + 4));
    Rect.Top = static_cast<float>(*std::min_element(ys, ys + 4));
    Rect.Right = static_cast<float>(*std::max_element(xs, xs + 4));
    Rect.Bottom = static_cast<float>(*std::max_element(ys, ys + 4));
}

double TCaBaseAxisNet::SignedAxisDistance(double D1, double D2, double Threshold)
{
    // The whole || expression is the condition of the ?:. With Threshold 5, the pairs (D1, D2) =
    // (8, 3) and (3, 4) keep D1, while (6, 8) gives -6 and (3, 9) gives -3.
    return (D1 >= Threshold && D1 >= D2) || (D1 < Threshold && Threshold > D2) ? D1 : -D1;
}
