#pragma once
// The bridge between multi-polygons and the clipping library: operands become
// integer paths (whole millimetres), the library's result tree becomes lists of
// strictly simple polygons. One clipper and one set of lists serve every call.
// Only the manager's unit, tests and benchmarks include this header, so the
// library's header stays out of the rest of the model.
#include "BusiModel/Geometry/kvldStrictlySimple.h"
#include "BusiModel/Geometry/unCa2DBoolData.h"

#include <clipper.hpp>

class TCaMultiPolygon;
class TCaMultiPolygonList;
class TObject;

class TCa2DBoolOperAdapter {
public:
    // No reversed output and no collinear points kept. The library's own
    // strictly-simple option is off: kvld::TStrictlySimplePass does that work.
    static constexpr int kClipperOptions = 0;
    // Outer loops go to the library counter-clockwise and holes clockwise, so a
    // point covered by two pieces of one operand is inside it, as it is for a
    // person reading the plan; pieces that do not overlap give the same result
    // as with the even-odd rule.
    static constexpr ClipperLib::PolyFillType kFillType = ClipperLib::pftNonZero;

    TCa2DBoolOperAdapter() = default;
    TCa2DBoolOperAdapter(const TCa2DBoolOperAdapter&) = delete;
    TCa2DBoolOperAdapter& operator=(const TCa2DBoolOperAdapter&) = delete;

    // Each answers the area of its result in square millimetres (a split: inside
    // plus outside) and 0 when an operand is neither a TCaMultiPolygon nor a
    // TCaMultiPolygonList.
    double Union(TObject* A, TObject* B);
    double Intersect(TObject* A, TObject* B);
    double Difference(TObject* A, TObject* B);
    double Split(TObject* A, TObject* B);

    // nullptr until an operation has produced that list.
    const unCa2DBoolData::TMultiPolygonList* GetResultList() const { return FResult; }
    const unCa2DBoolData::TMultiPolygonList* GetInsideList() const { return FInside; }
    const unCa2DBoolData::TMultiPolygonList* GetOutsideList() const { return FOutside; }

    // Empties the three lists and the clipper's paths.
    void Clear();

    // The manager's way to the same results: the operation of that clip type,
    // or the split, written straight into lists of multi-polygons without the
    // intermediate lists. The targets are refilled in place (their polygons,
    // loops and points reused, the surplus freed) once the library has
    // answered; they come out empty when a conversion fails or the library
    // answers false. The answer is the area the operations above answer; the
    // adapter's own lists are left alone.
    double RunInto(ClipperLib::ClipType Type, TObject* A, TObject* B, TCaMultiPolygonList& Result);
    double SplitInto(TObject* A, TObject* B, TCaMultiPolygonList& Inside, TCaMultiPolygonList& Outside);
    // RunInto's polygons written into Target from index Used on, reusing the
    // polygons there, those beyond the result left as they are; answers the
    // index after the last written (Used when a conversion fails or the
    // library answers false).
    int AppendInto(ClipperLib::ClipType Type, TObject* A, TObject* B, TCaMultiPolygonList& Target, int Used);

    // The operand's loops as closed paths, polygon after polygon, each outer loop
    // (counter-clockwise) followed by its inner loops (clockwise). Loops of fewer
    // than 3 points have no area and are left out, and so is every loop of a
    // polygon whose outer loop is such a loop. False for nullptr or another class.
    static bool ToPaths(TObject* Operand, ClipperLib::Paths& Paths);
    // Appends the polygon's paths at Index and moves Index past them.
    static void PolygonToPaths(const TCaMultiPolygon& Polygon, ClipperLib::Paths& Paths, std::size_t& Index);
    // Every outer contour of the tree, at any depth (islands inside holes
    // included), with the holes directly inside it.
    static void TreeToList(const ClipperLib::PolyTree& Tree, unCa2DBoolData::TMultiPolygonList& List);
    // TreeToList, or the tree rebuilt strictly simple where it has parts of zero
    // width.
    void SimpleTreeToList(const ClipperLib::PolyTree& Tree, unCa2DBoolData::TMultiPolygonList& List);
    // SimpleTreeToList's polygons in place of Target's; answers their area as
    // TMultiPolygonList.GetArea would.
    double SimpleTreeToCaList(const ClipperLib::PolyTree& Tree, TCaMultiPolygonList& Target);

private:
    double Run(ClipperLib::ClipType Type, TObject* A, TObject* B);
    // Adds both operands to the clipper; false when a conversion fails.
    bool AddOperands(TObject* A, TObject* B);
    bool ExecuteInto(ClipperLib::ClipType Type, unCa2DBoolData::TMultiPolygonList& List);
    // Executes into the tree and hands it to Take when the library succeeds.
    template <class TTake> bool ExecuteTree(ClipperLib::ClipType Type, TTake Take);
    // SimpleTreeToCaList's polygons through the filler; answers their area.
    template <class TFiller> double FillFromTree(const ClipperLib::PolyTree& Tree, TFiller& Filler);

    ClipperLib::Clipper FClipper{kClipperOptions};
    // Reused between calls, so that paths of a similar size need no new memory.
    ClipperLib::Paths FPathsA;
    ClipperLib::Paths FPathsB;
    ClipperLib::PolyTree FTree;
    kvld::TStrictlySimplePass FSimple;
    unCa2DBoolData::TMultiPolygonList FGeneral;
    unCa2DBoolData::TMultiPolygonList FInsideList;
    unCa2DBoolData::TMultiPolygonList FOutsideList;
    // Where a tree rebuilt strictly simple goes on its way to a target list.
    unCa2DBoolData::TMultiPolygonList FRebuilt;
    unCa2DBoolData::TMultiPolygonList* FResult = nullptr;
    unCa2DBoolData::TMultiPolygonList* FInside = nullptr;
    unCa2DBoolData::TMultiPolygonList* FOutside = nullptr;
};
