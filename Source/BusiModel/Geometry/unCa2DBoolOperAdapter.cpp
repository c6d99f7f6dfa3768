#include "BusiModel/Geometry/unCa2DBoolOperAdapter.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <cstdint>

namespace {

using unCaMultiPolygon::TBoLoop;

bool Contributes(const TBoLoop& Loop)
{
    return Loop.Count() >= 3;
}

// RoundToInt without its call where the answer is plain: whole millimetres, by
// far the most common coordinates, and fractions clear of one half (and of its
// tolerance); the rest goes through RoundToInt.
ClipperLib::cInt ToWhole(double X)
{
    if (!(X > -2147483647.0 && X < 2147483647.0))
        return RoundToInt(X);
    const auto whole = static_cast<std::int32_t>(X); // towards zero
    const double fraction = X - whole;
    if (fraction > -0.48 && fraction < 0.48)
        return whole;
    if (fraction > 0.52)
        return whole + 1;
    if (fraction < -0.52)
        return whole - 1;
    return RoundToInt(X);
}

// One term of the library's area sum, for the edge from P to Q.
double AreaTerm(const ClipperLib::IntPoint& P, const ClipperLib::IntPoint& Q)
{
    return (static_cast<double>(P.X) + static_cast<double>(Q.X)) * (static_cast<double>(P.Y) - static_cast<double>(Q.Y));
}

// Outer loops counter-clockwise, holes clockwise (positive and negative area
// with Y upwards), for the non-zero fill rule. The orientation is summed while
// the points are written, term by term in the library's own order (the closing
// edge first), so that it answers exactly as ClipperLib::Orientation without a
// second pass over the path.
void LoopToPath(const TBoLoop& Loop, ClipperLib::Path& Path, bool Outer)
{
    const int count = Loop.Count();
    Path.resize(static_cast<std::size_t>(count));
    ClipperLib::IntPoint* out = Path.data();
    const auto whole = [&Loop](int I) { return ClipperLib::IntPoint(ToWhole(Loop[I].X), ToWhole(Loop[I].Y)); };
    out[0] = whole(0);
    double sum = AreaTerm(whole(count - 1), out[0]);
    for (int i = 1; i < count; ++i) {
        out[i] = whole(i);
        sum += AreaTerm(out[i - 1], out[i]);
    }
    if ((-sum * 0.5 >= 0) != Outer)
        ClipperLib::ReversePath(Path);
}

// An outer node: one polygon with its holes, then the islands inside those holes.
void CollectOuter(const ClipperLib::PolyNode& Node, unCa2DBoolData::TMultiPolygonList& List)
{
    unCa2DBoolData::TMultiPolygon& polygon = List.Add();
    kvld::ContourToLoop(Node.Contour, polygon.Outer());
    for (const ClipperLib::PolyNode* child : Node.Childs)
        if (child->IsHole())
            kvld::ContourToLoop(child->Contour, polygon.AddHole());
    // Added after this polygon is complete: List.Add may move the polygons.
    for (const ClipperLib::PolyNode* hole : Node.Childs)
        for (const ClipperLib::PolyNode* island : hole->Childs)
            if (!island->IsHole() && !island->IsOpen())
                CollectOuter(*island, List);
}

} // namespace

double TCa2DBoolOperAdapter::Union(TObject* A, TObject* B)
{
    return Run(ClipperLib::ctUnion, A, B);
}

double TCa2DBoolOperAdapter::Intersect(TObject* A, TObject* B)
{
    return Run(ClipperLib::ctIntersection, A, B);
}

double TCa2DBoolOperAdapter::Difference(TObject* A, TObject* B)
{
    return Run(ClipperLib::ctDifference, A, B);
}

double TCa2DBoolOperAdapter::Split(TObject* A, TObject* B)
{
    Clear();
    if (!AddOperands(A, B))
        return 0;
    FInside = &FInsideList;
    FOutside = &FOutsideList;
    if (!ExecuteInto(ClipperLib::ctIntersection, FInsideList) || !ExecuteInto(ClipperLib::ctDifference, FOutsideList)) {
        FInsideList.Clear();
        FOutsideList.Clear();
        FClipper.Clear();
        return 0;
    }
    FClipper.Clear();
    return FInsideList.GetArea() + FOutsideList.GetArea();
}

double TCa2DBoolOperAdapter::Run(ClipperLib::ClipType Type, TObject* A, TObject* B)
{
    Clear();
    if (!AddOperands(A, B))
        return 0;
    FResult = &FGeneral;
    const bool done = ExecuteInto(Type, FGeneral);
    FClipper.Clear();
    return done ? FGeneral.GetArea() : 0;
}

void TCa2DBoolOperAdapter::Clear()
{
    FGeneral.Clear();
    FInsideList.Clear();
    FOutsideList.Clear();
    FClipper.Clear();
}

bool TCa2DBoolOperAdapter::AddOperands(TObject* A, TObject* B)
{
    if (!ToPaths(A, FPathsA) || !ToPaths(B, FPathsB))
        return false;
    FClipper.AddPaths(FPathsA, ClipperLib::ptSubject, true);
    FClipper.AddPaths(FPathsB, ClipperLib::ptClip, true);
    return true;
}

bool TCa2DBoolOperAdapter::ExecuteInto(ClipperLib::ClipType Type, unCa2DBoolData::TMultiPolygonList& List)
{
    const bool done = FClipper.Execute(Type, FTree, kFillType, kFillType);
    if (done)
        SimpleTreeToList(FTree, List);
    FTree.Clear();
    return done;
}

bool TCa2DBoolOperAdapter::ToPaths(TObject* Operand, ClipperLib::Paths& Paths)
{
    // One walk over the polygons: the path set grows as paths are written and
    // keeps the paths of an earlier call (with their storage) until the end.
    // The class record answers which of the two the operand is, without the
    // casts' search through the class tree on every call.
    std::size_t index = 0;
    if (Operand && Operand->Is<TCaMultiPolygon>()) {
        PolygonToPaths(*static_cast<const TCaMultiPolygon*>(Operand), Paths, index);
    } else if (Operand && Operand->Is<TCaMultiPolygonList>()) {
        const auto* list = static_cast<const TCaMultiPolygonList*>(Operand);
        // A list's polygons, their loops and points lie apart on the heap: the
        // next ones are fetched ahead, step by step along the chain.
        const int count = list->GetCount();
        for (int i = 0; i < count; ++i) {
            if (i + 8 < count)
                __builtin_prefetch(list->GetPolygon(i + 8));
            if (i + 4 < count)
                __builtin_prefetch(&list->GetPolygon(i + 4)->GetOuterLoop());
            if (i + 2 < count)
                __builtin_prefetch(list->GetPolygon(i + 2)->GetOuterLoop().GetPoint(0));
            PolygonToPaths(*list->GetPolygon(i), Paths, index);
        }
    } else {
        Paths.clear();
        return false;
    }
    Paths.resize(index);
    return true;
}

void TCa2DBoolOperAdapter::PolygonToPaths(const TCaMultiPolygon& Polygon, ClipperLib::Paths& Paths, std::size_t& Index)
{
    if (!Contributes(Polygon.GetOuterLoop()))
        return;
    auto put = [&](const TBoLoop& Loop, bool Outer) {
        if (Index >= Paths.size())
            Paths.resize(Index + 1);
        LoopToPath(Loop, Paths[Index++], Outer);
    };
    put(Polygon.GetOuterLoop(), true);
    for (int i = 0; i < Polygon.GetInnerLoopCount(); ++i)
        if (Contributes(*Polygon.GetInnerLoop(i)))
            put(*Polygon.GetInnerLoop(i), false);
}

void TCa2DBoolOperAdapter::SimpleTreeToList(const ClipperLib::PolyTree& Tree, unCa2DBoolData::TMultiPolygonList& List)
{
    if (FSimple.NeedsRebuild(Tree))
        FSimple.Rebuild(Tree, List);
    else
        TreeToList(Tree, List);
}

void TCa2DBoolOperAdapter::TreeToList(const ClipperLib::PolyTree& Tree, unCa2DBoolData::TMultiPolygonList& List)
{
    for (const ClipperLib::PolyNode* node : Tree.Childs)
        if (!node->IsHole() && !node->IsOpen())
            CollectOuter(*node, List);
}
