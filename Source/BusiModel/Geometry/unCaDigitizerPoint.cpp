/*
 * Reads, writes, copies and undoes the vertices of plan shapes and expands arc vertices into runs
 * of intermediate points. A vertex keeps just its flag and split settings; the circle is worked
 * out on demand from its cyclic neighbours in the owning list, so a vertex outside a list has no
 * arc. While reading, the list creates a vertex, takes ownership of it and then lets it read its
 * own attributes. Setters and list changes send notices towards the owners, whereas reading,
 * Assign and undo write the arc fields directly and send no arc notice.
 */
#include "BusiModel/Geometry/unCaDigitizerPoint.h"

#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

KVLD_DEFINE_CLASS(TCaDigitizerPoint, TCaPoint, kvld::NewModelObject<TCaDigitizerPoint>, {})
KVLD_DEFINE_CLASS(TCaDigitizerPointMemenTo, TCaPointMemenTo, kvld::NewOnHeap<TCaDigitizerPointMemenTo>, {})
KVLD_DEFINE_CLASS(TCaDigitizerPointList, TCaPointList, kvld::NewModelObject<TCaDigitizerPointList>, {})
KVLD_DEFINE_CLASS(TCaHostPoint, TCaDigitizerPoint, kvld::NewModelObject<TCaHostPoint>, {})
KVLD_DEFINE_CLASS(TCaHostPointMemenTo, TCaDigitizerPointMemenTo, kvld::NewOnHeap<TCaHostPointMemenTo>, {})

namespace {

// A stored ID replaces the one the item took when it was attached; the project
// then knows the item by the stored ID's path only.
void TakeStoredIDOf(TCaBaseItem& Item, std::uint32_t ID)
{
    // The old path has to go while the old ID is still set; after SetIDValue the item no longer
    // carries the ID it was registered under. Without an ID or an owner there is nothing to take
    // back.
    if (Item.GetIDValue() != 0 && Item.GetOwner())
        Item.UnregisterIDPath();
    Item.SetIDValue(ID);
    Item.RegisterIDPath();
}

bool ReadUInt32(const TCaSAXAttributes& Attributes, std::string_view Name, std::uint32_t& Value)
{
    std::string text;
    // False for a missing attribute as well as for text that does not parse; callers use Value
    // only after true.
    return Attributes.TryGetValue(Name, text) && kvld::TryStrToUInt32(text, Value);
}

bool ReadFloat(const TCaSAXAttributes& Attributes, std::string_view Name, double& Value)
{
    std::string text;
    return Attributes.TryGetValue(Name, text) && TryXmlStrToFloat(text, Value);
}

bool ReadInt(const TCaSAXAttributes& Attributes, std::string_view Name, std::int32_t& Value)
{
    std::string text;
    return Attributes.TryGetValue(Name, text) && kvld::TryStrToInt(text, Value);
}

} // namespace

// ---- Point ------------------------------------------------------------------

void TCaDigitizerPoint::Assign(TObject* Source)
{
    auto* source = kvld::FastCast<TCaDigitizerPoint>(Source);
    // Tested before the inherited call, so that a source of another class changes nothing at all,
    // not even the coordinates.
    if (!source)
        return;
    TCaPoint::Assign(Source);
    FArc = source->FArc;
    FDPP = source->FDPP;
    FSN = source->FSN;
    FPAS = source->FPAS;
}

bool TCaDigitizerPoint::Equals(TObject* Other)
{
    auto* other = kvld::FastCast<TCaDigitizerPoint>(Other);
    return other && other->GetX() == GetX() && other->GetY() == GetY() && other->FArc == FArc &&
           other->FDPP == FDPP && other->FSN == FSN && other->FPAS == FPAS;
}

std::string TCaDigitizerPoint::StoredAttributes(bool WithZ)
{
    std::string text;
    AppendAttr(text, "ID", std::to_string(GetIDValue()));
    // StartPointChild hands this name to the point factory when the list is read again, so it
    // decides the class the vertex comes back as.
    AppendAttr(text, "PointType", ClassName());
    AppendAttr(text, "X", XmlFloatToStr(GetX()));
    AppendAttr(text, "Y", XmlFloatToStr(GetY()));
    if (WithZ)
        AppendAttr(text, "Z", XmlFloatToStr(GetZ()));
    AppendAttr(text, "ARC", XmlBoolToStr(FArc));
    AppendAttr(text, "DPP", XmlFloatToStr(FDPP));
    // The raw count, not GetSN: a stored 1 is written back as 1 although arcs are split as if it
    // were 2.
    AppendAttr(text, "SN", XmlIntToStr(FSN));
    AppendAttr(text, "PAS", XmlIntToStr(FPAS));
    return text;
}

std::string TCaDigitizerPoint::GetXmlAttributes() { return StoredAttributes(true); }

void TCaDigitizerPoint::ReadStoredAttributes(const TCaSAXAttributes& Attributes, bool WithZ)
{
    // Each attribute on its own: one bad value must not cost the others.
    std::uint32_t id = 0;
    if (ReadUInt32(Attributes, "ID", id))
        TakeStoredID(id);
    double value = 0;
    if (ReadFloat(Attributes, "X", value))
        SetX(value);
    if (ReadFloat(Attributes, "Y", value))
        SetY(value);
    if (WithZ && ReadFloat(Attributes, "Z", value))
        SetZ(value);
    std::string text;
    // SetArc would not do here: the list reads its points one after the other, so the second
    // vertex still has the first on both sides and SetArc would refuse the flag.
    if (Attributes.TryGetValue("ARC", text))
        FArc = XmlStrToBool(text);
    if (ReadFloat(Attributes, "DPP", value))
        FDPP = value;
    std::int32_t number = 0;
    if (ReadInt(Attributes, "SN", number))
        FSN = number;
    // The range is checked before the narrowing cast; 256 would otherwise become 0 and silently
    // switch the arc to splitting by count.
    if (ReadInt(Attributes, "PAS", number) && number >= 0 && number <= 255)
        FPAS = static_cast<std::uint8_t>(number);
}

int TCaDigitizerPoint::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    // An empty name stands for the vertex's own element, which is how StartPointChild passes its
    // attributes on.
    if (!Name.empty())
        return -1;
    ReadStoredAttributes(Attributes, true);
    return saxContinue;
}

void TCaDigitizerPoint::TakeStoredID(std::uint32_t ID) { TakeStoredIDOf(*this, ID); }

namespace {

constexpr int kArcNotice = 14;
constexpr double kFullTurn = 2 * std::numbers::pi;

// The direction of (DX, DY) with Y pointing down, in [0, 2 pi).
double DownAngle(double DX, double DY)
{
    // Negating DY turns the downward Y axis into the usual mathematical one. atan2 answers between
    // -pi and pi, so the lower half is shifted up: (0, 1), straight down, gives -pi/2 and becomes
    // 3 pi/2.
    const double angle = std::atan2(-DY, DX);
    return angle < 0 ? angle + kFullTurn : angle;
}

// The turn from direction A to direction B, in [0, 2 pi).
double TurnBetween(double A, double B)
{
    // fmod keeps the sign of B - A, hence the correction. From 3 pi/2 to pi/2 the difference is
    // -pi, and the turn becomes pi.
    const double turn = std::fmod(B - A, kFullTurn);
    return turn < 0 ? turn + kFullTurn : turn;
}

} // namespace

void TCaDigitizerPoint::SendNotice(int Kind) { ForwardChangeNotify(GetOwner(), this, cdUpward, nullptr, Kind); }

void TCaDigitizerPoint::Notify(TMessage& Message)
{
    if (!TCaBaseItemNotify::NotificationsSuppressed())
        HandleMessage(Message);
}

void TCaDigitizerPoint::HandleMessage(TMessage& Message) { ForwardUpwardChange(Message, GetOwner(), this); }

void TCaDigitizerPoint::GetNeighbours(TCaPoint*& Previous, TCaPoint*& Next) const
{
    Previous = Next = nullptr;
    auto* list = kvld::FastCast<TCaPointList>(GetOwner());
    const int count = list ? list->GetCount() : 0;
    const int index = count > 0 ? list->IndexOf(const_cast<TCaDigitizerPoint*>(this)) : -1;
    if (index < 0)
        return;
    // Adding count before the modulo keeps the first vertex from reaching index -1: with 4 points,
    // index 0 has 3 before it and 1 after it. In a list of two both neighbours are the same point,
    // and in a list of one they are the vertex itself.
    Previous = list->GetPoint((index + count - 1) % count);
    Next = list->GetPoint((index + 1) % count);
}

void TCaDigitizerPoint::SetArc(bool Value)
{
    if (Value == FArc)
        return;
    TCaPoint* previous = nullptr;
    TCaPoint* next = nullptr;
    GetNeighbours(previous, next);
    const auto isArc = [](TCaPoint* P) {
        auto* vertex = kvld::FastCast<TCaDigitizerPoint>(P);
        return vertex && vertex->FArc;
    };
    // The neighbours are the end points of the arc, so they must be two distinct points and no arc
    // vertices themselves. The same test guards clearing the flag, and a refused change sends no
    // notice.
    if (!previous || !next || previous == next || previous == this || isArc(previous) || isArc(next))
        return;
    FArc = Value;
    SendNotice(kArcNotice);
}

void TCaDigitizerPoint::SetDPP(double Value)
{
    if (Value == FDPP)
        return;
    // Stored even while the arc is split by count, so that the angle is in place once SetPAS
    // switches over.
    FDPP = Value;
    if (FPAS == 1)
        SendNotice(kArcNotice);
}

void TCaDigitizerPoint::SetSN(std::int32_t Value)
{
    if (Value == FSN)
        return;
    // The early exit compares the value as passed, before the limit is applied; SetSN(0) on a
    // vertex with 50 stores 2.
    FSN = std::max(Value, 2);
    if (FPAS == 0)
        SendNotice(kArcNotice);
}

void TCaDigitizerPoint::SetPAS(std::uint8_t Value)
{
    if (Value == FPAS)
        return;
    FPAS = Value;
    SendNotice(kArcNotice);
}

// Arc counts only when the result is true; a failure at the step or the count leaves it partly
// filled.
bool TCaDigitizerPoint::GetArcGeometry(TArcGeometry& Arc) const
{
    if (!FArc)
        return false;
    TCaPoint* previous = nullptr;
    TCaPoint* next = nullptr;
    GetNeighbours(previous, next);
    if (!kvld::FastCast<TCaDigitizerPoint>(previous) || !kvld::FastCast<TCaDigitizerPoint>(next))
        return false;
    const double px = previous->GetX(), py = previous->GetY();
    const double nx = next->GetX(), ny = next->GetY();
    if (!GetCircumcenter(px, py, GetX(), GetY(), nx, ny, Arc.CX, Arc.CY))
        return false;
    Arc.Radius = std::hypot(px - Arc.CX, py - Arc.CY);
    Arc.Start = DownAngle(px - Arc.CX, py - Arc.CY);
    const double sweep = TurnBetween(Arc.Start, DownAngle(nx - Arc.CX, ny - Arc.CY));
    // The turn is seen from the vertex, from the previous to the next point, and tells on which
    // side of the chord the vertex lies. That selects one of the two arcs between the neighbours:
    // sweep itself, or the rest of the circle when the turn is below pi.
    Arc.Turn = TurnBetween(DownAngle(px - GetX(), py - GetY()), DownAngle(nx - GetX(), ny - GetY()));
    const double span = Arc.Turn < std::numbers::pi ? kFullTurn - sweep : sweep;
    // Counts and steps come from files: a step that is no positive finite number
    // splits nothing, and no arc yields more than kMaxArcPoints points.
    double count = 0;
    if (FPAS != 0) {
        // FDPP is in degrees. A half circle split every 7 degrees gives 180 / 7 = 25.7, cut to 25
        // points, and the last gap before the next vertex is 5 degrees.
        Arc.Step = FDPP * std::numbers::pi / 180;
        if (!std::isfinite(Arc.Step) || Arc.Step <= 0)
            return false;
        count = std::trunc(span / Arc.Step);
    } else {
        Arc.Step = span / GetSN();
        if (!std::isfinite(Arc.Step) || Arc.Step <= 0)
            return false;
        // The end points are vertices of their own, so n parts need n - 1 points between them: the
        // default 50 gives 49.
        count = GetSN() - 1;
    }
    // Limited while still a double, since converting a value beyond the range of int is undefined.
    Arc.Count = static_cast<int>(std::min<double>(count, kMaxArcPoints));
    // A step longer than the arc yields no point, for instance 90 degrees on an arc of 60.
    // Reporting failure makes callers fall back to the vertex itself.
    return Arc.Count != 0;
}

int TCaDigitizerPoint::GetArcPointCount() const
{
    TArcGeometry arc;
    // The 1 stands for the vertex itself, which AppendExpanded writes when there are no arc
    // points.
    return GetArcGeometry(arc) ? arc.Count : 1;
}

ICaDigitizerShape* TCaDigitizerPoint::GetShape() const
{
    return kvld::FindOwnerIntf<ICaDigitizerShape>(GetOwner());
}

// ---- Memento ----------------------------------------------------------------

void TCaDigitizerPointMemenTo::SaveState(TObject* Object)
{
    auto* point = kvld::FastCast<TCaDigitizerPoint>(Object);
    if (!point)
        return;
    TCaPointMemenTo::SaveState(Object);
    FID = point->GetIDValue();
    FIDPath = point->GetIDPath();
    FArc = point->FArc;
    FDPP = point->FDPP;
    // The raw count again, so that undo brings back a value below 2 unchanged.
    FSN = point->FSN;
    FPAS = point->FPAS;
    auto* shape = kvld::FastCast<ICaIDItem>(point->GetShape());
    // Empty when the vertex has no shape above it or the shape offers no ID interface.
    FShapeIDPath = shape ? shape->GetIDPath() : std::string();
}

void TCaDigitizerPointMemenTo::RestoreState(TObject* Object)
{
    auto* point = kvld::FastCast<TCaDigitizerPoint>(Object);
    if (!point)
        return;
    // The arc fields are written past the setters: SetArc could refuse the flag because of the
    // neighbours' current state, and each setter could send a notice in the middle of the undo.
    TCaPointMemenTo::RestoreState(Object);
    point->FArc = FArc;
    point->FDPP = FDPP;
    point->FSN = FSN;
    point->FPAS = FPAS;
    point->SetIDValue(FID);
}

// ---- List -------------------------------------------------------------------

namespace {
constexpr int kListNotice = 22;
}

void TCaDigitizerPointList::Notify(TMessage& Message)
{
    if (!TCaBaseItemNotify::NotificationsSuppressed())
        HandleMessage(Message);
}

void TCaDigitizerPointList::HandleMessage(TMessage& Message) { ForwardUpwardChange(Message, GetOwner(), this); }

// Starts at the list itself, so the notice passes through its own Notify and is dropped there
// under suppression; the notice of a vertex starts at its owner instead.
void TCaDigitizerPointList::SendListNotice() { ForwardChangeNotify(this, this, cdUpward, this, kListNotice); }

void TCaDigitizerPointList::InsertPoint(int Index, TObject* Point)
{
    // The change comes first in each of these overrides, so that receivers of the notice find the
    // list in its new state.
    TCaPointList::InsertPoint(Index, Point);
    SendListNotice();
}

void TCaDigitizerPointList::Delete(int Index)
{
    TCaPointList::Delete(Index);
    SendListNotice();
}

TObject* TCaDigitizerPointList::ExtractPoint(TObject* Point)
{
    TObject* extracted = TCaPointList::ExtractPoint(Point);
    // Sent whatever the inherited call returned.
    SendListNotice();
    return extracted;
}

void TCaDigitizerPointList::MovePoint(int From, int To)
{
    TCaPointList::MovePoint(From, To);
    SendListNotice();
}

void TCaDigitizerPointList::WriteElement(kvld::TStream* Stream)
{
    const std::string name = XmlEscape(GetElementName());
    std::string head = "<" + name;
    AppendAttr(head, "ID", std::to_string(GetIDValue()));
    head += '>';
    WriteText(Stream, head);
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetPoint(i), "Point");
    WriteText(Stream, "</" + name + ">");
}

int TCaDigitizerPointList::SaveToStream(kvld::TStream* Stream)
{
    WriteElement(Stream);
    return 0;
}

int TCaDigitizerPointList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        std::uint32_t id = 0;
        // Without a usable ID the list keeps the one it has and still registers, so either branch
        // leaves a registered path.
        if (ReadUInt32(Attributes, "ID", id))
            TakeStoredIDOf(*this, id);
        else
            RegisterIDPath();
    } else if (kvld::SameText(Name, "Point")) {
        StartPointChild(Attributes, TCaDigitizerPoint::StaticClassInfo(), Child);
    }
    return saxContinue;
}

void TCaDigitizerPointList::StartPointChild(const TCaSAXAttributes& Attributes, const kvld::TClassInfo& PointClass,
                                            TObject*& Child)
{
    std::string type;
    Attributes.TryGetValue("PointType", type);
    std::unique_ptr<TCaPoint> point;
    // The unique_ptr holds the point until the list takes it over, and frees a factory product
    // that turns out to be of an unsuitable class.
    if (!type.empty())
        point.reset(GetPointFactory().CreatePoint(type));
    // A stored class is accepted only when it is PointClass or derived from it, so the list never
    // gets a vertex less specific than it asks for. Otherwise the attributes are read into a fresh
    // PointClass.
    if (point && point->InheritsFrom(PointClass))
        point->SetOwner(this);
    else
        point.reset(CreatePoint(&PointClass));
    TCaPoint* added = point.get();
    // Appended before its attributes are read: the ID path is registered during that reading and
    // the point should already hang in the list by then. The list owns it from here on, and added
    // only refers to it.
    AppendOwned(point.release());
    TObject* none = nullptr;
    added->StartElement({}, Attributes, none);
    // Later events inside the Point element go to the new vertex.
    Child = added;
}

namespace {

// An arc vertex that is neither the first nor the last point of the list.
const TCaDigitizerPoint* InnerArcVertex(const TCaPointList& List, int Index)
{
    auto* vertex = kvld::FastCast<const TCaDigitizerPoint>(List.GetPoint(Index));
    // The neighbours used by GetArcGeometry wrap around, so it would bend an arc across the ends
    // of the list; this index test is what rules that out.
    return vertex && vertex->GetArc() && Index > 0 && Index < List.GetCount() - 1 ? vertex : nullptr;
}

} // namespace

bool TCaDigitizerPointList::HasArcs() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* vertex = kvld::FastCast<const TCaDigitizerPoint>(GetPoint(i)); vertex && vertex->GetArc())
            return true;
    return false;
}

TArrayGPointF TCaDigitizerPointList::GetArcPoints(int Index)
{
    TArrayGPointF points;
    const TCaDigitizerPoint* vertex = GetCount() >= 3 ? InnerArcVertex(*this, Index) : nullptr;
    TArcGeometry arc;
    if (!vertex || !vertex->GetArcGeometry(arc))
        return points;
    // Angles grow counter-clockwise on screen, and a turn below pi means the arc runs the other
    // way round.
    const double step = arc.Turn < std::numbers::pi ? -arc.Step : arc.Step;
    points.reserve(static_cast<std::size_t>(arc.Count));
    // i = 0 would repeat the previous vertex. With neighbours (1, 0) and (-1, 0), vertex (0, -1)
    // and 4 parts, the centre is (0, 0), the step pi/4 and the count 3; the points are about
    // (0.71, -0.71), (0, -1) and (-0.71, -0.71).
    for (int i = 1; i <= arc.Count; ++i) {
        const double angle = arc.Start + i * step;
        points.push_back({arc.CX + arc.Radius * std::cos(angle), arc.CY - arc.Radius * std::sin(angle)});
    }
    return points;
}

int TCaDigitizerPointList::GetExpandedCount()
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i) {
        // Has to agree with what AppendExpanded writes. Four vertices, one of them an inner arc
        // split into the default 50 parts, count 3 + 49 = 52.
        const TCaDigitizerPoint* vertex = InnerArcVertex(*this, i);
        count += vertex ? vertex->GetArcPointCount() : 1;
    }
    return count;
}

void TCaDigitizerPointList::AppendExpanded(TArrayGPointF& Array, int Index, int& Pos, bool Scaled)
{
    TCaPoint* point = GetPoint(Index);
    if (!point)
        return;
    auto* vertex = kvld::FastCast<TCaDigitizerPoint>(point);
    TArrayGPointF points = vertex && vertex->GetArc() ? GetArcPoints(Index) : TArrayGPointF{};
    // Plain vertices, flagged end vertices and failed arcs all end up here and are written as
    // themselves.
    if (points.empty())
        points.push_back({point->GetX(), point->GetY()});
    for (const GPointF& p : points) {
        // The arc is computed in unscaled coordinates and each resulting point is scaled
        // afterwards. A position outside Array is skipped, but Pos still advances, so later points
        // keep their places.
        if (Pos >= 0 && static_cast<std::size_t>(Pos) < Array.size())
            Array[static_cast<std::size_t>(Pos)] = Scaled ? GPointF{point->ScaleX(p.X), point->ScaleY(p.Y)} : p;
        ++Pos;
    }
}

void TCaDigitizerPointList::AppendPointToArray(TArrayGPointF& Array, int Index, int& Pos)
{
    AppendExpanded(Array, Index, Pos, false);
}

void TCaDigitizerPointList::AppendScaledPointToArray(TArrayGPointF& Array, int Index, int& Pos)
{
    AppendExpanded(Array, Index, Pos, true);
}

namespace kvld {

void RegisterDigitizerPointClasses()
{
    GetPointFactory().RegisterPointClass(TCaDigitizerPoint::StaticClassInfo(),
                                         &TCaDigitizerPointMemenTo::StaticClassInfo());
    // StartPointChild asks this factory for the class named by PointType, which is how a host
    // vertex is read back as TCaHostPoint and not as a plain vertex.
    GetPointFactory().RegisterPointClass(TCaHostPoint::StaticClassInfo(), &TCaHostPointMemenTo::StaticClassInfo());
}

void UnregisterDigitizerPointClasses()
{
    GetPointFactory().UnregisterPointClass(TCaHostPoint::StaticClassInfo());
    GetPointFactory().UnregisterPointClass(TCaDigitizerPoint::StaticClassInfo());
}

} // namespace kvld
