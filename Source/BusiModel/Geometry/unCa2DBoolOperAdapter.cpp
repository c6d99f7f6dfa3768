#include "BusiModel/Geometry/unCa2DBoolOperAdapter.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using unCaMultiPolygon::TBoLoop;

bool Contributes(const TBoLoop& Loop)
{
    return Loop.Count() >= 3;
}

// RoundToInt without its call where the answer is plain: whole millimetres and
// fractions clear of one half (and of its tolerance). Near halves and values
// out of range go through RoundToInt.
ClipperLib::cInt ToWhole(double X)
{
    if (!(X > -2147483647.0 && X < 2147483647.0))
        return RoundToInt(X);
    const auto whole = static_cast<std::int32_t>(X); // towards zero
    const double fraction = X - whole;
    if (fraction == 0)
        return whole;
    const double size = std::fabs(fraction);
    if (size >= 0.48 && size <= 0.52)
        return RoundToInt(X);
    return ClipperLib::cInt{whole} + (fraction > 0.52) - (fraction < -0.52);
}

// A point's two coordinates as ToWhole converts them. With SSE2 (every x86-64)
// both go at once without a branch on the fraction, which on arcs and slanted
// outlines would go either way at random; the one branch is taken only for near
// halves and values out of range.
ClipperLib::IntPoint ToWholePoint(double X, double Y)
{
#if defined(__SSE2__)
    const __m128d point = _mm_set_pd(Y, X);
    const __m128i whole = _mm_cvttpd_epi32(point); // towards zero
    const __m128d fraction = _mm_sub_pd(point, _mm_cvtepi32_pd(whole));
    const __m128d size = _mm_andnot_pd(_mm_set1_pd(-0.0), fraction);
    const __m128d inRange = _mm_and_pd(_mm_cmpgt_pd(point, _mm_set1_pd(-2147483647.0)),
                                       _mm_cmplt_pd(point, _mm_set1_pd(2147483647.0)));
    const __m128d nearHalf =
        _mm_and_pd(_mm_cmpge_pd(size, _mm_set1_pd(0.48)), _mm_cmple_pd(size, _mm_set1_pd(0.52)));
    if (_mm_movemask_pd(_mm_andnot_pd(nearHalf, inRange)) != 3)
        return {ToWhole(X), ToWhole(Y)};
    const int up = _mm_movemask_pd(_mm_cmpgt_pd(fraction, _mm_set1_pd(0.52)));
    const int down = _mm_movemask_pd(_mm_cmplt_pd(fraction, _mm_set1_pd(-0.52)));
    const ClipperLib::cInt x = _mm_cvtsi128_si32(whole);
    const ClipperLib::cInt y = _mm_cvtsi128_si32(_mm_srli_si128(whole, 4));
    return {x + (up & 1) - (down & 1), y + (up >> 1) - (down >> 1)};
#else
    return {ToWhole(X), ToWhole(Y)};
#endif
}

// One term of the library's area sum, for the edge from P to Q.
double AreaTerm(const ClipperLib::IntPoint& P, const ClipperLib::IntPoint& Q)
{
    return (static_cast<double>(P.X) + static_cast<double>(Q.X)) * (static_cast<double>(P.Y) - static_cast<double>(Q.Y));
}

// Outer loops counter-clockwise, holes clockwise (positive and negative area
// with Y upwards), for the non-zero fill rule. The orientation is summed after
// the points are written, in a pass of its own (with the rare calls of the
// conversion in the same loop, the sum would live in memory), term by term in
// the library's own order (the closing edge first), so that it answers exactly
// as ClipperLib::Orientation.
void LoopToPath(const TBoLoop& Loop, ClipperLib::Path& Path, bool Outer)
{
    const int count = Loop.Count();
    Path.resize(static_cast<std::size_t>(count));
    ClipperLib::IntPoint* out = Path.data();
    for (int i = 0; i < count; ++i) {
        const unCaMultiPolygon::TPoint2D& point = Loop[i];
        out[i] = ToWholePoint(point.X, point.Y);
    }
    double sum = AreaTerm(out[count - 1], out[0]);
    for (int i = 1; i < count; ++i)
        sum += AreaTerm(out[i - 1], out[i]);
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

// A target list refilled polygon after polygon from Start on, reusing the
// polygons there (those of an earlier result).
class TCaListFiller {
public:
    explicit TCaListFiller(TCaMultiPolygonList& List, int Start = 0) : FList(List), FCount(Start) {}

    TCaMultiPolygon& Next()
    {
        TCaMultiPolygon& polygon = FCount < FList.GetCount() ? *FList.GetPolygon(FCount) : FList.AddNew();
        ++FCount;
        polygon.ResetToNew();
        polygon.SetOwnerList(&FList);
        return polygon;
    }
    // Frees the polygons of the previous result beyond the new ones.
    void Finish() { FList.Truncate(FCount); }
    // Where the next polygon goes.
    int Count() const { return FCount; }

private:
    TCaMultiPolygonList& FList;
    int FCount = 0;
};

// The contour's points as the loop's, and the loop's unsigned area exactly as
// TBoLoop.GetArea computes it on those points (same terms, same order).
double ContourToCaLoop(const ClipperLib::Path& Contour, TBoLoop& Loop)
{
    const int count = static_cast<int>(Contour.size());
    const ClipperLib::IntPoint* points = Contour.data();
    Loop.SetPointsBy(count, [points](int I) {
        return GPointF{static_cast<double>(points[I].X), static_cast<double>(points[I].Y)};
    });
    if (count < 3)
        return 0;
    const auto term = [points](int I, int J) {
        return static_cast<double>(points[I].X) * static_cast<double>(points[J].Y) -
               static_cast<double>(points[J].X) * static_cast<double>(points[I].Y);
    };
    double sum = 0;
    for (int i = 0; i + 1 < count; ++i)
        sum += term(i, i + 1);
    sum += term(count - 1, 0);
    return std::fabs(sum / 2);
}

// RoundToDigit to 6 decimals without its call for the usual areas of integer
// outlines, whole multiples of one half below 2^32, which it answers unchanged
// (times 10^6 they stay exact integers).
double RoundArea(double Area)
{
    const double twice = Area * 2;
    if (std::fabs(Area) < 4294967296.0 && twice == static_cast<double>(static_cast<std::int64_t>(twice)))
        return Area;
    return RoundToDigit(Area, -6);
}

// CollectOuter into a target list; Area grows by each polygon's area (outer
// minus holes) in list order, as TMultiPolygonList.GetArea sums them.
void CollectOuterInto(const ClipperLib::PolyNode& Node, TCaListFiller& Filler, double& Area)
{
    TCaMultiPolygon& polygon = Filler.Next();
    double area = ContourToCaLoop(Node.Contour, polygon.GetOuterLoop());
    const auto holes = std::count_if(Node.Childs.begin(), Node.Childs.end(),
                                     [](const ClipperLib::PolyNode* Child) { return Child->IsHole(); });
    polygon.SetInnerLoopCount(static_cast<int>(holes));
    int hole = 0;
    for (const ClipperLib::PolyNode* child : Node.Childs)
        if (child->IsHole())
            area -= ContourToCaLoop(child->Contour, *polygon.GetInnerLoop(hole++));
    Area += area;
    for (const ClipperLib::PolyNode* child : Node.Childs)
        for (const ClipperLib::PolyNode* island : child->Childs)
            if (!island->IsHole() && !island->IsOpen())
                CollectOuterInto(*island, Filler, Area);
}

// The intermediate list's polygons into a target list.
void CopyToCaList(const unCa2DBoolData::TMultiPolygonList& Source, TCaListFiller& Filler)
{
    for (int i = 0; i < Source.Count(); ++i) {
        const unCa2DBoolData::TMultiPolygon& from = *Source.GetItem(i);
        TCaMultiPolygon& to = Filler.Next();
        to.GetOuterLoop().SetPoints(from.Outer().Points().data(), from.Outer().Count());
        to.SetInnerLoopCount(from.GetHoleCount());
        for (int h = 0; h < from.GetHoleCount(); ++h)
            to.GetInnerLoop(h)->SetPoints(from.Hole(h).Points().data(), from.Hole(h).Count());
    }
}

// Empties the clipper's paths when the operation ends, also by an exception.
class TClipperClearScope {
public:
    explicit TClipperClearScope(ClipperLib::Clipper& Clipper) : FClipper(Clipper) {}
    ~TClipperClearScope() { FClipper.Clear(); }
    TClipperClearScope(const TClipperClearScope&) = delete;
    TClipperClearScope& operator=(const TClipperClearScope&) = delete;

private:
    ClipperLib::Clipper& FClipper;
};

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

template <class TTake> bool TCa2DBoolOperAdapter::ExecuteTree(ClipperLib::ClipType Type, TTake Take)
{
    const bool done = FClipper.Execute(Type, FTree, kFillType, kFillType);
    if (done)
        Take(FTree);
    FTree.Clear();
    return done;
}

bool TCa2DBoolOperAdapter::ExecuteInto(ClipperLib::ClipType Type, unCa2DBoolData::TMultiPolygonList& List)
{
    return ExecuteTree(Type, [&](const ClipperLib::PolyTree& Tree) { SimpleTreeToList(Tree, List); });
}

double TCa2DBoolOperAdapter::RunInto(ClipperLib::ClipType Type, TObject* A, TObject* B, TCaMultiPolygonList& Result)
{
    const TClipperClearScope clear(FClipper);
    double area = 0;
    if (!AddOperands(A, B) ||
        !ExecuteTree(Type, [&](const ClipperLib::PolyTree& Tree) { area = SimpleTreeToCaList(Tree, Result); }))
        Result.Clear();
    return area;
}

int TCa2DBoolOperAdapter::AppendInto(ClipperLib::ClipType Type, TObject* A, TObject* B, TCaMultiPolygonList& Target,
                                      int Used)
{
    const TClipperClearScope clear(FClipper);
    TCaListFiller filler(Target, Used);
    if (AddOperands(A, B))
        ExecuteTree(Type, [&](const ClipperLib::PolyTree& Tree) { FillFromTree(Tree, filler); });
    return filler.Count();
}

double TCa2DBoolOperAdapter::SplitInto(TObject* A, TObject* B, TCaMultiPolygonList& Inside,
                                       TCaMultiPolygonList& Outside)
{
    const TClipperClearScope clear(FClipper);
    double inside = 0;
    double outside = 0;
    if (!AddOperands(A, B) ||
        !ExecuteTree(ClipperLib::ctIntersection,
                     [&](const ClipperLib::PolyTree& Tree) { inside = SimpleTreeToCaList(Tree, Inside); }) ||
        !ExecuteTree(ClipperLib::ctDifference,
                     [&](const ClipperLib::PolyTree& Tree) { outside = SimpleTreeToCaList(Tree, Outside); })) {
        Inside.Clear();
        Outside.Clear();
        return 0;
    }
    return inside + outside;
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

double TCa2DBoolOperAdapter::SimpleTreeToCaList(const ClipperLib::PolyTree& Tree, TCaMultiPolygonList& Target)
{
    TCaListFiller filler(Target);
    const double area = FillFromTree(Tree, filler);
    filler.Finish();
    return area;
}

template <class TFiller> double TCa2DBoolOperAdapter::FillFromTree(const ClipperLib::PolyTree& Tree, TFiller& Filler)
{
    if (FSimple.NeedsRebuild(Tree)) {
        FRebuilt.Clear();
        FSimple.Rebuild(Tree, FRebuilt);
        CopyToCaList(FRebuilt, Filler);
        return FRebuilt.GetArea();
    }
    double area = 0;
    for (const ClipperLib::PolyNode* node : Tree.Childs)
        if (!node->IsHole() && !node->IsOpen())
            CollectOuterInto(*node, Filler, area);
    return RoundArea(area);
}
