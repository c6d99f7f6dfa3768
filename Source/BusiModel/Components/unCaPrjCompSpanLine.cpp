// A project span's width and where its beam lies across the drawn line: the
// width read from its component or section, the sideways offset shared by
// every floor, the offset line and the stretch of it inside the span's polygons.
#include "BusiModel/Components/unCaPrjCompSpan.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaLineAreaData.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldQuickSort.h"

#include <cmath>
#include <span>
#include <vector>

namespace {

// Serves three tests: a width this small counts as absent, a width change this small is not
// stored, and an offset from the centre this small becomes 0.
constexpr double kNoWidth = 0.01;
constexpr double kSameWidth = 0.1;
constexpr double kCrossTol = 0.1;
// How far from the drawn line a point may lie and still hit the span.
constexpr double kLineReach = 12;

// A span in the undo pages is only read between edits (its page must not
// change then); the next edit that reads its width stores it.
bool MayStore(const TCaUndoRedoObject& Span)
{
    if (!Span.InPages())
        return true;
    const TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    return store.NonUndoable() || store.GetOpenTransactionSerial(1) != 0;
}

GPointF StartOf(const TCaCompSpan& Span) { return {Span.GetStartPoint()->GetX(), Span.GetStartPoint()->GetY()}; }
GPointF EndOf(const TCaCompSpan& Span) { return {Span.GetEndPoint()->GetX(), Span.GetEndPoint()->GetY()}; }

// How far the line-area shape's drawn line lies off its centre, for a girder
// whose spans keep its own section: the line-area data's offset less half the
// width; 0 for other shapes and graphics.
double LineAreaOffset(ICaDigitizerShape* Shape, double Width)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Shape);
    if (!shape || !kvld::IsLineAreaGraphic(shape->GetShapeGraphic()))
        return 0;
    auto* component = dynamic_cast<ICaPrjComponent*>(shape->GetComponent());
    if (component && component->IfChangeChildParamShape())
        return 0;
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(shape->GetShapeData());
    auto* lineArea = data ? dynamic_cast<TCaLineAreaData*>(data->GetExtendShapeData()) : nullptr;
    // An offset of 100 with width 300 gives 100 - 150 = -50. Without line-area data the offset
    // counts as 0, which leaves minus half the width.
    return (lineArea ? lineArea->GetPX() : 0.0) - Width / 2;
}

} // namespace

// Climbs from the span to its list, floor item and floor list, then visits the span at the same
// index on the other floors. Spans are paired by position and not by ID, so the floors must keep
// their spans in the same order. This span is not visited, and a broken owner chain means no
// visits.
template <class TVisit> void TCaPrjCompSpan::ForSameSpanOnOtherFloors(TVisit Visit)
{
    auto* spans = dynamic_cast<TCaPrjCompSpanList*>(GetOwner());
    const int index = spans ? spans->IndexOf(this) : -1;
    auto* item = spans ? dynamic_cast<TCaFloorMultiPolygonItem*>(spans->GetOwner()) : nullptr;
    auto* floors = item ? dynamic_cast<TCaFloorMultiPolygonList*>(item->GetOwner()) : nullptr;
    if (index < 0 || !floors)
        return;
    for (int i = 0; i < floors->GetCount(); ++i) {
        TCaFloorMultiPolygonItem* other = floors->GetFloorItem(i);
        if (!other || other == item)
            continue;
        // A floor that has no span at this index is passed over.
        if (TCaPrjCompSpan* span = other->GetSpanList()->GetSpan(index))
            Visit(*span);
    }
}

// Asks the span's component first and, only when there is none, takes size "b" of the section
// shape at the span's own index. This is not a pure read: it may store the width it finds and so
// move the offset.
double TCaPrjCompSpan::GetLineWidth()
{
    double width = 0;
    if (auto* component = dynamic_cast<ICaComponent*>(GetSpanComponent())) {
        width = component->GetLineWidth();
    } else if (ICaFloorMultiPolygonItem* item = GetFloorItemIntf()) {
        auto* owner = dynamic_cast<ICaSpanShapeListOwner*>(item->GetComponent());
        TCaSpanParameterizeShapeList* shapes = owner ? owner->GetSpanShapeList() : nullptr;
        auto* spans = dynamic_cast<TCaPrjCompSpanList*>(GetOwner());
        if (shapes && spans)
            width = kvld::GetShapeSizeValue(shapes->GetShape(spans->IndexOf(this)), "b");
    }
    // No usable width was found, so the last stored one stands.
    if (std::fabs(width) <= kNoWidth)
        return FLineWidth;
    // Storing through the setter centres the beam again: stored width 300 with offset 100 and a
    // component now 350 wide become 350 and 175. When storing is not allowed, the caller still
    // gets 350 while the fields stay as they were.
    if (std::fabs(width - FLineWidth) > kNoWidth && MayStore(*this))
        SetLineWidth(width);
    return width;
}

void TCaPrjCompSpan::SetLineWidth(double Value)
{
    // Compared before FLineWidth changes, so that setting the same width again keeps an offset
    // chosen earlier. Half the width means centred.
    if (Value != FLineWidth)
        FSpanOffSetValue = Value / 2;
    FLineWidth = Value;
}

void TCaPrjCompSpan::SetSpanOffSetValue(double Value)
{
    if (Value == FSpanOffSetValue)
        return;
    FSpanOffSetValue = Value;
    // Writes the field directly, so the other floors do not start a round of their own.
    ForSameSpanOnOtherFloors([Value](TCaPrjCompSpan& Span) { Span.FSpanOffSetValue = Value; });
}

// With ViaSetter a changed width also centres the beam; without it the sideways offset stays as it
// is on the floors reached.
void TCaPrjCompSpan::SetLineWidthOnAllFloors(bool ViaSetter, double Value)
{
    // Only this span's width is tested. If it is within 0.1 of Value, the other floors are left
    // alone too, even where theirs differ.
    if (std::fabs(Value - FLineWidth) <= kSameWidth)
        return;
    const auto apply = [ViaSetter, Value](TCaPrjCompSpan& Span) {
        if (ViaSetter)
            Span.SetLineWidth(Value);
        else
            Span.FLineWidth = Value;
    };
    apply(*this);
    ForSameSpanOnOtherFloors(apply);
}

void TCaPrjCompSpan::GetOffsetSpanLine(GLineSeg& Line)
{
    // An arc leaves Line untouched, so the caller must have filled it beforehand.
    if (FIsArc)
        return;
    // Must come before FSpanOffSetValue is read below, as it may reset that field.
    const double width = GetLineWidth();
    const GPointF start = StartOf(*this);
    const GPointF end = EndOf(*this);
    const GPointF u = kvld::UnitDirectionOr(start, end);
    // Distance of the beam's centre from the drawn line: offset 150 at width 300 gives 0, offset
    // 250 gives 100. For a span running along +X, that 100 shifts the line by (0, -100).
    double k1 = FSpanOffSetValue - width / 2;
    if (std::fabs(k1) <= kNoWidth)
        k1 = 0;
    const double k = k1 + LineAreaOffset(GetDigitizerShapeIntf(), width);
    // To the right of start->end.
    const GPointF shift{k * u.Y, -k * u.X};
    Line = {{start.X + shift.X, start.Y + shift.Y}, {end.X + shift.X, end.Y + shift.Y}};
}

// Fills List with copies of the floor's polygons whose IDs the span holds. It is emptied first, so
// a span without component or floor item yields none; IDs that are no number or are not found are
// skipped.
void TCaPrjCompSpan::CollectSpanPolygons(TCaMultiPolygonList& List)
{
    List.Clear();
    auto* item = dynamic_cast<TCaFloorMultiPolygonItem*>(GetFloorItemIntf());
    if (!GetSpanComponent() || !item)
        return;
    for (const auto& id : FPolygonIDs) {
        std::int32_t number = 0;
        if (!kvld::TryStrToInt(id.view(), number))
            continue;
        if (TCaMultiPolygon* polygon = item->GetMPList()->FindByID(number))
            List.AddNew().Assign(polygon);
    }
}

// Cuts the offset line to the stretch between its outermost crossings with the polygons' outer
// loops. Inner loops are not looked at, and gaps between polygons stay inside the stretch.
void TCaPrjCompSpan::GetClippedSpanLine(GLineSeg& Line)
{
    GetOffsetSpanLine(Line);
    TCaMultiPolygonList polygons;
    CollectSpanPolygons(polygons);
    std::vector<GPointF> crossings;
    for (int p = 0; p < polygons.GetCount(); ++p) {
        const unCaMultiPolygon::TBoLoop& outer = polygons.GetPolygon(p)->GetOuterLoop();
        for (int i = 0; i < outer.Count(); ++i) {
            // The modulo closes the loop: with four points the last edge runs from point 3 back to
            // point 0.
            const GLineSeg edge{outer[i].ToGPointF(), outer[(i + 1) % outer.Count()].ToGPointF()};
            GPointF at;
            if (GetSegmentsCrossPoint(edge, Line, at, kCrossTol))
                crossings.push_back(at);
        }
    }
    // One crossing bounds no stretch, so the whole offset line is kept.
    if (crossings.size() < 2)
        return;
    kvld::QuickSort(std::span<GPointF>(crossings), [](const GPointF& A, const GPointF& B) {
        return std::fabs(A.X - B.X) <= 1 ? 0 : A.X < B.X ? -1 : 1;
    });
    Line = {crossings.front(), crossings.back()};
    const GPointF start = StartOf(*this);
    const double toFirst = GetPointDistance(Line.P0, start);
    const double toLast = GetPointDistance(Line.P1, start);
    // Sorting by X loses the span's direction. A span from X 1000 to 0 crossed at 200 and 800 is
    // sorted as 200, 800; the distances from its start are 800 and 200, so the ends are swapped
    // and P0 is again the one nearer the start. A difference of up to 1 changes nothing.
    if (toLast < toFirst && std::fabs(toLast - toFirst) > 1)
        std::swap(Line.P0, Line.P1);
}

void TCaPrjCompSpan::GetSpanRectangle(const GPointF& P1, const GPointF& P2, double W, TArrayGPointF& Corners)
{
    kvld::GetSideRectangle(P1, P2, W, Corners);
}

// HitKind is written only on a hit, so the caller must set it beforehand.
void TCaPrjCompSpan::HitTest(const GPointF& P, int& HitKind)
{
    const GPointF start = StartOf(*this);
    const GPointF end = EndOf(*this);
    TArrayGPointF corners;
    GetSpanRectangle(start, end, GetLineWidth(), corners);
    GPointF nearest;
    // Either test is enough; the distance test lets a very narrow span be hit 10 units off its
    // line. The 2 compared here is a result of PointInPolygon and has nothing to do with the 2
    // assigned to HitKind.
    if (PointInPolygon(corners.data(), static_cast<int>(corners.size()), P) != 2 ||
        GetPointSegmentDistance(P, {start, end}, nearest) <= kLineReach)
        HitKind = 2;
}
