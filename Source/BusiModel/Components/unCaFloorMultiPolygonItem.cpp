/*
 * Holds what one floor of a plan shape needs: polygon lists, spans, supports and deduction points,
 * with their moving, marking, copying and XML form. The item owns these children and names itself
 * as their owner, while the shape and component are found upwards through its own owner, so those
 * lookups give nothing until SetOwner has linked it. Spans know their polygons only by ID text,
 * which is resolved against FMPList when needed. Copying is split in two, so that a backup can
 * take the polygon lists separately from the rest.
 */
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"

#include "BusiModel/Geometry/unCaHorzDeductionPoint.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaLineCutPolygonClass.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <cmath>
#include <exception>

namespace {

const kvld::TPropInfo kFloorItemProps[] = {
    kvld::Prop<&TCaFloorMultiPolygonItem::GetFloorNo, &TCaFloorMultiPolygonItem::SetFloor>("Floor"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaFloorMultiPolygonItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaFloorMultiPolygonItem>,
                  kFloorItemProps)

namespace {


// Whether the segment can meet the loop: not wholly beyond one side of its box
// (all rounded to 2 decimals).
bool SegmentMeetsLoopBox(const GPointF& Start, const GPointF& End, const TBoLoopLC& Loop)
{
    double maxX, minX, minY, maxY;
    Loop.GetBounds(maxX, minX, minY, maxY);
    // Rounding first makes tiny differences vanish: 99.996 and 100.004 both become 100.00, so a
    // segment end that should lie on the box edge is treated as lying on it.
    const auto r = [](double V) { return RoundToDigit(V, -2); };
    maxX = r(maxX);
    minX = r(minX);
    minY = r(minY);
    maxY = r(maxY);
    const double x1 = r(Start.X), y1 = r(Start.Y), x2 = r(End.X), y2 = r(End.Y);
    // Touching an edge counts as outside: with a box from x 0 to 100, a segment from x 100 to 150
    // is rejected. Only the box is tested, so a segment from (50, 160) to (160, 50) passes
    // although it misses the corner (100, 100).
    if ((x1 >= maxX && x2 >= maxX) || (x1 <= minX && x2 <= minX))
        return false;
    return !((y1 >= maxY && y2 >= maxY) || (y1 <= minY && y2 <= minY));
}

std::unique_ptr<TCaMultiPolygonList> NewPolygonList(TObject* Owner)
{
    auto list = kvld::NewBeside<TCaMultiPolygonList>(Owner);
    list->SetOwner(Owner);
    return list;
}

template <class T> std::unique_ptr<T> NewOwnedList(TObject* Owner)
{
    auto list = kvld::MakeObject<T>();
    list->SetOwner(Owner);
    return list;
}

// Text that is not a number becomes -1, so a bad ID ends in a lookup for polygon -1 instead of an
// exception.
std::int32_t PolygonIDOf(const std::string& Text) { return kvld::StrToIntDef(Text, -1); }

} // namespace

TCaFloorMultiPolygonItem::TCaFloorMultiPolygonItem()
    : FInMPList(NewPolygonList(this)), FMPList(NewPolygonList(this)), FExtraList(NewPolygonList(this)),
      FSpanList(NewOwnedList<TCaPrjCompSpanList>(this)), FUpHoldList(NewOwnedList<TCaUpHoldSeatList>(this))
{
    // The points are made unrecorded because they are working data that must stay out of the undo
    // pages, unlike the lists made above.
    auto points = kvld::MakeUnrecorded<TCaHorzDeductionPointList>();
    points->SetOwner(this);
    FHorzDeductionPoints.reset(std::move(points));
}

TCaFloorMultiPolygonItem::~TCaFloorMultiPolygonItem() = default;

void TCaFloorMultiPolygonItem::SetFloor(std::string_view Value)
{
    FFloor = Value;
}

// Turns and shifts the spans and supports only. The three polygon lists keep their coordinates
// until they are set or rebuilt, so a caller cannot rely on them right after a rotation.
void TCaFloorMultiPolygonItem::RotateAndMove(double CX, double CY, double Angle, double DX, double DY)
{
    FSpanList->RotateAndMove(CX, CY, Angle, DX, DY);
    FUpHoldList->RotateAndMove(CX, CY, Angle, DX, DY);
}

void TCaFloorMultiPolygonItem::MoveBy(double DX, double DY)
{
    for (TCaMultiPolygonList* polygons : {FMPList.get(), FInMPList.get(), FExtraList.get()})
        polygons->MoveBy(DX, DY);
    // With angle 0 the centre does not matter, so this is a pure shift of spans and supports. The
    // polygons had to be moved separately above, since RotateAndMove leaves them out.
    RotateAndMove(0, 0, 0, DX, DY);
}

// As with RotateAndMove, the three mirror methods change spans and supports but not the polygon
// lists.
void TCaFloorMultiPolygonItem::MirrorAboutHorizontal(double Y0)
{
    FSpanList->MirrorAboutHorizontal(Y0);
    FUpHoldList->MirrorAboutHorizontal(Y0);
}

void TCaFloorMultiPolygonItem::MirrorAboutVertical(double X0)
{
    FSpanList->MirrorAboutVertical(X0);
    FUpHoldList->MirrorAboutVertical(X0);
}

void TCaFloorMultiPolygonItem::MirrorAboutLine(double Slope, double Intercept)
{
    FSpanList->MirrorAboutLine(Slope, Intercept);
    FUpHoldList->MirrorAboutLine(Slope, Intercept);
}

// ---- Owners and components -----------------------------------------------------

ICaFloorMultiPolygonList* TCaFloorMultiPolygonItem::OwnerList() { return AsIntf<ICaFloorMultiPolygonList>(GetOwner()); }

ICaDigitizerShape* TCaFloorMultiPolygonItem::GetShape()
{
    // The search starts at the owner and its result is kept until SetOwner clears it. A failed
    // search is not remembered, so an item linked later still finds its shape.
    if (!FShape)
        FShape = kvld::FindOwnerIntf<ICaDigitizerShape>(GetOwner());
    return FShape;
}

TObject* TCaFloorMultiPolygonItem::GetComponent()
{
    ICaDigitizerShape* shape = GetShape();
    return shape ? shape->GetComponent() : nullptr;
}

TObject* TCaFloorMultiPolygonItem::GetFloorComponent()
{
    // Looked up each time: the instance may be freed while the item stays.
    auto* component = AsIntf<ICaBluePrintComponent>(GetComponent());
    return component ? component->GetFloorComponent(FFloor.view()) : nullptr;
}

TObject* TCaFloorMultiPolygonItem::SubComponentOrFloor(std::string_view ID)
{
    TObject* floorComponent = GetFloorComponent();
    if (!floorComponent)
        return nullptr;
    // The cast needs no check here: GetFloorComponent returned an object, which it does only after
    // the same cast of the same component succeeded.
    TObject* sub = AsIntf<ICaBluePrintComponent>(GetComponent())->GetSubComponent(floorComponent, ID);
    return sub ? sub : floorComponent;
}

double TCaFloorMultiPolygonItem::GetSubComponentLineWidth(std::string_view ID)
{
    // Without a matching sub-component the floor component's own width is used; 0.0 comes back
    // only when neither offers a width or the width itself is 0.
    auto* component = AsIntf<ICaComponent>(SubComponentOrFloor(ID));
    return component ? component->GetLineWidth() : 0.0;
}

ICaComponent* TCaFloorMultiPolygonItem::SubComponent(std::string_view ID)
{
    TObject* floorComponent = GetFloorComponent();
    if (!floorComponent)
        return nullptr;
    return AsIntf<ICaComponent>(AsIntf<ICaBluePrintComponent>(GetComponent())->GetSubComponent(floorComponent, ID));
}

double TCaFloorMultiPolygonItem::GetSubComponentHalfWidth(std::string_view ID)
{
    ICaComponent* sub = SubComponent(ID);
    // Unlike the line width, this does not fall back to the floor component: a missing
    // sub-component gives the fixed half width 200.
    return sub ? sub->GetHalfWidth() : 200.0;
}

std::int32_t TCaFloorMultiPolygonItem::GetSubComponentPolygonID(std::string_view ID)
{
    ICaComponent* sub = SubComponent(ID);
    return sub ? sub->GetPolygonID() : -1;
}

double TCaFloorMultiPolygonItem::GetSpanComponentValue(TCaPrjCompSpan* Span)
{
    ICaComponent* sub = Span ? SubComponent(Span->GetCompID()) : nullptr;
    // The component counts spans from 1 where the span's ID value counts from 0, so ID value 0
    // asks for the value of "1". A null span or a missing sub-component gives 0.0.
    return sub ? sub->GetSpanValue(std::to_string(Span->GetIDValue() + 1)) : 0.0;
}

bool TCaFloorMultiPolygonItem::HasSpanShapes()
{
    auto* component = AsIntf<ICaPrjComponent>(GetComponent());
    return component && (component->GetICSP() || component->IfChangeChildParamShape());
}

bool TCaFloorMultiPolygonItem::HasSpanOffset()
{
    for (int i = 0; i < FSpanList->GetCount(); ++i) {
        TCaPrjCompSpan* span = FSpanList->GetSpan(i);
        // A span is centred when its offset is half its line width. With width 250 an offset of
        // 125 is centred, while 125.02 differs by more than 0.01 and counts as offset. One such
        // span is enough, and it changes both how the floor is rebuilt and whether supports are
        // copied.
        if (std::fabs(span->GetSpanOffSetValue() - span->GetLineWidth() / 2) > 0.01)
            return true;
    }
    return false;
}

// ---- Polygons ----------------------------------------------------------------------

void TCaFloorMultiPolygonItem::SetPolygons(TCaMultiPolygonList* List)
{
    // A null list leaves the present polygons alone instead of emptying them. The extra list is
    // not touched in either case.
    if (!List)
        return;
    FMPList->Assign(List);
    FInMPList->Assign(List);
}

bool TCaFloorMultiPolygonItem::HitTestSpans(double X, double Y)
{
    // Old marks go first, so that after a hit the marked polygons belong to the span just found.
    FMPList->ClearMarks();
    if (FSpanList->GetCount() == 0)
        return FMPList->HitTest(X, Y);
    for (int i = 0; i < FSpanList->GetCount(); ++i) {
        const auto ids = FSpanList->GetSpan(i)->GetPolygonIDs();
        bool hit = false;
        for (const auto& id : ids)
            if (TCaMultiPolygon* polygon = FMPList->FindByID(PolygonIDOf(id)); polygon && polygon->HitTestPoint(X, Y))
                hit = true;
        if (!hit)
            continue;
        // The whole span is marked, not just the polygon under the point: if a span has polygons 3
        // and 4 and the point lies in 4, both are marked. The first span hit in list order wins.
        for (const auto& id : ids)
            if (TCaMultiPolygon* polygon = FMPList->FindByID(PolygonIDOf(id)))
                polygon->SetMarked(true);
        return true;
    }
    return false;
}

// Adds to the marks already set, since nothing is cleared here. The ID is compared as text, so 7
// matches "7" but not "07", and the result says that the span exists even if none of its polygons
// is found.
bool TCaFloorMultiPolygonItem::MarkSpanPolygons(int SpanID)
{
    const std::string id = std::to_string(SpanID);
    for (int i = 0; i < FSpanList->GetCount(); ++i) {
        TCaPrjCompSpan* span = FSpanList->GetSpan(i);
        if (span->GetID() != id)
            continue;
        for (const auto& polygonID : span->GetPolygonIDs())
            if (TCaMultiPolygon* polygon = FMPList->FindByID(PolygonIDOf(polygonID)))
                polygon->SetMarked(true);
        return true;
    }
    return false;
}

std::int32_t TCaFloorMultiPolygonItem::GetMarkedID() const { return FMPList->GetMarkedID(); }

bool TCaFloorMultiPolygonItem::MarkPolygonsCrossedBy(const GPointF& Start, const GPointF& End)
{
    for (int i = 0; i < FMPList->GetCount(); ++i) {
        TCaMultiPolygon* polygon = FMPList->GetPolygon(i);
        TBoLoopLC loop;
        for (const GPointF& p : polygon->GetOuterLoop().GetPointArray())
            loop.AddPoint(p.X, p.Y);
        // Only the outer loop's box decides, so holes play no part and a polygon may be marked
        // although the segment passes just beside its outline. The method returns true whether or
        // not anything was marked.
        if (SegmentMeetsLoopBox(Start, End, loop))
            polygon->SetMarked(true);
    }
    return true;
}

// ---- Assignment, owner, persistence --------------------------------------------------

void TCaFloorMultiPolygonItem::Assign(TObject* Source)
{
    auto* other = kvld::FastCast<TCaFloorMultiPolygonItem>(Source);
    if (!other || other == this)
        return;
    AssignAllButPolygons(*other);
    FMPList->Assign(other->FMPList.get());
    FInMPList->Assign(other->FInMPList.get());
    FExtraList->Assign(other->FExtraList.get());
}

void TCaFloorMultiPolygonItem::AssignAllButPolygons(TCaFloorMultiPolygonItem& Source)
{
    if (&Source == this)
        return;
    // The call names the base class because the virtual Assign would run this class's own
    // override, which calls back into this method without end.
    TCaPersistentBaseItem::Assign(&Source);
    SetFloor(Source.FFloor.view());
    FSpanList->Assign(Source.FSpanList.get());
    FHorzDeductionPoints->Assign(Source.FHorzDeductionPoints.get());
    // The question goes to the source. When it answers no, the target keeps the supports it had,
    // so a caller that reuses an item must empty them first.
    if (Source.HasSpanShapes() || Source.HasSpanOffset())
        FUpHoldList->Assign(Source.FUpHoldList.get());
}

void TCaFloorMultiPolygonItem::SetOwner(TObject* Owner)
{
    TCaPersistentBaseItem::SetOwner(Owner);
    // The cached shape was found through the old owner and must be searched again.
    FShape = nullptr;
    FInMPList->SetOwner(this);
    FMPList->SetOwner(this);
    FExtraList->SetOwner(this);
    FSpanList->SetOwner(this);
    FUpHoldList->SetOwner(this);
    FHorzDeductionPoints->SetOwner(this);
}

void TCaFloorMultiPolygonItem::WritePolygons(kvld::TStream* Stream, std::string_view Tag, TCaMultiPolygonList* List)
{
    WriteText(Stream, "<" + std::string(Tag) + ">");
    try {
        List->SaveToStream(Stream);
    } catch (const std::exception&) {
        // A polygon that fails to write is left out; the element still closes.
    }
    WriteText(Stream, "</" + std::string(Tag) + ">");
}

int TCaFloorMultiPolygonItem::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string head = "<" + name;
    AppendAttr(head, "Floor", FFloor.view());
    WriteText(Stream, head + ">");
    // Both polygon lists are of one class, so the tag given here is what lets CreateChild send
    // each back to the right member.
    WritePolygons(Stream, "MPList", FMPList.get());
    WriteChild(Stream, FSpanList.get(), {});
    WriteChild(Stream, FUpHoldList.get(), {});
    WritePolygons(Stream, "InMPList", FInMPList.get());
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaFloorMultiPolygonItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string floor;
    if (Attributes.TryGetValue("Floor", floor))
        SetFloor(floor);
}

// Any other name leaves Child as it was. The lists are not emptied first, so reading adds to
// whatever the item already holds.
void TCaFloorMultiPolygonItem::CreateChild(std::string_view Name, const TCaSAXAttributes&, int&, TObject*& Child)
{
    if (kvld::SameText(Name, "MPList"))
        Child = FMPList.get();
    else if (kvld::SameText(Name, "InMPList"))
        Child = FInMPList.get();
    else if (kvld::SameText(Name, "SpanList"))
        Child = FSpanList.get();
    else if (kvld::SameText(Name, "UpHoldList"))
        Child = FUpHoldList.get();
}

int TCaFloorMultiPolygonItem::EndElement(std::string_view Name, int& Action)
{
    // Either closing name ends the item and returns the reading to the parent element's reader.
    if (kvld::SameText(Name, "FMPItem") || kvld::SameText(Name, "FOrMPItem"))
        Action = saxActionPop;
    return saxContinue;
}
