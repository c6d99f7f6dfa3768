/*
 * Matches beams and slabs floor by floor and writes the result into their parameters. Each Execute
 * resets a sheet component, gathers the intersecting shapes of the other kind, rebuilds polygon
 * lines and then walks the beam's three-line segments (centre and two faces). ForBorderingEdges
 * finds slab edges lying on a face, GetOverlapOnSegment cuts the matching piece out of the centre
 * line, and GetOverlapRatio turns it into a share that weights a slab thickness or a beam area.
 * Results are added to what the parameters already hold, so the reset has to come first.
 * ApplySlabPair records the same data for a beam and slabs the caller has already paired.
 */
#include "BusiModel/Rules/unCaBaseFillUpParamCalc.h"

#include "BusiModel/Rules/kvldSlabThickness.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaMultiPolygonSegment.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldSlabThickness.h"
#include "BusiModel/Rules/unCaBaseDeductionCalc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseFillUpParamCalc, TObject, &kvld::NewOnHeap<TCaBaseFillUpParamCalc>, {})
KVLD_DEFINE_CLASS(TCaGirderFillUpParamCalc, TCaBaseFillUpParamCalc, &kvld::NewOnHeap<TCaGirderFillUpParamCalc>, {})
KVLD_DEFINE_CLASS(TCaBoardFillUpParamCalc, TCaBaseFillUpParamCalc, &kvld::NewOnHeap<TCaBoardFillUpParamCalc>, {})

namespace {

constexpr std::string_view kRelation = "梁板关系";

// Tests each axis on its own, not the true length: a segment of 0.08 by 0.08 is about 0.113 long
// and is still dropped.
bool LongEnough(const GLineSeg& Segment)
{
    return std::abs(Segment.P1.X - Segment.P0.X) > 0.1 || std::abs(Segment.P1.Y - Segment.P0.Y) > 0.1;
}

// The order of two points along the direction code: callers read a positive result as A lying
// beyond B, and 0 as the same place within 0.1.
int Along(int Direction, const GPointF& A, const GPointF& B)
{
    return CompareAlongDirection(Direction, A.X, A.Y, B.X, B.Y, 0.1);
}

double Length(const GLineSeg& S) { return std::hypot(S.P1.X - S.P0.X, S.P1.Y - S.P0.Y); }

// Calls Write on the component and, recursively, on its sub-components.
template <class TWrite> void ForComponentAndPieces(TObject* Component, TWrite Write)
{
    // The component is written before its pieces. One without the deduction interface has no
    // pieces to descend into and is just written itself.
    Write(Component);
    if (auto* pieces = AsIntf<ICaComponentDeductionCalc>(Component))
        for (int i = 0; i < pieces->GetChildCount(); ++i)
            ForComponentAndPieces(pieces->GetChild(i), Write);
}

template <class TWrite> void ForFloorInstances(TObject* PrjComponent, TWrite Write)
{
    if (auto* sheet = AsIntf<kvld::IMediatorSheetComponent>(PrjComponent))
        for (int i = 0; i < sheet->GetFloorComponentCount(); ++i)
            Write(sheet->GetFloorComponent(i));
}

// An empty string stands for a missing shape or component, so comparisons with a sub-class name
// simply fail and callers need no null checks.
std::string SubClassOfShape(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    auto* comp = shape ? AsIntf<kvld::IDeductionPrjComponent>(shape->GetPrjComponent()) : nullptr;
    return comp ? comp->GetCompSubClass() : std::string();
}

std::string CategoryOfShape(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    auto* comp = shape ? AsIntf<kvld::IDeductionPrjComponent>(shape->GetPrjComponent()) : nullptr;
    return comp ? comp->GetCompCategory() : std::string();
}

// Has to run before the three-line segments of a shape are read. A shape without the height
// interface is left alone.
void RebuildLines(TObject* Shape)
{
    if (auto* shape = AsIntf<kvld::IHeightShape>(Shape))
        shape->RebuildPolygonLines();
}

// Adds the null check; Top and Bottom are meaningful just when it returns true.
bool ElevationsOf(TObject* Component, double& Top, double& Bottom)
{
    return Component && GetTopBottomElevationMM(Component, Top, Bottom);
}

// Projects both ends square onto the line and keeps their order, so a piece running along the
// direction code still does so afterwards.
GLineSeg DropOnto(const GLineSeg& Piece, const GLineSeg& Line)
{
    return {GetPerpendicularFoot(Piece.P0, Line), GetPerpendicularFoot(Piece.P1, Line)};
}

} // namespace

// A missing parameter is skipped silently, which lets callers write one set of names to components
// of different kinds. The expression is set before the calculation because the value comes from
// it.
void TCaBaseFillUpParamCalc::WriteParam(TObject* Component, std::string_view Name, std::string_view Expr)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    if (!comp || !comp->HasParam(Name))
        return;
    comp->SetParamExpr(Name, Expr);
    comp->CalcParam(Name);
}

// Thicknesses are later added to the current values, so without this a second run would count each
// slab twice. Pieces are reset too, as a polygon's thickness may go to a sub-component.
void TCaBaseFillUpParamCalc::ResetBeams(TObject* PrjComponent)
{
    ForFloorInstances(PrjComponent, [](TObject* Instance) {
        ForComponentAndPieces(Instance, [](TObject* Component) {
            WriteParam(Component, "板厚1", "0");
            WriteParam(Component, "板厚2", "0");
            WriteParam(Component, kRelation, "单梁");
        });
    });
}

// Areas are later appended to the expression; the "0" written here is what lets the first term
// replace it instead of joining it.
void TCaBaseFillUpParamCalc::ResetSlabs(TObject* PrjComponent)
{
    ForFloorInstances(PrjComponent, [](TObject* Instance) {
        WriteParam(Instance, "与框架梁重合部分面积", "0");
        WriteParam(Instance, "与非框架梁重合部分面积", "0");
        WriteParam(Instance, kRelation, "无梁板");
    });
}

// An empty name tells AppendOverlapArea that this kind of beam has no area parameter, and nothing
// is recorded.
std::string TCaBaseFillUpParamCalc::GetOverlapAreaParamName(TObject* Component)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    const std::string subClass = comp ? comp->GetCompSubClass() : std::string();
    if (subClass == "框架梁" || subClass == "屋面框架梁")
        return "与框架梁重合部分面积";
    return subClass == "非框架梁" ? "与非框架梁重合部分面积" : std::string();
}

// Face and Centre must already run along Direction, because just the edge is sorted here. Piece is
// set only when the result is true.
bool TCaBaseFillUpParamCalc::GetOverlapOnSegment(const GLineSeg& Face, const GLineSeg& Edge, const GLineSeg& Centre,
                                                 int Direction, GLineSeg& Piece)
{
    if (!IsSegmentsOverlap(Face, Edge, 0.1, 1))
        return false;
    // The edge must also lie close to the face: more than 1.5 square to it at the face's start and
    // it is not bordering.
    if (GetPointDistance(Face.P0, GetPerpendicularFoot(Face.P0, Edge)) > 1.5)
        return false;
    GPointF e0 = Edge.P0;
    GPointF e1 = Edge.P1;
    SortPointPair(e0, e1, Direction);
    // Drops an edge that merely touches or misses an end: both its ends at or before the start of
    // the face, or both at or beyond its end.
    if ((Along(Direction, e0, Face.P0) <= 0 && Along(Direction, e1, Face.P0) <= 0)
        || (Along(Direction, e0, Face.P1) >= 0 && Along(Direction, e1, Face.P1) >= 0))
        return false;
    // Where the edge reaches past the face, the centre's own end is taken, since at corners centre
    // and face may differ in length. With face and centre from 0 to 6000 and an edge from 2000 to
    // 9000, the piece runs from 2000 to 6000.
    Piece.P0 = Along(Direction, e0, Face.P0) > 0 ? GetPerpendicularFoot(e0, Centre) : Centre.P0;
    Piece.P1 = Along(Direction, e1, Face.P1) < 0 ? GetPerpendicularFoot(e1, Centre) : Centre.P1;
    return true;
}

// Piece is a copy, so moving its ends does not touch the caller's. With a centre from 0 to 6000,
// Width 300 and a piece from 200 to 5000, the start moves to 0, the end stays as it is 1000 away,
// and the ratio is 5000 / 6000, about 0.83.
double TCaBaseFillUpParamCalc::GetOverlapRatio(GLineSeg Piece, const GLineSeg& Centre, double Width)
{
    if (GetPointDistance(Piece.P0, Centre.P0) <= Width)
        Piece.P0 = Centre.P0;
    if (GetPointDistance(Piece.P1, Centre.P1) <= Width)
        Piece.P1 = Centre.P1;
    const double length = Length(Centre);
    // A centre of no length gives 0 and keeps the division below defined.
    if (length == 0)
        return 0;
    const double ratio = std::min(Length(Piece) / length, 1.0);
    return ratio < 0 ? 0 : ratio;
}

// The first floor item with that number decides. Its list may itself be null, so callers check the
// result even when the floor exists.
TCaMultiPolygonList* TCaBaseFillUpParamCalc::FloorPolygons(TObject* Shape, const std::string& FloorNo)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    if (!shape)
        return nullptr;
    for (int i = 0; i < shape->GetFloorItemCount(); ++i)
        if (kvld::IDeductionFloorItem* item = shape->GetFloorItem(i); item && kvld::SameText(item->GetFloor(), FloorNo))
            return item->GetMPList();
    return nullptr;
}

TObject* TCaBaseFillUpParamCalc::FloorInstance(TObject* Shape, const std::string& FloorNo)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    auto* comp = shape ? AsIntf<kvld::IDeductionPrjComponent>(shape->GetPrjComponent()) : nullptr;
    return comp ? comp->FindFloorComponentByNo(FloorNo) : nullptr;
}

// Keeps the order of the shape's own list and skips null entries; an object that is not a
// deduction shape gives an empty vector.
template <class TPass> std::vector<TObject*> TCaBaseFillUpParamCalc::IntersectingShapes(TObject* Shape, TPass Pass)
{
    std::vector<TObject*> shapes;
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    for (int i = 0; shape && i < shape->GetIntersectShapeCount(); ++i)
        if (TObject* other = shape->GetIntersectShape(i); other && Pass(other))
            shapes.push_back(other);
    return shapes;
}

// Edges of holes are included, so a beam running along an opening in the slab finds that border
// too. Index must be a valid polygon position.
std::vector<GLineSeg> TCaBaseFillUpParamCalc::LongEdges(const TCaMultiPolygonList& Polygons, int Index)
{
    const TCaMultiPolygon& polygon = *Polygons.GetPolygon(Index);
    TArrayGLineSeg edges;
    TCaBaseDeductionCalc::LoopToEdges(polygon.GetOuterLoop(), edges);
    for (int k = 0; k < polygon.GetInnerLoopCount(); ++k) {
        TArrayGLineSeg inner;
        TCaBaseDeductionCalc::LoopToEdges(*polygon.GetInnerLoop(k), inner);
        edges.insert(edges.end(), inner.begin(), inner.end());
    }
    std::vector<GLineSeg> result;
    std::copy_if(edges.begin(), edges.end(), std::back_inserter(result), LongEnough);
    return result;
}

template <class TFound>
void TCaBaseFillUpParamCalc::ForBorderingEdges(const TCaMultiPolygonList& Slabs, TCaMultiPolygonThreeSegment& Segment,
                                               TFound Found)
{
    const GLineSeg centre = Segment.GetCentre().GetSegment();
    const GLineSeg face1 = Segment.GetSideA().GetSegment();
    const GLineSeg face2 = Segment.GetSideB().GetSegment();
    const int d = Segment.GetDirection();
    // Each slab polygon reports at most once per segment: the first edge that fits either face
    // ends the search. For one edge, face 1 is tried before face 2. Several slab polygons along
    // the same face each report their own piece.
    for (int q = 0; q < Slabs.GetCount(); ++q)
        for (const GLineSeg& edge : LongEdges(Slabs, q)) {
            GLineSeg piece;
            if (GetOverlapOnSegment(face1, edge, centre, d, piece)) {
                Found(piece, true);
                break;
            }
            if (GetOverlapOnSegment(face2, edge, centre, d, piece)) {
                Found(piece, false);
                break;
            }
        }
}

// A component without the height interface has no such flag and is treated as still to be done.
bool TCaBaseFillUpParamCalc::IsLeftAsDeducted(TObject* PrjComponent) const
{
    auto* flags = AsIntf<kvld::IHeightPrjComponent>(PrjComponent);
    return !FRedoDeducted && flags && flags->GetVerticalDeducted();
}

// The nullptr result covers both a shape without a component and one to be left alone, so the
// Execute loops need a single test to skip it.
TObject* TCaBaseFillUpParamCalc::PendingPrjComponent(TObject* Shape) const
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    TObject* prj = shape ? shape->GetPrjComponent() : nullptr;
    return IsLeftAsDeducted(prj) ? nullptr : prj;
}

int TCaGirderFillUpParamCalc::Execute(const std::vector<TObject*>& Shapes)
{
    for (TObject* beamShape : Shapes) {
        TObject* prj = PendingPrjComponent(beamShape);
        auto* beam = AsIntf<kvld::IDeductionShape>(beamShape);
        if (!prj || !beam)
            continue;
        // Done once per beam, before any floor, because the loops below add to these parameters
        // polygon by polygon.
        ResetBeams(prj);
        const std::vector<TObject*> slabs =
            IntersectingShapes(beamShape, [](TObject* Other) { return SubClassOfShape(Other) == "现浇板"; });
        // The segments read further down come from these lines.
        RebuildLines(beamShape);
        for (int f = 0; f < beam->GetFloorItemCount(); ++f) {
            kvld::IDeductionFloorItem* item = beam->GetFloorItem(f);
            const std::string floorNo = item ? item->GetFloor() : std::string();
            TObject* instance = item ? FloorInstance(beamShape, floorNo) : nullptr;
            double top = 0, bottom = 0;
            if (!instance || !item->GetMPList() || !ElevationsOf(instance, top, bottom))
                continue;
            auto* instanceComp = AsIntf<kvld::IMediatorComponent>(instance);
            const double width = instanceComp ? instanceComp->GetLineWidth() : 0;
            const TCaMultiPolygonList& polygons = *item->GetMPList();
            for (int p = polygons.GetCount() - 1; p >= 0; --p) {
                // The sums belong to one polygon and grow over its segments and the slabs beside
                // them: s1 for the first face, s2 for the second.
                double s1 = 0;
                double s2 = 0;
                bool runEnds = false;
                TCaMultiPolygonThreeSegmentList& segments = polygons.GetPolygon(p)->GetLine().GetThreeSegments();
                for (int t = 0; t < segments.GetCount() && !runEnds; ++t) {
                    TCaMultiPolygonThreeSegment* segment = segments.GetThreeSegment(t);
                    if (!segment || !LongEnough(segment->GetCentre().GetSegment()))
                        continue;
                    const GLineSeg centre = segment->GetCentre().GetSegment();
                    for (TObject* slab : slabs) {
                        TObject* slabInstance = FloorInstance(slab, floorNo);
                        if (!slabInstance)
                            continue;
                        TCaMultiPolygonList* slabPolygons = FloorPolygons(slab, floorNo);
                        // A slab with no instance on this floor is merely passed over, but an
                        // instance without polygons stops the run. The flag carries that out of
                        // the nested loops.
                        if (!slabPolygons) {
                            runEnds = true;
                            break;
                        }
                        double slabTop = 0, slabBottom = 0, overlap = 0;
                        // Only slabs sharing some height with the beam count; the amount of
                        // overlap is not used.
                        if (!ElevationsOf(slabInstance, slabTop, slabBottom)
                            || !GetIntervalOverlap(overlap, top, bottom, slabTop, slabBottom))
                            continue;
                        auto* slabParams = AsIntf<kvld::IMediatorComponent>(slabInstance);
                        const double thickness = slabParams ? kvld::SlabThicknessOf(*slabParams) : 0;
                        // Thickness is weighted by the length covered. On a 6000 centre, a slab of
                        // 120 over the first half and one of 100 over the second give 120 * 0.5 +
                        // 100 * 0.5 = 110 for that face.
                        ForBorderingEdges(*slabPolygons, *segment, [&](const GLineSeg& Piece, bool OnFace1) {
                            (OnFace1 ? s1 : s2) += thickness * GetOverlapRatio(Piece, centre, width);
                        });
                    }
                }
                // Ends the whole call, not just this beam. The current sums are dropped, while
                // values written for earlier polygons and beams stay.
                if (runEnds)
                    return 0;
                // The polygon's ID picks the sub-component it belongs to. When that is the beam
                // instance itself, nullptr is passed so that the beam counts as the target.
                auto* pieces = AsIntf<ICaComponentDeductionCalc>(instance);
                TObject* child = pieces ? pieces->FindByID(polygons.GetPolygon(p)->GetCompID()) : nullptr;
                ApplyBeamSlabThickness(instance, child == instance ? nullptr : child, s1, s2);
            }
        }
    }
    return 0;
}

// The relation goes on the beam and on its piece, but the thickness on one of them only: the piece
// if there is one, otherwise the beam.
void TCaGirderFillUpParamCalc::ApplyBeamSlabThickness(TObject* Beam, TObject* Child, double S1, double S2)
{
    if (S1 != 0 || S2 != 0) {
        WriteParam(Beam, kRelation, "非单梁");
        if (Child)
            WriteParam(Child, kRelation, "非单梁");
    }
    TObject* target = Child ? Child : Beam;
    auto* comp = AsIntf<kvld::IMediatorComponent>(target);
    // Adds to the present value and rounds to one decimal, so polygons with the same target
    // accumulate: 60 followed by 45.5 leaves 105.5. A sum of 0 writes nothing.
    const auto add = [&](std::string_view Name, double S) {
        if (S != 0 && comp && comp->HasParam(Name))
            WriteParam(target, Name, kvld::FloatToStr(RoundToDigit(comp->GetParamValue(Name) + S, -1)));
    };
    add("板厚1", S1);
    add("板厚2", S2);
}

int TCaBoardFillUpParamCalc::Execute(const std::vector<TObject*>& Shapes)
{
    for (TObject* slabShape : Shapes) {
        TObject* prj = PendingPrjComponent(slabShape);
        auto* slab = AsIntf<kvld::IDeductionShape>(slabShape);
        if (!prj || !slab)
            continue;
        // Must precede the beam loop, which appends one term after another to the area
        // expressions.
        ResetSlabs(prj);
        // Foundation beams are picked by sub-class in addition to the beam category. Those without
        // an area parameter of their own still mark the slab as having beams.
        const std::vector<TObject*> beams = IntersectingShapes(slabShape, [](TObject* Other) {
            return CategoryOfShape(Other) == "梁" || SubClassOfShape(Other) == "基础梁";
        });
        RebuildLines(slabShape);
        for (int f = 0; f < slab->GetFloorItemCount(); ++f) {
            kvld::IDeductionFloorItem* item = slab->GetFloorItem(f);
            const std::string floorNo = item ? item->GetFloor() : std::string();
            TObject* instance = item ? FloorInstance(slabShape, floorNo) : nullptr;
            TCaMultiPolygonList* slabPolygons = item ? item->GetMPList() : nullptr;
            double top = 0, bottom = 0;
            if (!instance || !ElevationsOf(instance, top, bottom))
                continue;
            for (TObject* beamShape : beams) {
                // The beam's segments are read below, so its lines have to be current as well as
                // the slab's.
                RebuildLines(beamShape);
                TObject* beam = FloorInstance(beamShape, floorNo);
                if (!beam)
                    continue;
                TCaMultiPolygonList* beamPolygons = FloorPolygons(beamShape, floorNo);
                // With a beam instance on this floor, missing polygons on either side end the
                // whole call; slabs handled so far keep what was written.
                if (!slabPolygons || !beamPolygons)
                    return 0;
                double beamTop = 0, beamBottom = 0, overlap = 0;
                if (!ElevationsOf(beam, beamTop, beamBottom)
                    || !GetIntervalOverlap(overlap, top, bottom, beamTop, beamBottom))
                    continue;
                auto* beamComp = AsIntf<kvld::IMediatorComponent>(beam);
                const double width = beamComp ? beamComp->GetLineWidth() : 0;
                for (int p = 0; p < beamPolygons->GetCount(); ++p) {
                    // One sum per beam polygon, gathered over its segments and handed over as a
                    // single term.
                    double sum = 0;
                    const double area = beamPolygons->GetPolygon(p)->GetArea();
                    TCaMultiPolygonThreeSegmentList& segments =
                        beamPolygons->GetPolygon(p)->GetLine().GetThreeSegments();
                    for (int t = 0; t < segments.GetCount(); ++t) {
                        TCaMultiPolygonThreeSegment* segment = segments.GetThreeSegment(t);
                        if (!segment || !LongEnough(segment->GetCentre().GetSegment()))
                            continue;
                        const GLineSeg centre = segment->GetCentre().GetSegment();
                        const GLineSeg face1 = segment->GetSideA().GetSegment();
                        const GLineSeg face2 = segment->GetSideB().GetSegment();
                        const int d = segment->GetDirection();
                        // Half the area when another slab borders the opposite face there.
                        const auto share = [&](const GLineSeg& Piece, const GLineSeg& Opposite) {
                            // A beam polygon of 6000 by 300 has an area of 1800000. A slab edge
                            // along half of its centre gives a ratio of 0.5 and 900000; with a
                            // slab found on the opposite face, 450000 is left for this one.
                            const double ratio = GetOverlapRatio(Piece, centre, width);
                            const bool shared = OppositeSideHasSlab(d, beamShape, DropOnto(Piece, Opposite), centre);
                            return area * ratio * (shared ? 0.5 : 1);
                        };
                        ForBorderingEdges(*slabPolygons, *segment, [&](const GLineSeg& Piece, bool OnFace1) {
                            // The piece lies on the centre line, so it is dropped onto the face
                            // opposite the one that was hit before looking for a slab there.
                            sum += share(Piece, OnFace1 ? face2 : face1);
                        });
                    }
                    // Called even for a sum of 0: the slab is then still marked as having beams,
                    // while the zero term is dropped later.
                    ApplySlabOverlapArea(instance, beam, sum);
                }
            }
        }
    }
    return 0;
}

void TCaBoardFillUpParamCalc::ApplySlabOverlapArea(TObject* Slab, TObject* Beam, double Area)
{
    WriteParam(Slab, kRelation, "有梁板");
    AppendOverlapArea(Slab, Beam, Area);
}

// The expression becomes a sum with one term per call. If the parameter is in m2, 1800000 mm²
// replaces "0" with "1.8", and a following 450000 makes it "1.8+0.45".
void TCaBaseFillUpParamCalc::AppendOverlapArea(TObject* Slab, TObject* Beam, double Area)
{
    const std::string name = GetOverlapAreaParamName(Beam);
    auto* slab = AsIntf<kvld::IMediatorComponent>(Slab);
    if (name.empty() || !slab || !slab->HasParam(name))
        return;
    // Adding 0.0 turns a negative zero left by rounding into plain zero, so its text is "0" and
    // the test below catches it.
    const std::string term =
        kvld::FloatToStr(RoundToDigit(Area * UnitConversionFactor("mm2", slab->GetParamUnit(name)), -6) + 0.0);
    if (term.empty() || term == "0")
        return;
    const std::string current = slab->GetParamExpr(name);
    WriteParam(Slab, name, current.empty() || current == "0" ? term : current + "+" + term);
}

// Segment takes the place of the face, and Centre is passed because GetOverlapOnSegment needs it
// to build a piece. That piece is not used here; the first bordering edge settles the answer.
bool TCaBoardFillUpParamCalc::OppositeSideHasSlab(int Direction, TObject* Beam, const GLineSeg& Segment,
                                                 const GLineSeg& Centre)
{
    const auto isSlab = [](TObject* Other) { return SubClassOfShape(Other) == "现浇板"; };
    for (TObject* slab : IntersectingShapes(Beam, isSlab)) {
        RebuildLines(slab);
        auto* shape = AsIntf<kvld::IDeductionShape>(slab);
        for (int f = 0; shape && f < shape->GetFloorItemCount(); ++f) {
            kvld::IDeductionFloorItem* item = shape->GetFloorItem(f);
            TObject* instance = item ? FloorInstance(slab, item->GetFloor()) : nullptr;
            double top = 0, bottom = 0;
            if (!instance || !item->GetMPList() || !ElevationsOf(instance, top, bottom))
                continue;
            const TCaMultiPolygonList& polygons = *item->GetMPList();
            for (int q = 0; q < polygons.GetCount(); ++q)
                for (const GLineSeg& edge : LongEdges(polygons, q)) {
                    GLineSeg piece;
                    if (GetOverlapOnSegment(Segment, edge, Centre, Direction, piece))
                        return true;
                }
        }
    }
    return false;
}

// Expects parameters that were reset beforehand, because both thickness and area are added. Slab B
// goes with "板厚1" and slab A with "板厚2".
void TCaBaseFillUpParamCalc::ApplySlabPair(TObject* SlabA, TObject* SlabB, TObject* BeamInstance, TObject* Beam,
                                           double Factor, double Area)
{
    auto* beam = AsIntf<kvld::IMediatorComponent>(BeamInstance);
    const auto thicken = [&](std::string_view Name, TObject* Slab) {
        if (!beam || !beam->HasParam(Name))
            return;
        // The thickness is fetched in the parameter's own unit so that it can be added directly.
        // With Factor 0.5, a slab of 120 adds 60.
        const double t = GetSlabThicknessIn(Slab, beam->GetParamUnit(Name));
        WriteParam(BeamInstance, Name, kvld::FloatToStr(RoundToDigit(beam->GetParamValue(Name) + Factor * t, -1)));
    };
    const auto overlap = [&](TObject* Slab, double Share) {
        WriteParam(Slab, kRelation, "有梁板");
        auto* slab = AsIntf<kvld::IMediatorComponent>(Slab);
        // The relation is written in any case, but a slab left as deducted gets no further area,
        // since its expression was not reset and would grow with each run.
        if (Share > 0 && !(slab && IsLeftAsDeducted(slab->GetSheetComponent())))
            AppendOverlapArea(Slab, Beam, Area * Share);
    };
    // Two different slabs take half the area each, so 1800000 splits into 900000 and 900000. A
    // slab alone on its side takes it whole.
    if (SlabB && beam) {
        thicken("板厚1", SlabB);
        overlap(SlabB, SlabA && SlabA != SlabB ? 0.5 : 1);
    }
    if (SlabA) {
        thicken("板厚2", SlabA);
        // One slab on both faces has already received the full area as B, so its share as A is 0
        // and the area is not counted twice. Its thickness is still recorded for both faces.
        overlap(SlabA, SlabA == SlabB ? 0 : SlabB ? 0.5 : 1);
    }
}
