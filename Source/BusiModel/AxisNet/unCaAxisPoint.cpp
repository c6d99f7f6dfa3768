/*
 * Holds the points of the axis nets: single axis points, the fixed set of number points, and lists
 * of points with or without a sort order. An axis point keeps model coordinates and reaches its
 * scales and reference point through its owners, so it has to be owned before it can be scaled
 * properly. The intersection list stays sorted so that a binary search finds both an equal point
 * and the place for a new one; equal points are merged by joining their axes. A batch collects
 * many intersections in the same order and hands them to the list on Commit.
 */
#include "BusiModel/AxisNet/unCaAxisPoint.h"

#include "BusiModel/AxisNet/unCaAxisNetListIntf.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>
#include <utility>

KVLD_DEFINE_CLASS(TCaAxisPoint, TCaDigitizerPoint, kvld::NewModelObject<TCaAxisPoint>, {})
KVLD_DEFINE_CLASS(TCaAxisNoPointList, TCaBaseItemNotify, kvld::NewModelObject<TCaAxisNoPointList>, {})
KVLD_DEFINE_CLASS(TCaAxisPointList, TCaUndoRedoObject, kvld::NewModelObject<TCaAxisPointList>, {})
KVLD_DEFINE_CLASS(TCaInterSectAxisPoint, TCaAxisPoint, kvld::NewModelObject<TCaInterSectAxisPoint>, {})
KVLD_DEFINE_CLASS(TCaInterSectAxisPointList, TCaAxisPointList, kvld::NewModelObject<TCaInterSectAxisPointList>, {})

// ---- Axis point ----------------------------------------------------------------

void TCaAxisPoint::SetX(double Value)
{
    // An equal value returns early, so setting the same coordinate again raises no notice. The new
    // value is stored before the notice goes out, so a listener that reads the point sees it.
    if (Value == FX)
        return;
    FX = Value;
    if (ShouldNotify())
        ForwardChangeNotify(GetOwner(), this, cdUpward, nullptr, 5);
}

void TCaAxisPoint::SetY(double Value)
{
    if (Value == FY)
        return;
    FY = Value;
    if (ShouldNotify())
        ForwardChangeNotify(GetOwner(), this, cdUpward, nullptr, 5);
}

ICaAxisNetListIntf* TCaAxisPoint::GetAxisNetListIntf() const
{
    return kvld::FindOwnerIntf<ICaAxisNetListIntf>(GetOwner());
}

double TCaAxisPoint::GetHorizontalScale()
{
    // A point outside any axis-net list gets a scale of 1, which leaves its values unscaled.
    ICaAxisNetListIntf* list = GetAxisNetListIntf();
    return list ? list->GetScaleX() : 1;
}

double TCaAxisPoint::GetVerticalScale()
{
    ICaAxisNetListIntf* list = GetAxisNetListIntf();
    return list ? list->GetScaleY() : 1;
}

void TCaAxisPoint::GetRefPoint(double& RX, double& RY) const
{
    // The zeros are needed because a list may leave both values untouched, as TCaAxisNetList does
    // without a view sheet.
    RX = 0;
    RY = 0;
    if (ICaAxisNetListIntf* list = GetAxisNetListIntf())
        list->GetRefPoint(RX, RY);
}

// Model to image: with scale 100 and a reference X of 20, 3000 becomes 3000 / 100 + 20 = 50.
// Without a list the scale is 1 and the reference 0, so Value comes back as it is.
double TCaAxisPoint::ScaleX(double Value)
{
    double rx = 0;
    double ry = 0;
    GetRefPoint(rx, ry);
    return Value / GetHorizontalScale() + rx;
}

double TCaAxisPoint::ScaleY(double Value)
{
    double rx = 0;
    double ry = 0;
    GetRefPoint(rx, ry);
    return Value / GetVerticalScale() + ry;
}

bool TCaAxisPoint::ShouldNotify() { return FNotifyOnChange && GetProjectState() == 0; }

bool TCaAxisPoint::HitTest(double X, double Y, float Zoom)
{
    // Half the side of a square around the point, edges included. It shrinks as the zoom grows:
    // scale 100 and zoom 2 give 100 * 12 / 2 = 600. The horizontal scale serves both directions.
    const double d = GetHorizontalScale() * 12 / Zoom;
    return X >= FX - d && X <= FX + d && Y >= FY - d && Y <= FY + d;
}

void TCaAxisPoint::Assign(TObject* Source)
{
    TCaDigitizerPoint::Assign(Source);
    // A plain TCaPoint is copied here, while a digitizer point is left to the inherited Assign.
    // Only another axis point also brings its angle and CNG flag.
    if (auto* point = dynamic_cast<TCaPoint*>(Source); point && !dynamic_cast<TCaDigitizerPoint*>(Source))
        SetXY(point->GetX(), point->GetY());
    if (auto* point = dynamic_cast<TCaAxisPoint*>(Source)) {
        SetXY(point->FX, point->FY);
        FAngle = point->FAngle;
        FCNG = point->FCNG;
    }
}

// The angle is not written, so a point read back does not get it from the file.
int TCaAxisPoint::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = ElementNameOr("BPoint");
    std::string text = "<" + name;
    AppendAttr(text, "PointType", ClassName());
    AppendAttr(text, "X", XmlFloatToStr(FX));
    AppendAttr(text, "Y", XmlFloatToStr(FY));
    AppendAttr(text, "CNG", XmlBoolToStr(FCNG));
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

int TCaAxisPoint::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    // Only the call with an empty name carries the point's own attributes; named elements are
    // passed over.
    if (!Name.empty())
        return saxContinue;
    std::string text;
    double value = 0;
    // Unlike the link's reading, a missing or unreadable value does not stop here: the coordinate
    // becomes 0 and the next attribute is still read. A missing CNG becomes false.
    SetXY(Attributes.TryGetValue("X", text) && TryXmlStrToFloat(text, value) ? value : 0.0, FY);
    value = 0;
    SetXY(FX, Attributes.TryGetValue("Y", text) && TryXmlStrToFloat(text, value) ? value : 0.0);
    FCNG = Attributes.TryGetValue("CNG", text) && XmlStrToBool(text);
    return saxContinue;
}

int TCaAxisPoint::EndElement(std::string_view Name, int& Action)
{
    // The closing tag of either end point hands the reading back to the parent element.
    if (kvld::SameText(Name, "BPoint") || kvld::SameText(Name, "EPoint"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Number points ---------------------------------------------------------------

TCaAxisNoPointList::TCaAxisNoPointList()
{
    // The points are members of this object, and the owner set here is where their search for the
    // axis-net list begins.
    for (TCaAxisPoint& point : FPoints)
        point.SetOwner(this);
}

TCaAxisNoPointList::~TCaAxisNoPointList() = default;

// The pointer leads into the array, so it must not be deleted and ends with this object.
TCaAxisPoint* TCaAxisNoPointList::GetPoint(int Index)
{
    return Index >= 0 && Index < kCount ? &FPoints[Index] : nullptr;
}

// ---- Point list ------------------------------------------------------------------

TCaAxisPointList::~TCaAxisPointList() { FItems.Clear(); }

// Each coordinate may differ by up to 1e-4: 100 matches 100.00005 but not 100.0002. The first
// match in list order wins.
TCaAxisPoint* TCaAxisPointList::Find(double X, double Y, int& Index) const
{
    for (int i = 0; i < FItems.Count(); ++i) {
        auto* point = dynamic_cast<TCaAxisPoint*>(FItems.Get(i));
        if (point && std::fabs(point->GetX() - X) <= 1e-4 && std::fabs(point->GetY() - Y) <= 1e-4) {
            Index = i;
            return point;
        }
    }
    Index = -1;
    return nullptr;
}

// Much coarser than Find: a difference of 0.4 in each coordinate still matches.
TCaAxisPoint* TCaAxisPointList::FindRounded(double X, double Y) const
{
    for (int i = 0; i < FItems.Count(); ++i) {
        auto* point = dynamic_cast<TCaAxisPoint*>(FItems.Get(i));
        // Halves round to even, so 0.5 rounds to 0.
        if (point && std::nearbyint(X - point->GetX()) == 0 && std::nearbyint(Y - point->GetY()) == 0)
            return point;
    }
    return nullptr;
}

// The result -1 has two meanings. A duplicate has been deleted, so the caller must not use Item
// again; an object that is no axis point is left with the caller.
int TCaAxisPointList::Add(TObject* Item)
{
    auto* point = dynamic_cast<TCaAxisPoint*>(Item);
    if (!point)
        return -1;
    int index = -1;
    if (Find(point->GetX(), point->GetY(), index)) {
        delete point;
        return -1;
    }
    return FItems.Add(point);
}

void TCaAxisPointList::Insert(int Index, TObject* Item)
{
    // An index outside the list appends instead of failing. No search for duplicates takes place,
    // unlike in Add.
    if (Index < 0 || Index > FItems.Count())
        FItems.Add(Item);
    else
        FItems.Insert(Index, Item);
}

void TCaAxisPointList::Delete(int Index) { FItems.Delete(Index); }

int TCaAxisPointList::Remove(TObject* Item) { return FItems.Remove(Item); }

TObject* TCaAxisPointList::Extract(TObject* Item) { return FItems.Extract(Item); }

void TCaAxisPointList::Move(int CurIndex, int NewIndex) { FItems.Move(CurIndex, NewIndex); }

void TCaAxisPointList::Clear() { FItems.Clear(); }

// ---- Intersection points ------------------------------------------------------------

bool TCaInterSectAxisPoint::AddAxis(TCaBaseAxis* Axis)
{
    if (std::find(FAxes.begin(), FAxes.end(), Axis) != FAxes.end())
        return false;
    FAxes.push_back(Axis);
    return true;
}

namespace {

// The binary search of the sorted points, over whatever holds them: a list
// and an array probe the same places and answer the same.
template <class TAt> TCaInterSectAxisPoint* FindSortedIn(int Count, TAt At, double X, double Y, int& Index)
{
    // Needs the points in the order of ComparePointsXAscYDesc. On a miss, low is the place where a
    // new point keeps that order. With three points and a target between the first two, the search
    // probes 1, then 0, and ends with low = 1.
    int low = 0;
    int high = Count - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        TCaInterSectAxisPoint* point = At(middle);
        const int order = ComparePointsXAscYDesc(point->GetX(), point->GetY(), X, Y);
        if (order == 0) {
            Index = middle;
            return point;
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    Index = low;
    return nullptr;
}

TCaInterSectAxisPoint* NewIntersection(std::uint8_t Kind, double Angle, double X, double Y,
                                       std::initializer_list<TCaBaseAxis*> Axes)
{
    // The caller owns the new point until it passes it to an Add. An axis named twice in Axes is
    // held once.
    auto* point = kvld::NewObject<TCaInterSectAxisPoint>();
    point->SetXY(X, Y);
    point->SetKind(Kind);
    point->SetAngle(Angle);
    for (TCaBaseAxis* axis : Axes)
        point->AddAxis(axis);
    return point;
}

// Only axes are taken over; Held keeps its own position, kind and angle. Axes it already has are
// skipped, and the callers delete Point afterwards.
void MergeInto(TCaInterSectAxisPoint& Held, TCaInterSectAxisPoint& Point)
{
    for (int i = 0; i < Point.AxisCount(); ++i)
        Held.AddAxis(Point.GetAxis(i));
}

} // namespace

TCaInterSectAxisPoint* TCaInterSectAxisPointList::FindSorted(double X, double Y, int& Index) const
{
    // The unchecked cast relies on the list holding nothing but intersection points, which Add
    // ensures for what it takes in.
    return FindSortedIn(
        FItems.Count(), [this](int At) { return static_cast<TCaInterSectAxisPoint*>(FItems.Get(At)); }, X, Y, Index);
}

// Takes ownership of Item whatever the outcome: a wrong type is deleted, a point at a held
// position is merged and deleted, and any other is inserted at its sorted place. After -1 the
// pointer is dead.
int TCaInterSectAxisPointList::Add(TObject* Item)
{
    auto* point = dynamic_cast<TCaInterSectAxisPoint*>(Item);
    if (!point) {
        delete Item;
        return -1;
    }
    int index = -1;
    if (TCaInterSectAxisPoint* held = FindSorted(point->GetX(), point->GetY(), index)) {
        MergeInto(*held, *point);
        delete point;
        return -1;
    }
    point->SetOwner(nullptr);
    FItems.Insert(index, point);
    return index;
}

int TCaInterSectAxisPointList::AddPoint(std::uint8_t Kind, double Angle, double X, double Y,
                                        std::initializer_list<TCaBaseAxis*> Axes)
{
    return Add(NewIntersection(Kind, Angle, X, Y, Axes));
}

TCaInterSectAxisPointList::TBatch::~TBatch()
{
    // Points that were never committed are dropped with the batch. Those already handed over are
    // null here, and deleting null does nothing.
    for (TCaInterSectAxisPoint* point : FSorted)
        delete point;
}

void TCaInterSectAxisPointList::TBatch::Add(TCaInterSectAxisPoint* Point)
{
    // In direct mode the point enters the list at once, FSorted stays empty and Commit has nothing
    // left to do.
    if (FDirect) {
        FList.Add(Point);
        return;
    }
    int index = -1;
    const auto at = [this](int At) { return FSorted[static_cast<std::size_t>(At)]; };
    // Duplicates are merged within the batch by the same search the list uses.
    if (TCaInterSectAxisPoint* held =
            FindSortedIn(static_cast<int>(FSorted.size()), at, Point->GetX(), Point->GetY(), index)) {
        MergeInto(*held, *Point);
        delete Point;
        return;
    }
    FSorted.insert(FSorted.begin() + index, Point);
}

void TCaInterSectAxisPointList::TBatch::AddPoint(std::uint8_t Kind, double Angle, double X, double Y,
                                                 std::initializer_list<TCaBaseAxis*> Axes)
{
    Add(NewIntersection(Kind, Angle, X, Y, Axes));
}

void TCaInterSectAxisPointList::TBatch::Commit()
{
    // The points are appended without a search, so the list stays sorted and free of duplicates
    // only if everything it already holds sorts before the batch. Each slot is emptied before its
    // point is passed on, so that the destructor cannot delete a point the list has taken.
    for (std::size_t i = 0; i < FSorted.size(); ++i) {
        TCaInterSectAxisPoint* point = std::exchange(FSorted[i], nullptr);
        point->SetOwner(nullptr);
        FList.FItems.Add(point);
    }
    FSorted.clear();
}

// One segment runs from B1 to E1 and the other from B2 to E2, so the points must be passed as
// begin and end pairs, one pair for each axis.
bool GetAxisCrossPoint(TCaAxisPoint& B1, TCaAxisPoint& E1, TCaAxisPoint& B2, TCaAxisPoint& E2, GPointF& P)
{
    const GLineSeg first{B1.GetGPointF(), E1.GetGPointF()};
    const GLineSeg second{B2.GetGPointF(), E2.GetGPointF()};
    return GetSegmentsCrossPoint(first, second, P);
}
