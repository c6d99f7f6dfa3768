/*
 * Implements the working data of the line cutter: points, closed loops and segments that find
 * their neighbours by looking themselves up in the list they belong to. That lookup works only
 * after SetOwnerList, or SetLinkedLoop for a crossing, has been called, since adding an item to a
 * list does not set the link.
 */
#include "BusiModel/Geometry/unCaLineCutPolygonClass.h"

#include "BusiModel/Geometry/unCaGeometerRules.h"

KVLD_DEFINE_CLASS(TPointLC, TObject, kvld::NewOnHeap<TPointLC>, {})
KVLD_DEFINE_CLASS(TBoLoopLC, TObject, kvld::NewOnHeap<TBoLoopLC>, {})
KVLD_DEFINE_CLASS(TLCLineSeg, TObject, kvld::NewOnHeap<TLCLineSeg>, {})
KVLD_DEFINE_CLASS(TLCLineSegList, TObject, kvld::NewOnHeap<TLCLineSegList>, {})

namespace {
constexpr double kHugeCoordinate = 1.7e308;
}

void TPointLC::Assign(const TObject* Source)
{
    const auto* other = dynamic_cast<const TPointLC*>(Source);
    if (!other)
        return;
    X = other->X;
    Y = other->Y;
}

void TPointLC::SetLinkedLoop(TBoLoopLC* Loop)
{
    if (IsCrossing)
        FLinkedLoop = Loop;
}

TPointLC* TPointLC::PrevInOwnerList() const
{
    return FOwnerList ? FOwnerList->CyclicNeighbour(this, -1) : nullptr;
}

TPointLC* TPointLC::NextInOwnerList() const
{
    return FOwnerList ? FOwnerList->CyclicNeighbour(this, 1) : nullptr;
}

TPointLC* TPointLC::PrevInLinkedLoop() const
{
    const TBoLoopLC* loop = GetLinkedLoop();
    return loop ? loop->CyclicNeighbour(this, -1) : nullptr;
}

TPointLC* TPointLC::NextInLinkedLoop() const
{
    const TBoLoopLC* loop = GetLinkedLoop();
    return loop ? loop->CyclicNeighbour(this, 1) : nullptr;
}

TPointLC* TBoLoopLC::AddPoint(double X, double Y)
{
    auto* point = new TPointLC(X, Y);
    Add(point);
    return point;
}

void TBoLoopLC::Assign(const TObject* Source)
{
    const auto* other = dynamic_cast<const TBoLoopLC*>(Source);
    // A loop assigned to itself would free in Clear the very points it is about to copy.
    if (!other || other == this)
        return;
    Clear();
    for (int i = 0; i < other->Count(); ++i) {
        auto* point = new TPointLC;
        point->SetOwnerList(this);
        point->Assign(other->Get(i));
        Add(point);
    }
}

// An empty loop leaves the box inside out, with the maxima at -1.7e308. The parameters run MaxX,
// MinX, MinY, MaxY, and the compiler cannot notice two of them swapped.
void TBoLoopLC::GetBounds(double& MaxX, double& MinX, double& MinY, double& MaxY) const
{
    MaxX = MaxY = -kHugeCoordinate;
    MinX = MinY = kHugeCoordinate;
    for (int i = 0; i < Count(); ++i) {
        const TPointLC* point = Get(i);
        MaxX = std::max(MaxX, point->X);
        MinX = std::min(MinX, point->X);
        MaxY = std::max(MaxY, point->Y);
        MinY = std::min(MinY, point->Y);
    }
}

TLCLineSeg* TLCLineSeg::Next() const
{
    return FOwnerList ? FOwnerList->CyclicNeighbour(this, 1) : nullptr;
}

TLCLineSeg* TLCLineSeg::Prev() const
{
    return FOwnerList ? FOwnerList->CyclicNeighbour(this, -1) : nullptr;
}

double TLCLineSeg::GetSlope(double Tol) const
{
    if (kvld::geo::SameWithin(FStart->Y, FEnd->Y, Tol))
        return 0;
    // This test keeps the division below away from a divisor near zero. From (0, 0) to (4, 2) the
    // slope is 2 / 4 = 0.5.
    if (kvld::geo::SameWithin(FStart->X, FEnd->X, Tol))
        return kHugeCoordinate;
    return (FEnd->Y - FStart->Y) / (FEnd->X - FStart->X);
}

TLCLineSeg* AddLCSegment(TLCLineSegList& List, TPointLC* Start, TPointLC* End)
{
    // The segment borrows both points, and List frees the segment only if it was made to own its
    // items.
    auto* segment = new TLCLineSeg(Start, End);
    segment->SetOwnerList(&List);
    List.Add(segment);
    return segment;
}
