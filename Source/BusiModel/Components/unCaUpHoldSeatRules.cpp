// What a support decides: its host's width, whether it ends the beam, which
// host is the stronger one, and which supports the beam can do without.
#include "BusiModel/Components/unCaUpHoldSeat.h"

#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Components/unCaCompSpan.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaComponentSortOrder.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"

#include <cmath>

namespace {

// A host closer than this to a point met by another host is the same support.
constexpr double kSupportReach = 400;
constexpr double kCentredTol = 0.1;

// The placed component of a plan shape, when it is one.
TObject* PlacedComponentOf(TObject* Shape)
{
    auto* shape = dynamic_cast<ICaDigitizerShape*>(Shape);
    return shape ? shape->GetComponent() : nullptr;
}

// The smaller number is the stronger carrier; comparisons of hosts in this code rest on that
// direction.
int SortOrderOf(ICaBluePrintComponent& Component)
{
    return TCaComponentSortOrder::GetPriority(Component.GetCompCategory(), Component.GetCompSubClass());
}

// Point-like hosts (pillars, pile caps ...) sit inside the hosts they meet.
bool IsPointLike(TObject* Shape)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Shape);
    return shape && shape->GetGeometryKind() == 0;
}

// Looks only in Host's own list, so the arguments cannot be swapped freely: AddSupport passes the
// standing host first and the new shape second.
bool IntersectsShape(TObject* Host, TObject* Shape)
{
    auto* host = dynamic_cast<TCaDigitizerShape*>(Host);
    TCaIntersectShapeList* list = host ? host->GetIntersectShapes() : nullptr;
    return list && list->IndexOfShape(Shape) >= 0;
}

// Null gives an empty path, which is how AddSupport without a shape makes a support that has no
// host.
std::string IDPathOf(TObject* Shape)
{
    auto* item = dynamic_cast<TCaBaseItem*>(Shape);
    return item ? item->GetIDPath() : std::string();
}

// The floor item of the support when two different spans start or end at it,
// with their indexes; nullptr otherwise.
ICaFloorMultiPolygonItem* SpansMeetingAt(TCaUpHoldSeat* Seat, int& First, int& Second)
{
    // When no floor item is found, First and Second are not written, so callers start them at -1.
    auto* item = kvld::FindOwnerIntf<ICaFloorMultiPolygonItem>(Seat->GetOwner());
    if (!item)
        return nullptr;
    item->GetSpanIndexesOfSupport(Seat, First, Second);
    // Indexes 0 and 1 give the item. A support with a span on one side only, such as 1 and -1,
    // gives nullptr.
    return First >= 0 && Second >= 0 && First != Second ? item : nullptr;
}

bool IsCentred(TCaPrjCompSpan& Span) { return std::fabs(Span.GetSpanOffSetValue() - Span.GetLineWidth() / 2) <= kCentredTol; }

} // namespace

void TCaUpHoldSeat::SetPlacement(std::string_view Path, double X, double Y, double LeftArea, double RightArea)
{
    SetPoint(X, Y);
    SetAreas(Path, LeftArea, RightArea);
}

// The path is replaced along with the areas, so an empty Path removes the host. Kind, IsArc and
// PointIndex stay.
void TCaUpHoldSeat::SetAreas(std::string_view Path, double LeftArea, double RightArea)
{
    FLeftArea = LeftArea;
    FRightArea = RightArea;
    FShapeIDPath = Path;
}

double TCaUpHoldSeat::GetWidth()
{
    auto* shape = dynamic_cast<ICaDigitizerShape*>(GetSupportShape());
    TObject* component = shape ? shape->GetComponent() : nullptr;
    auto* placed = dynamic_cast<ICaBluePrintComponent*>(component);
    auto* prjComp = dynamic_cast<TCaBasePrjComp*>(component);
    TCaBaseParameterizeShape* section = prjComp ? prjComp->GetParameterizeShape() : nullptr;
    // A section is required even for a wall, whose width then comes from its line width. A
    // non-null placed also proves that shape is set, so it is used below without another test.
    if (!placed || !section)
        return 0;
    TObject* graphic = shape->GetShapeGraphic();
    // Tested before the area class, so a line-area graphic never gets as far as "a".
    if (kvld::IsLineAreaGraphic(graphic))
        return placed->GetCompCategory() == "墙" ? placed->GetLineWidth() : kvld::GetShapeSizeValue(section, "b");
    if (graphic && graphic->ClassInfo().InheritsFrom("TCaShapeArea"))
        return kvld::GetShapeSizeValue(section, "a");
    return 0;
}

bool TCaUpHoldSeat::IsAtGirderEnd()
{
    auto* item = kvld::FindOwnerIntf<ICaFloorMultiPolygonItem>(GetOwner());
    TCaPrjCompSpanList* spans = item ? item->GetSpanList() : nullptr;
    return spans && spans->IsSupportUsedOnce(this);
}

// One differing span is enough: if the first equals the girder's section and the second does not,
// the answer is true. If either span has no section of its own, the answer is false.
bool TCaUpHoldSeat::SeparatesChangedSections()
{
    int first = -1;
    int second = -1;
    ICaFloorMultiPolygonItem* item = SpansMeetingAt(this, first, second);
    if (!item)
        return false;
    TObject* component = item->GetComponent();
    auto* prjComp = dynamic_cast<TCaBasePrjComp*>(component);
    auto* owner = dynamic_cast<ICaSpanShapeListOwner*>(component);
    TCaBaseParameterizeShape* own = prjComp ? prjComp->GetParameterizeShape() : nullptr;
    TCaSpanParameterizeShapeList* list = owner ? owner->GetSpanShapeList() : nullptr;
    TCaBaseParameterizeShape* a = list ? list->GetShape(first) : nullptr;
    TCaBaseParameterizeShape* b = list ? list->GetShape(second) : nullptr;
    if (!own || !a || !b)
        return false;
    return !a->Equals(own) || !b->Equals(own);
}

// With a line width of 300, span offsets of 150 and 150 give false, 150 and 200 give true.
bool TCaUpHoldSeat::HasOffsetSpan()
{
    int first = -1;
    int second = -1;
    ICaFloorMultiPolygonItem* item = SpansMeetingAt(this, first, second);
    if (!item)
        return false;
    TCaPrjCompSpanList* spans = item->GetSpanList();
    TCaPrjCompSpan* a = spans ? spans->GetSpan(first) : nullptr;
    TCaPrjCompSpan* b = spans ? spans->GetSpan(second) : nullptr;
    return a && b && !(IsCentred(*a) && IsCentred(*b));
}

// Only kind 0 qualifies, so supports the user edited survive. Where fewer than two spans meet,
// both span tests answer false and the kind alone decides.
bool TCaUpHoldSeat::IsRedundant() { return FEndType == 0 && !SeparatesChangedSections() && !HasOffsetSpan(); }

// ---- The list ----------------------------------------------------------------

bool TCaUpHoldSeatList::CompareSupportPriority(TObject* Existing, TObject* New)
{
    TObject* existing = PlacedComponentOf(Existing);
    TObject* made = PlacedComponentOf(New);
    if (!dynamic_cast<ICaPrjComponent*>(existing) || !dynamic_cast<ICaPrjComponent*>(made))
        return false;
    auto* a = dynamic_cast<ICaBluePrintComponent*>(existing);
    auto* b = dynamic_cast<ICaBluePrintComponent*>(made);
    if (!a || !b)
        return false;
    // Equal strength passes: orders 5 and 5 give true, an existing 3 against a new 5 gives false.
    // RecordSupport is stricter and keeps the existing host on a tie.
    return SortOrderOf(*a) >= SortOrderOf(*b);
}

void TCaUpHoldSeatList::RecordSupport(bool IsArc, std::int32_t PointIndex, double X, double Y, double Width,
                                      TObject* Shape, double LeftArea, double RightArea)
{
    TCaUpHoldSeat* seat = FindAtPoint(X, Y, Width);
    if (!seat) {
        AddSupport(IsArc, PointIndex, X, Y, Shape, LeftArea, RightArea, 0);
        return;
    }
    // A support of kind 3 at this spot blocks the new carrier, so the user's deletion holds when
    // supports are recorded again.
    if (!seat->IsSupport())
        return;
    TObject* host = seat->GetSupportShape();
    if (!host) {
        // Passing on the seat's own kind keeps it from falling back to 0 when it gets a host.
        // AddSupport searches again by its own rules, from the front of the list.
        AddSupport(IsArc, PointIndex, X, Y, Shape, LeftArea, RightArea, seat->GetEndType());
        return;
    }
    // Only a stronger carrier (lower in the support order) replaces the host.
    auto* existing = dynamic_cast<ICaBluePrintComponent*>(PlacedComponentOf(host));
    auto* made = dynamic_cast<ICaBluePrintComponent*>(PlacedComponentOf(Shape));
    // On a tie the host stays, so two equal carriers do not take turns: 4 against 4 returns, 3
    // against 4 replaces. Replacing leaves IsArc, PointIndex and the kind unchanged.
    if (!existing || !made || SortOrderOf(*made) >= SortOrderOf(*existing))
        return;
    // A support the user moved keeps its point.
    if (seat->GetEndType() == 2)
        seat->SetAreas(IDPathOf(Shape), LeftArea, RightArea);
    else
        seat->SetPlacement(IDPathOf(Shape), X, Y, LeftArea, RightArea);
}

// Searches for a standing support first and creates one only when none matches. A matched support
// whose host is stronger than Shape stays unchanged, and the answer is still 0.
int TCaUpHoldSeatList::AddSupport(bool IsArc, std::int32_t PointIndex, double X, double Y, TObject* Shape,
                                  double LeftArea, double RightArea, std::uint8_t EndType)
{
    TCaUpHoldSeat* match = nullptr;
    // A support without a new host still finds the one standing at its
    // point, so that adding it again does not add it twice.
    const bool pointLike = Shape && IsPointLike(Shape);
    for (int i = 0; i < GetCount() && !match; ++i) {
        TCaUpHoldSeat* seat = GetSeat(i);
        if (!seat)
            continue;
        // The reach of 400 applies to supports without a host: one at (0, 0) matches a point at
        // (300, 0) but not at (500, 0). With a host, its outline or the small mark around the
        // point has to be hit.
        if (seat->IsAt(X, Y, kSupportReach)) {
            match = seat;
            continue;
        }
        // Catches a point-like shape that intersects the standing host but whose point missed the
        // test above. Both then share one support instead of dividing the beam twice.
        TObject* host = seat->GetSupportShape();
        if (pointLike && host && !IsPointLike(host) && IntersectsShape(host, Shape))
            match = seat;
    }
    if (match) {
        TObject* host = match->GetSupportShape();
        if (!host) {
            // Only the path and the kind change here; point, areas, IsArc and PointIndex keep
            // their old values. The kind comes second because kind 3 must clear the path again.
            match->SetShapeIDPath(IDPathOf(Shape));
            match->SetEndType(EndType);
        } else if (CompareSupportPriority(host, Shape)) {
            // A support the user moved keeps its point.
            if (EndType != 2)
                match->SetPoint(X, Y);
            match->SetIsArc(IsArc);
            match->SetPointIndex(PointIndex);
            match->SetAreas(IDPathOf(Shape), LeftArea, RightArea);
            match->SetEndType(EndType);
        }
        return 0;
    }
    auto* seat = kvld::NewObject<TCaUpHoldSeat>();
    // The list becomes the owner before the support is filled and added, as in Assign and
    // CreateChild.
    seat->SetOwner(this);
    seat->SetPoint(X, Y);
    seat->SetIsArc(IsArc);
    seat->SetPointIndex(PointIndex);
    seat->SetAreas(IDPathOf(Shape), LeftArea, RightArea);
    // Set after the path, so that a support added with kind 3 ends up without a host.
    seat->SetEndType(EndType);
    Add(seat);
    return 0;
}

void TCaUpHoldSeatList::RemoveRedundantSupports()
{
    // Runs backwards because Delete moves the later supports down by one; going forwards would
    // skip the one after each deletion.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaUpHoldSeat* seat = GetSeat(i); seat && seat->IsRedundant())
            Delete(i);
}

// Goes by the stored IsArc flag alone, whatever the support's kind; an empty list answers false.
bool TCaUpHoldSeatList::HasArcSupport() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaUpHoldSeat* seat = GetSeat(i); seat && seat->GetIsArc())
            return true;
    return false;
}
