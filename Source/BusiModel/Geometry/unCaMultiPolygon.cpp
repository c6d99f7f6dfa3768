/*
 * Holds polygons with holes: a loop keeps its points in blocks it allocates itself, a polygon
 * combines an outer loop with inner, mid and side loops, and a list owns polygons. Questions and
 * changes travel from list to polygon to loop, and the list adds rounding and the lookup of the
 * sheet and shape above it. Loading follows the same chain: StartElement hands the parser the
 * child that takes the next elements, and the child's EndElement pops it. Polygons point back to
 * their list, which sets that link when it takes them in.
 */
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/kvldModelOwnerCheck.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/BaseItem/unBaseItemIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/kvldLoopMatch.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaGeometerRules.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

KVLD_DEFINE_CLASS(TCaMultiPolygon, TObject, kvld::NewOnHeap<TCaMultiPolygon>, {})
KVLD_DEFINE_CLASS(TCaMultiPolygonList, TObject, kvld::NewOnHeap<TCaMultiPolygonList>, {})

namespace {

// Bounds start inside out, the minima at +kBoxStart and the maxima at -kBoxStart, so that the
// first point replaces both. Without points the box stays inside out, and its centre comes out as
// 0.
constexpr double kBoxStart = 2147483647.0;

[[noreturn]] void RaiseIndex(int Index)
{
    throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
}

// Writes one piece of an element; a failure is swallowed so that the rest of
// the file is still written.
void WriteQuietly(kvld::TStream* Stream, std::string_view Text)
{
    try {
        WriteXmlText(Stream, Text, XmlOutputEncoding());
    } catch (const std::exception&) {
    }
}

std::string AttrValue(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string value;
    Attributes.TryGetValue(Name, value);
    return value;
}

} // namespace

namespace kvld {

// Both comparisons are strict, so rectangles that only share a border do not intersect: 0 to 10
// and 10 to 20 give 10 > 10, which is false.
bool IntersectRectF(const TFloatRect& A, const TFloatRect& B)
{
    return std::min(A.Right, B.Right) > std::max(A.Left, B.Left) &&
           std::min(A.Bottom, B.Bottom) > std::max(A.Top, B.Top);
}

} // namespace kvld

namespace unCaMultiPolygon {

KVLD_DEFINE_CLASS(TPoint2D, TObject, kvld::NewOnHeap<TPoint2D>, {})
KVLD_DEFINE_CLASS(TBoLoop, TObject, kvld::NewOnHeap<TBoLoop>, {})

// ---- TPoint2D ---------------------------------------------------------------

bool TPoint2D::IsSame(const TPoint2D* Other, double Tol) const
{
    return Other && kvld::geo::SameWithin(X, Other->X, Tol) && kvld::geo::SameWithin(Y, Other->Y, Tol);
}

void TPoint2D::SetOwner(TObject* Owner)
{
    kvld::CheckModelOwner(this, Owner);
    FOwner = Owner;
}

void TPoint2D::Assign(const TObject* Source)
{
    if (const auto* other = kvld::FastCast<const TPoint2D>(Source)) {
        X = other->X;
        Y = other->Y;
        IsFillUp = other->IsFillUp;
        IsEdgeShared = other->IsEdgeShared;
    }
}

void TPoint2D::RotateAbout(const GPointF& Centre, double Angle, double DX, double DY)
{
    double s = 0;
    double c = 0;
    GetSinCos(Angle, s, c);
    // Both offsets are taken before X is overwritten, because the new Y needs the old X. A quarter
    // turn of (1, 0) about (0, 0), with s 1 and c 0, gives (0, 1) before DX and DY are added.
    const double x = X - Centre.X;
    const double y = Y - Centre.Y;
    X = Centre.X + x * c - y * s + DX;
    Y = Centre.Y + y * c + x * s + DY;
}

// IsEdgeShared is not written, so it does not survive saving and loading, while Assign does carry
// it over.
void TPoint2D::AppendXml(std::string& Text) const
{
    Text += "<Point";
    AppendXmlAttr(Text, "X", XmlFloatToStr(X));
    AppendXmlAttr(Text, "Y", XmlFloatToStr(Y));
    AppendXmlAttr(Text, "IsFillUp", XmlBoolToStr(IsFillUp));
    Text += "></Point>";
}

int TPoint2D::SaveToStream(kvld::TStream* Stream)
{
    std::string text;
    AppendXml(text);
    WriteQuietly(Stream, text);
    return 0;
}

// An empty Name stands for the element's own attributes: the loop passes it directly after
// creating the point. Other names are ignored.
int TPoint2D::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (Name.empty()) {
        X = XmlStrToFloat(AttrValue(Attributes, "X"));
        Y = XmlStrToFloat(AttrValue(Attributes, "Y"));
        IsFillUp = XmlStrToBool(AttrValue(Attributes, "IsFillUp"));
    }
    return saxContinue;
}

int TPoint2D::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "Point"))
        Action = saxActionPop;
    return saxContinue;
}

GPointF Point2DToGPointF(const TPoint2D& Point)
{
    return Point.ToGPointF();
}

// ---- TBoLoop ----------------------------------------------------------------

// A loop is no model item and answers to neither owner interface, so the
// owner chain above it is the loop alone: a point made its child can close no
// owner loop, and the check (a chain of casts per point, paid by every boolean
// result refilled) is left out.
static_assert(!std::is_base_of_v<TCaBaseItem, TBoLoop> && !std::is_base_of_v<IBaseItem, TBoLoop> &&
              !std::is_base_of_v<ICaOwner, TBoLoop>);

// Takes a point from three sources in turn: one that Delete has put aside, the unused end of the
// newest block, or a new block. Growing point by point from empty, the blocks hold 4, 4, 8 and 16
// points. The point is not yet in FPoints; the caller has to place it there.
TPoint2D& TBoLoop::NewPoint(double X, double Y)
{
    TPoint2D* point = nullptr;
    if (!FRemoved.empty()) {
        point = FRemoved.back();
        FRemoved.pop_back();
    } else {
        if (FBlockFree == 0) {
            // Blocks grow with the loop, so that a loop built point by point
            // takes a logarithmic number of them.
            AddBlock(std::max<std::size_t>(4, FPoints.size()));
        }
        point = FBlockNext++;
        --FBlockFree;
    }
    point->FOwner = this;
    point->X = X;
    point->Y = Y;
    point->IsFillUp = false;
    point->IsEdgeShared = false;
    return *point;
}

void TBoLoop::Reserve(int Count)
{
    const auto count = static_cast<std::size_t>(std::max(Count, 0));
    FPoints.reserve(count);
    const std::size_t wanted = count > FPoints.size() ? count - FPoints.size() : 0;
    if (wanted <= FBlockFree + FRemoved.size())
        return;
    // The unused end of the current block is given up when a new one begins, so it is not
    // subtracted here. With 10 points, 3 removed, 2 unused and Count 25, wanted is 15 and the new
    // block gets 12. The test above ensures that the difference is positive.
    AddBlock(wanted - FRemoved.size());
}

void TBoLoop::AddBlock(std::size_t Size)
{
    // Room for the entry is made before the points are allocated, so the push_back below need not
    // allocate and cannot lose the block by throwing. The first block has its own member, so a
    // loop with a single block needs no vector entry.
    if (FFirstBlock.Points)
        FMoreBlocks.reserve(FMoreBlocks.size() + 1);
    TPoint2D* points = kvld::AllocateBeside<TPoint2D>(this, Size);
    std::uninitialized_default_construct_n(points, Size);
    if (FFirstBlock.Points)
        FMoreBlocks.push_back({points, Size});
    else
        FFirstBlock = {points, Size};
    FBlockNext = points;
    FBlockFree = Size;
}

// Leaves FPoints, FRemoved and FBlockNext as they are, pointing at freed memory. Clear resets them
// itself; the destructor has no further use for them.
void TBoLoop::FreeBlocks() noexcept
{
    const auto release = [](const TBlock& Block) {
        std::destroy_n(Block.Points, Block.Size);
        kvld::DeallocateBeside(Block.Points, Block.Size);
    };
    if (FFirstBlock.Points)
        release(FFirstBlock);
    for (const TBlock& block : FMoreBlocks)
        release(block);
    FFirstBlock = {};
    FMoreBlocks.clear();
}

TBoLoop::~TBoLoop() { FreeBlocks(); }

void TBoLoop::Clear()
{
    // Every point lives in a block: without blocks the loop is empty already
    // (most mid and side loops), and its lines are left untouched.
    if (!FFirstBlock.Points)
        return;
    FPoints.clear();
    FRemoved.clear();
    FreeBlocks();
    FBlockNext = nullptr;
    FBlockFree = 0;
}

int TBoLoop::AddPoint(double X, double Y)
{
    FPoints.push_back(&NewPoint(X, Y));
    return Count() - 1;
}

void TBoLoop::SetPoints(const GPointF* Points, int Count)
{
    SetPointsBy(Count, [Points](int I) { return Points[I]; });
}

void TBoLoop::InsertPoint(int Index, double X, double Y)
{
    // Index equal to Count appends. The check precedes NewPoint, so a bad index uses up no point.
    if (Index < 0 || Index > Count())
        RaiseIndex(Index);
    TPoint2D& point = NewPoint(X, Y);
    FPoints.insert(FPoints.begin() + Index, &point);
}

void TBoLoop::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        RaiseIndex(Index);
    // The point is put aside, not freed. A pointer to it stays readable until the blocks are
    // freed, but the next NewPoint may hand out the same object with other coordinates.
    FRemoved.push_back(FPoints[static_cast<std::size_t>(Index)]);
    FPoints.erase(FPoints.begin() + Index);
}

void TBoLoop::Assign(const TObject* Source)
{
    const auto* other = kvld::FastCast<const TBoLoop>(Source);
    if (!other || other == this)
        return;
    Refill(other->Count(), [other](TPoint2D& Point, int I) {
        const TPoint2D& from = (*other)[I];
        Point.X = from.X;
        Point.Y = from.Y;
        Point.IsFillUp = from.IsFillUp;
        Point.IsEdgeShared = from.IsEdgeShared;
    });
}

void TBoLoop::MoveBy(double DX, double DY)
{
    for (TPoint2D* point : FPoints) {
        point->X += DX;
        point->Y += DY;
    }
}

// Sums a.X * b.Y - b.X * a.Y over the edges and halves it. The rectangle (0, 0), (10, 0), (10, 5),
// (0, 5) adds 0, 50, 50 and 0, which gives 50. The absolute value makes the result independent of
// the direction in which the points run.
double TBoLoop::GetArea() const
{
    // GetPolygonArea's terms in its order, read from the points in place.
    const std::size_t n = FPoints.size();
    if (n < 3)
        return 0;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint2D& a = *FPoints[i];
        const TPoint2D& b = *FPoints[i + 1 < n ? i + 1 : 0];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(sum / 2);
}

double TBoLoop::GetPerimeter() const
{
    const int n = Count();
    if (n < 3)
        return 0;
    double length = 0;
    for (int i = 0; i < n; ++i) {
        const TPoint2D& a = (*this)[i];
        const TPoint2D& b = (*this)[(i + 1) % n];
        length += GetDistanceXY(a.X, a.Y, b.X, b.Y);
    }
    return length;
}

// Only widens the box it is given, so several loops can be gathered into one box, and the caller
// must set the start values.
void TBoLoop::GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) const
{
    for (const auto& p : FPoints) {
        MinX = std::min(MinX, p->X);
        MinY = std::min(MinY, p->Y);
        MaxX = std::max(MaxX, p->X);
        MaxY = std::max(MaxY, p->Y);
    }
}

// This is the middle of the bounding box, not the centre of gravity; for an L shape it can lie
// outside the loop.
GPointF TBoLoop::GetCenter() const
{
    double minX = kBoxStart, minY = kBoxStart, maxX = -kBoxStart, maxY = -kBoxStart;
    GetBounds(minX, minY, maxX, maxY);
    return {(minX + maxX) / 2, (minY + maxY) / 2};
}

bool TBoLoop::ContainsPoint(double X, double Y) const
{
    if (FPoints.empty())
        return false;
    const TArrayGPointF points = GetPointArray();
    return PointInPolygon(points.data(), Count(), {X, Y}, 0, 0) != 2;
}

// Looks for the point by position, not by address, and moves the first match. True with Moved
// false means that nothing matched but the loop already has a point at NewPosition; false means
// that neither was found.
bool TBoLoop::MovePointTo(const TPoint2D& Point, const GPointF& NewPosition, bool& Moved)
{
    Moved = false;
    for (const auto& p : FPoints) {
        if (kvld::geo::SameWithin(p->X, Point.X, 0) && kvld::geo::SameWithin(p->Y, Point.Y, 0)) {
            p->X = NewPosition.X;
            p->Y = NewPosition.Y;
            Moved = true;
            return true;
        }
    }
    return LoopHasPointXY(*this, NewPosition.X, NewPosition.Y, 0);
}

TArrayGPointF TBoLoop::GetPointArray() const
{
    TArrayGPointF points;
    points.reserve(FPoints.size());
    for (const auto& p : FPoints)
        points.push_back(p->ToGPointF());
    return points;
}

// Drops a point that repeats the last one kept, and a final point that repeats the first: (0, 0),
// (10, 0), (10, 0), (10, 10), (0, 0) becomes (0, 0), (10, 0), (10, 10). Comparing with the kept
// point means that a chain of tiny steps is not dropped as a whole.
TArrayGPointF TBoLoop::GetPointArrayNoRepeat() const
{
    TArrayGPointF points;
    points.reserve(FPoints.size());
    const TPoint2D* first = nullptr;
    const TPoint2D* last = nullptr;
    for (int i = 0; i < Count(); ++i) {
        const TPoint2D* p = FPoints[static_cast<std::size_t>(i)];
        if (last && p->IsSame(last, 0.0001))
            continue;
        if (first && i == Count() - 1 && p->IsSame(first, 0.0001))
            continue;
        points.push_back(p->ToGPointF());
        last = p;
        if (!first)
            first = p;
    }
    return points;
}

// Edge i runs from point i to the next, and the last one closes the loop. Fewer than three points
// give no edges, with Edges still emptied.
void TBoLoop::GetEdges(TArrayGLineSeg& Edges) const
{
    Edges.clear();
    const int n = Count();
    if (n < 3)
        return;
    Edges.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        Edges.push_back({(*this)[i].ToGPointF(), (*this)[(i + 1) % n].ToGPointF()});
}

bool TBoLoop::IsSameLoop(const TBoLoop* Other, double Tol) const
{
    if (!Other)
        return false;
    return kvld::IsSameCyclicLoop(Count(), Other->Count(), Tol,
                                  [&](int I, int J, double E) { return (*this)[I].IsSame(&(*Other)[J], E); });
}

int TBoLoop::SaveToStream(kvld::TStream* Stream)
{
    for (const auto& p : FPoints)
        p->SaveToStream(Stream);
    return 0;
}

int TBoLoop::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, "Point")) {
        // The point joins the loop before its attributes are read. It is then handed over as
        // Child, so that the point itself answers its closing tag.
        TPoint2D& point = (*this)[AddPoint(0, 0)];
        TObject* none = nullptr;
        point.StartElement({}, Attributes, none);
        Child = &point;
    }
    return saxContinue;
}

int TBoLoop::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "OuterPolygon") || kvld::SameText(Name, "InnerPolygon") ||
        kvld::SameText(Name, "MidPolygon"))
        Action = saxActionPop;
    return saxContinue;
}

void InsertLoopPoint(TBoLoop& Loop, int Index, double X, double Y)
{
    Loop.InsertPoint(Index, X, Y);
}

bool LoopHasPointXY(const TBoLoop& Loop, double X, double Y, double Tol)
{
    for (int i = 0; i < Loop.Count(); ++i)
        if (kvld::geo::SameWithin(Loop[i].X, X, Tol) && kvld::geo::SameWithin(Loop[i].Y, Y, Tol))
            return true;
    return false;
}

int IndexOfLoopPoint(const TBoLoop& Loop, const TObject* Point, int Start, double Tol)
{
    const auto* wanted = kvld::FastCast<const TPoint2D>(Point);
    if (!wanted || Start >= Loop.Count())
        return -1;
    for (int i = std::max(Start, 0); i < Loop.Count(); ++i)
        if (Loop[i].IsSame(wanted, Tol))
            return i;
    return -1;
}

// ---- TLineSeg, TLineSegList -------------------------------------------------

TLineSeg::TLineSeg(TLineSegList* Owner, const GPointF& Start, const GPointF& End)
    : FOwner(Owner), FOwnedStart(std::make_unique<TPoint2D>(nullptr, Start.X, Start.Y)),
      FOwnedEnd(std::make_unique<TPoint2D>(nullptr, End.X, End.Y)), FStart(FOwnedStart.get()),
      FEnd(FOwnedEnd.get())
{
}

GLineSeg TLineSeg::GetSegment() const
{
    return {FStart->ToGPointF(), FEnd->ToGPointF()};
}

// The segment borrows both points, so the loop that holds them must live as long as the segment is
// used. AddSegmentXY makes points of its own instead.
TLineSeg& TLineSegList::AddSegment(TPoint2D* Start, TPoint2D* End)
{
    return *FItems.emplace_back(std::make_unique<TLineSeg>(this, Start, End));
}

TLineSeg& TLineSegList::AddSegmentXY(const GPointF& Start, const GPointF& End)
{
    return *FItems.emplace_back(std::make_unique<TLineSeg>(this, Start, End));
}

} // namespace unCaMultiPolygon

using unCaMultiPolygon::TBoLoop;
using unCaMultiPolygon::TPoint2D;

// ---- TCaMultiPolygon --------------------------------------------------------

TCaMultiPolygon::TCaMultiPolygon() = default;

TCaMultiPolygon::~TCaMultiPolygon() = default;

// The hit edge, the line and the owner list are left alone; AssignAll adds the first two.
void TCaMultiPolygon::Assign(const TObject* Source)
{
    const auto* other = kvld::FastCast<const TCaMultiPolygon>(Source);
    if (!other || other == this)
        return;
    AssignLoops(other);
    FMarked = other->FMarked;
    FCompID = other->FCompID;
    FID = other->FID;
    FMid.Assign(&other->FMid);
    FSide1.Assign(&other->FSide1);
    FSide2.Assign(&other->FSide2);
}

void TCaMultiPolygon::AssignAll(const TCaMultiPolygon& Source)
{
    if (&Source == this)
        return;
    Assign(&Source);
    FHitEdge = Source.FHitEdge;
    // FindLine is asked because GetLine would create a missing line in the source. A source
    // without a line removes the one here.
    if (const TCaMultiPolygonLine* line = Source.FindLine())
        GetLine().Assign(const_cast<TCaMultiPolygonLine*>(line));
    else
        FLine.reset();
}

void TCaMultiPolygon::AssignLoops(const TObject* Source)
{
    const auto* other = kvld::FastCast<const TCaMultiPolygon>(Source);
    if (!other || other == this)
        return;
    FOuter.Assign(&other->FOuter);
    // Inner loops that exist already are refilled in place, so pointers to them remain valid as
    // far as the new count reaches.
    SetInnerLoopCount(other->GetInnerLoopCount());
    for (std::size_t i = 0; i < FInner.size(); ++i)
        FInner[i]->Assign(other->FInner[i].get());
}

TBoLoop* TCaMultiPolygon::GetInnerLoop(int Index) const
{
    return Index >= 0 && Index < GetInnerLoopCount() ? FInner[static_cast<std::size_t>(Index)].get() : nullptr;
}

TBoLoop& TCaMultiPolygon::AddInnerLoop()
{
    return *FInner.emplace_back(kvld::NewBeside<TBoLoop>(this));
}

void TCaMultiPolygon::SetInnerLoopCount(int Count)
{
    const auto count = static_cast<std::size_t>(std::max(Count, 0));
    if (FInner.size() > count)
        FInner.resize(count);
    FInner.reserve(count);
    while (FInner.size() < count)
        AddInnerLoop();
}

// Keeps the outer and inner loops, since AssignAllAt calls AssignAll directly afterwards and that
// refills them.
void TCaMultiPolygon::ResetToNew()
{
    FLine.reset();
    FMid.Clear();
    FSide1.Clear();
    FSide2.Clear();
    FCompID.clear();
    FID = 0;
    FMarked = false;
    FHitEdge = -1;
}

// Creates the line on first use although the method is const. Code that only wants to know whether
// there is a line has to ask FindLine.
TCaMultiPolygonLine& TCaMultiPolygon::GetLine() const
{
    if (!FLine)
        FLine.reset(kvld::MakeUnrecorded<TCaMultiPolygonLine>());
    return *FLine.get();
}

// The holes are simply subtracted, so the result is the true area only if they lie inside the
// outer loop and do not overlap.
double TCaMultiPolygon::GetArea() const
{
    double area = FOuter.GetArea();
    for (const auto& loop : FInner)
        area -= loop->GetArea();
    return area;
}

// Collects the middles of the outer edges that do not run parallel to the line from the shape's
// first to its last point. For the strip (0, 0), (100, 0), (100, 10), (0, 10) and a horizontal
// reference, the two long edges drop out and (100, 5) and (0, 5) remain, in that order. A mid loop
// that has two points already, loaded or built, is kept and not recomputed.
void TCaMultiPolygon::BuildMidLoop()
{
    if (FMid.Count() >= 2)
        return;
    FMid.Clear();
    // Without a line-area graphic the reference line stays a zero segment.
    GLineSeg reference;
    ICaDigitizerShape* shape = FOwnerList ? FOwnerList->GetShape() : nullptr;
    if (shape && kvld::FastCast<ICaShapeLineArea>(shape->GetShapeGraphic())) {
        if (const TCaPointList* points = shape->GetPointList(); points && points->GetCount() > 0)
            reference = {points->GetFirst()->GetGPointF(), points->GetLast()->GetGPointF()};
    }
    const int n = FOuter.Count();
    for (int i = 0; i < n; ++i) {
        const GLineSeg edge{FOuter[i].ToGPointF(), FOuter[(i + 1) % n].ToGPointF()};
        if (!IsSegmentsParallel(edge, reference, 0.01))
            FMid.AddPoint((edge.P0.X + edge.P1.X) / 2, (edge.P0.Y + edge.P1.Y) / 2);
    }
}

TPoint2D* TCaMultiPolygon::GetMidStart()
{
    BuildMidLoop();
    return FMid.Count() >= 2 ? FMid.GetPoint(0) : nullptr;
}

TPoint2D* TCaMultiPolygon::GetMidEnd()
{
    BuildMidLoop();
    return FMid.Count() >= 2 ? FMid.GetPoint(FMid.Count() - 1) : nullptr;
}

void TCaMultiPolygon::GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) const
{
    FOuter.GetBounds(MinX, MinY, MaxX, MaxY);
}

// The segments refer to the loops' own points. The closing edge comes first, so the edge from
// point 0 to 1 is a loop's second segment; FHitEdge, in contrast, counts edges from point 0.
void TCaMultiPolygon::GetEdges(unCaMultiPolygon::TLineSegList& List) const
{
    List.Clear();
    auto add = [&List](const TBoLoop& Loop) {
        const int n = Loop.Count();
        if (n == 0)
            return;
        List.AddSegment(&Loop[n - 1], &Loop[0]);
        for (int i = 0; i + 1 < n; ++i)
            List.AddSegment(&Loop[i], &Loop[i + 1]);
    };
    add(FOuter);
    for (const auto& loop : FInner)
        add(*loop);
}

// Holes are not looked at: a point in a hole is contained. ClassifyPoint makes the distinction.
bool TCaMultiPolygon::ContainsPoint(double Tol, double X, double Y) const
{
    const TArrayGPointF points = FOuter.GetPointArray();
    return PointInPolygon(points.data(), FOuter.Count(), {X, Y}, Tol, 0) != 2;
}

// Code is left alone for a point outside, so the caller has to set its start value. Inside it
// becomes 2, or 0 when one of the holes has the point.
void TCaMultiPolygon::ClassifyPoint(const GPointF& Point, int& Code) const
{
    const TArrayGPointF outer = FOuter.GetPointArray();
    if (PointInPolygon(outer.data(), FOuter.Count(), Point, 0.01, 0.01) == 2)
        return;
    Code = 2;
    for (const auto& loop : FInner) {
        const TArrayGPointF hole = loop->GetPointArray();
        if (PointInPolygon(hole.data(), loop->Count(), Point, 0, 0) != 2) {
            Code = 0;
            return;
        }
    }
}

bool TCaMultiPolygon::HitTestPoint(double X, double Y)
{
    if (!ContainsPoint(0, X, Y))
        return false;
    FMarked = true;
    return true;
}

bool TCaMultiPolygon::HitTestEdge(GPointF& Point, double Distance)
{
    if (!FindEdgeNear(Point, Distance))
        return false;
    FMarked = true;
    return true;
}

// Takes the first edge within Distance, not the nearest of all. On a hit, Point is moved onto the
// edge and FHitEdge gets the edge's index, which is that of its start point; otherwise both keep
// their values.
bool TCaMultiPolygon::FindEdgeNear(GPointF& Point, double Distance)
{
    const int n = FOuter.Count();
    for (int i = 0; i < n; ++i) {
        const GLineSeg edge{FOuter[i].ToGPointF(), FOuter[(i + 1) % n].ToGPointF()};
        GPointF nearest;
        if (GetPointSegmentDistance(Point, edge, nearest) <= Distance) {
            Point = nearest;
            FHitEdge = i;
            return true;
        }
    }
    return false;
}

bool TCaMultiPolygon::IntersectsRect(const kvld::TFloatRect& Rect) const
{
    double minX = kBoxStart, minY = kBoxStart, maxX = -kBoxStart, maxY = -kBoxStart;
    FOuter.GetBounds(minX, minY, maxX, maxY);
    // Each box grows by 1 on all sides, because the intersection test is strict and would refuse a
    // box without width or height. Gaps below 2 therefore count as hits: a right border of 10 and
    // a Rect.Left of 11.5 become 11 and 10.5.
    const kvld::TFloatRect widened{Rect.Left - 1, Rect.Top - 1, Rect.Right + 1, Rect.Bottom + 1};
    const kvld::TFloatRect bounds{static_cast<float>(minX) - 1, static_cast<float>(minY) - 1,
                                  static_cast<float>(maxX) + 1, static_cast<float>(maxY) + 1};
    return kvld::IntersectRectF(widened, bounds);
}

void TCaMultiPolygon::RotateOuter(const GPointF& Centre, double Angle)
{
    for (int i = 0; i < FOuter.Count(); ++i)
        FOuter[i].RotateAbout(Centre, Angle, 0, 0);
}

void TCaMultiPolygon::MoveBy(double DX, double DY)
{
    FOuter.MoveBy(DX, DY);
    for (const auto& hole : FInner)
        hole->MoveBy(DX, DY);
    // BuildMidLoop does not recompute a mid loop it has built, so that loop has to move along with
    // the outline.
    for (TBoLoop* line : {&FMid, &FSide1, &FSide2})
        line->MoveBy(DX, DY);
}

bool TCaMultiPolygon::IsSamePolygon(const TCaMultiPolygon* Other, double Tol) const
{
    if (!Other || FOuter.Count() != Other->FOuter.Count() || GetInnerLoopCount() != Other->GetInnerLoopCount())
        return false;
    if (!FOuter.IsSameLoop(&Other->FOuter, Tol))
        return false;
    return std::all_of(FInner.begin(), FInner.end(), [&](const auto& Loop) {
        return std::any_of(Other->FInner.begin(), Other->FInner.end(),
                           [&](const auto& Theirs) { return Loop->IsSameLoop(Theirs.get(), Tol); });
    });
}

// A cheap test before the exact boolean operation. It first looks for meeting edges, then for the
// case that the smaller polygon lies wholly inside the larger.
bool TCaMultiPolygon::MayOverlap(const TCaMultiPolygon* Other, double Tol) const
{
    if (!Other)
        return false;
    const int order = kvld::geo::CompareWithin(FOuter.GetArea(), Other->FOuter.GetArea(), Tol);
    const TCaMultiPolygon& small = order < 0 ? *this : *Other;
    const TCaMultiPolygon& large = order < 0 ? *Other : *this;

    TArrayGLineSeg smallEdges;
    TArrayGLineSeg largeEdges;
    small.FOuter.GetEdges(smallEdges);
    auto meets = [&](const TBoLoop& Loop) {
        Loop.GetEdges(largeEdges);
        GPointF at;
        for (const GLineSeg& a : smallEdges)
            for (const GLineSeg& b : largeEdges)
                if (GetSegmentsIntersection(a, b, at, Tol, Tol))
                    return true;
        return false;
    };
    if (meets(large.FOuter))
        return true;
    for (const auto& loop : large.FInner)
        if (meets(*loop))
            return true;
    // Two outlines of equal area whose edges do not meet are taken not to contain each other, so
    // the containment test is left out.
    if (order == 0)
        return false;

    const TArrayGPointF largeOuter = large.FOuter.GetPointArray();
    const TArrayGPointF smallOuter = small.FOuter.GetPointArray();
    for (const GPointF& p : smallOuter)
        if (PointInPolygon(largeOuter.data(), large.FOuter.Count(), p, Tol, Tol) == 2)
            return false;

    std::vector<TArrayGPointF> holes;
    holes.reserve(large.FInner.size());
    for (const auto& loop : large.FInner)
        holes.push_back(loop->GetPointArray());
    // One point outside the holes is enough for an overlap. With every point in a hole, as for a
    // square of 10 standing free in a hole of 20, there is none.
    for (const GPointF& p : smallOuter) {
        const bool inHole = std::any_of(holes.begin(), holes.end(), [&](const TArrayGPointF& Hole) {
            return PointInPolygon(Hole.data(), static_cast<int>(Hole.size()), p, 0, 0) == 0;
        });
        if (!inHole)
            return true;
    }
    return false;
}

// Walks this outline up to its middle point, inserts the other outline from its point 1 round to
// its point 0, then finishes this one. With four points each, the order is 0, 1, 2 of this, then
// 1, 2, 3, 0 of the other, and last 3 of this.
void TCaMultiPolygon::SpliceAtMiddle(const TCaMultiPolygon* Other)
{
    if (!Other || Other->FOuter.Count() <= 3)
        return;
    const TBoLoop& mine = FOuter;
    const TBoLoop& theirs = Other->FOuter;
    const int n = mine.Count();
    const int m = n / 2;
    TBoLoop joined;
    auto take = [&joined](const TPoint2D& P) { joined[joined.AddPoint(0, 0)].Assign(&P); };
    for (int i = 0; i <= m && i < n; ++i)
        take(mine[i]);
    for (int i = 1; i < theirs.Count(); ++i)
        take(theirs[i]);
    take(theirs[0]);
    for (int i = m + 1; i < n; ++i)
        take(mine[i]);
    // Running from the end keeps the indices still to be checked valid; of two equal neighbours
    // the earlier one stays. The first and last point are not compared with each other.
    for (int i = joined.Count() - 1; i > 0; --i) {
        if (std::fabs(joined[i].X - joined[i - 1].X) < 1e-6 && std::fabs(joined[i].Y - joined[i - 1].Y) < 1e-6)
            joined.Delete(i);
    }
    FOuter.Assign(&joined);
}

int TCaMultiPolygon::SaveToStream(kvld::TStream* Stream)
{
    // An error caught here skips the elements after it, but the closing MP tag below is still
    // attempted. The side loops, the mark and the line are not saved.
    try {
        std::string text = "<MP";
        AppendXmlAttr(text, "ID", XmlIntToStr(FID));
        AppendXmlAttr(text, "CompID", FCompID);
        text += "><OuterPolygon>";
        WriteXmlText(Stream, text, XmlOutputEncoding());
        FOuter.SaveToStream(Stream);
        WriteXmlText(Stream, "</OuterPolygon>", XmlOutputEncoding());
        for (const auto& loop : FInner) {
            WriteXmlText(Stream, "<InnerPolygon>", XmlOutputEncoding());
            loop->SaveToStream(Stream);
            WriteXmlText(Stream, "</InnerPolygon>", XmlOutputEncoding());
        }
        WriteXmlText(Stream, "<MidPolygon>", XmlOutputEncoding());
        FMid.SaveToStream(Stream);
        WriteXmlText(Stream, "</MidPolygon>", XmlOutputEncoding());
    } catch (const std::exception&) {
    }
    WriteQuietly(Stream, "</MP>");
    return 0;
}

// An empty Name stands for the polygon's own attributes, where an ID that is no number becomes 0.
// Each InnerPolygon adds a loop, whereas OuterPolygon and MidPolygon append to the existing ones,
// so loading expects an empty polygon.
int TCaMultiPolygon::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        FID = kvld::StrToIntDef(AttrValue(Attributes, "ID"), 0);
        FCompID = AttrValue(Attributes, "CompID");
    } else if (kvld::SameText(Name, "OuterPolygon")) {
        Child = &FOuter;
    } else if (kvld::SameText(Name, "InnerPolygon")) {
        Child = &AddInnerLoop();
    } else if (kvld::SameText(Name, "MidPolygon")) {
        Child = &FMid;
    }
    return saxContinue;
}

int TCaMultiPolygon::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "MP"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaMultiPolygonList ----------------------------------------------------

TCaMultiPolygonList::~TCaMultiPolygonList() = default;

int TCaMultiPolygonList::Add(std::unique_ptr<TCaMultiPolygon> Polygon)
{
    // A polygon and its list must lie in the same kind of memory. One from the other kind is
    // copied and the original freed, so callers should go on with the index returned, not with an
    // old pointer.
    if (kvld::IsPageAddress(Polygon.get()) != kvld::IsPageAddress(this)) {
        auto copy = kvld::NewBeside<TCaMultiPolygon>(this);
        copy->AssignAll(*Polygon);
        Polygon = std::move(copy);
    }
    Polygon->SetOwnerList(this);
    FItems.push_back(std::move(Polygon));
    return GetCount() - 1;
}

TCaMultiPolygon& TCaMultiPolygonList::AddNew()
{
    return *GetPolygon(Add(kvld::NewBeside<TCaMultiPolygon>(this)));
}

void TCaMultiPolygonList::Delete(int Index)
{
    if (Index < 0 || Index >= GetCount())
        RaiseIndex(Index);
    FItems.erase(FItems.begin() + Index);
}

void TCaMultiPolygonList::RaiseIndex(int Index)
{
    ::RaiseIndex(Index);
}

void TCaMultiPolygonList::Assign(const TObject* Source)
{
    const auto* other = kvld::FastCast<const TCaMultiPolygonList>(Source);
    if (!other || other == this)
        return;
    Clear();
    AddCopies(other);
}

// Uses Assign, so the copy gets neither the hit edge nor the line of the source. Null is ignored.
void TCaMultiPolygonList::AddCopy(const TCaMultiPolygon* Polygon)
{
    if (Polygon)
        AddNew().Assign(Polygon);
}

void TCaMultiPolygonList::AddCopies(const TCaMultiPolygonList* List)
{
    if (!List || List == this)
        return;
    FItems.reserve(FItems.size() + List->FItems.size());
    for (const auto& polygon : List->FItems)
        AddCopy(polygon.get());
}

void TCaMultiPolygonList::MoveFrom(TCaMultiPolygonList& Other)
{
    if (&Other == this)
        return;
    FItems.reserve(FItems.size() + Other.FItems.size());
    // Add copies a polygon that lies in another heap than this list.
    for (auto& polygon : Other.FItems)
        Add(std::move(polygon));
    Other.FItems.clear();
}

// Reuses what this list has, slot by slot. A polygon from the other heap is copied into the
// existing object, one from the same heap replaces it, and those beyond the present count are
// added. With 5 polygons here and 3 in Other, slots 0 to 2 are refilled or replaced and Truncate
// drops the last two.
void TCaMultiPolygonList::ClearAndMoveFrom(TCaMultiPolygonList& Other)
{
    if (&Other == this)
        return;
    const std::size_t count = Other.FItems.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<TCaMultiPolygon>& polygon = Other.FItems[i];
        const bool sameHeap = kvld::IsPageAddress(polygon.get()) == kvld::IsPageAddress(this);
        if (i < FItems.size() && !sameHeap) {
            AssignAllAt(static_cast<int>(i), *polygon);
        } else if (i < FItems.size()) {
            polygon->SetOwnerList(this);
            FItems[i] = std::move(polygon);
        } else {
            Add(std::move(polygon));
        }
    }
    Truncate(static_cast<int>(count));
    Other.FItems.clear();
}

// Index may equal the count, which appends. Assigning a polygon to itself is left out, because
// ResetToNew would first wipe data that is to be copied.
TCaMultiPolygon& TCaMultiPolygonList::AssignAllAt(int Index, const TCaMultiPolygon& Source)
{
    if (Index < 0 || Index > GetCount())
        RaiseIndex(Index);
    if (Index == GetCount()) {
        TCaMultiPolygon& added = AddNew();
        added.AssignAll(Source);
        return added;
    }
    TCaMultiPolygon& polygon = *FItems[static_cast<std::size_t>(Index)];
    if (&polygon != &Source) {
        // As a new polygon: AssignAll would refill a line the polygon has.
        polygon.ResetToNew();
        polygon.AssignAll(Source);
    }
    return polygon;
}

// Takes the first Count polygons of Source, clamped to what it has, and refills existing objects
// where it can. With the list itself as Source, only the shortening remains to be done.
void TCaMultiPolygonList::AssignAllFrom(const TCaMultiPolygonList& Source, int Count)
{
    if (&Source == this)
        return Truncate(Count);
    const int count = std::clamp(Count, 0, Source.GetCount());
    for (int i = 0; i < count; ++i)
        AssignAllAt(i, *Source.FItems[static_cast<std::size_t>(i)]);
    Truncate(count);
}

// Never adds: a Count above the present size changes nothing, and a negative one empties the list.
void TCaMultiPolygonList::Truncate(int Count)
{
    const auto count = static_cast<std::size_t>(std::max(Count, 0));
    if (FItems.size() > count)
        FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(count), FItems.end());
}

void TCaMultiPolygonList::SetOwner(TObject* Owner)
{
    kvld::CheckModelOwner(this, Owner);
    FOwner = Owner;
    // The sheet and shape above the old owner are not those above the new one.
    FBluePrint = nullptr;
    FShape = nullptr;
    for (const auto& polygon : FItems)
        polygon->SetOwnerList(this);
}

TCaMultiPolygon* TCaMultiPolygonList::FindByID(std::int32_t ID) const
{
    for (const auto& polygon : FItems)
        if (polygon->GetID() == ID)
            return polygon.get();
    return nullptr;
}

bool TCaMultiPolygonList::GetPolygonPointsByID(std::int32_t ID, TArrayGPointF& Points) const
{
    const TCaMultiPolygon* polygon = FindByID(ID);
    if (!polygon)
        return false;
    Points = polygon->GetOuterLoop().GetPointArray();
    return true;
}

double TCaMultiPolygonList::GetArea() const
{
    double area = 0;
    for (const auto& polygon : FItems)
        area += polygon->GetArea();
    // Rounded once after the sum, so that the rounding errors of single polygons do not add up.
    return RoundToDigit(area, GetRoundDigit());
}

double TCaMultiPolygonList::GetPerimeter() const
{
    double length = 0;
    for (const auto& polygon : FItems)
        length += polygon->GetPerimeter();
    return RoundToDigit(length, GetRoundDigit());
}

std::int8_t TCaMultiPolygonList::GetRoundDigit() const
{
    ICaBluePrint* sheet = GetBluePrint();
    return sheet ? sheet->GetRoundDigit() : -2;
}

// A sheet once found is kept until SetOwner drops it. A failed search is not remembered and is
// made again at the next call.
ICaBluePrint* TCaMultiPolygonList::GetBluePrint() const
{
    if (!FBluePrint)
        FBluePrint = kvld::FindOwnerIntf<ICaBluePrint>(FOwner);
    return FBluePrint;
}

ICaDigitizerShape* TCaMultiPolygonList::GetShape() const
{
    if (!FShape)
        FShape = kvld::FindOwnerIntf<ICaDigitizerShape>(FOwner);
    return FShape;
}

// The box is gathered in double and narrowed to float only at the end. An empty list gives an
// inside-out box.
void TCaMultiPolygonList::GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY) const
{
    double minX = kBoxStart, minY = kBoxStart, maxX = -kBoxStart, maxY = -kBoxStart;
    for (const auto& polygon : FItems)
        polygon->GetBounds(minX, minY, maxX, maxY);
    MinX = static_cast<float>(minX);
    MinY = static_cast<float>(minY);
    MaxX = static_cast<float>(maxX);
    MaxY = static_cast<float>(maxY);
}

GPointF TCaMultiPolygonList::GetCenter() const
{
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetBoundsF(minX, minY, maxX, maxY);
    return {(static_cast<double>(minX) + maxX) / 2, (static_cast<double>(minY) + maxY) / 2};
}

// Converts only the low and the high corner and does not sort the results again. Without a sheet
// the unconverted bounds remain as the result.
template <class TConvert>
void TCaMultiPolygonList::GetConvertedBounds(float& MinX, float& MinY, float& MaxX, float& MaxY, TConvert Convert) const
{
    GetBoundsF(MinX, MinY, MaxX, MaxY);
    ICaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return;
    const GPointF low = Convert(*sheet, GPointF{MinX, MinY});
    const GPointF high = Convert(*sheet, GPointF{MaxX, MaxY});
    MinX = static_cast<float>(low.X);
    MinY = static_cast<float>(low.Y);
    MaxX = static_cast<float>(high.X);
    MaxY = static_cast<float>(high.Y);
}

void TCaMultiPolygonList::GetImageBounds(float& MinX, float& MinY, float& MaxX, float& MaxY) const
{
    GetConvertedBounds(MinX, MinY, MaxX, MaxY,
                       [](ICaBluePrint& Sheet, const GPointF& P) { return Sheet.ModelToImage(P); });
}

void TCaMultiPolygonList::GetOffsetBounds(float& MinX, float& MinY, float& MaxX, float& MaxY) const
{
    GetConvertedBounds(MinX, MinY, MaxX, MaxY,
                       [](ICaBluePrint& Sheet, const GPointF& P) { return Sheet.AddAxisNetOrigin(P); });
}

void TCaMultiPolygonList::MoveBy(double DX, double DY)
{
    for (const auto& polygon : FItems)
        polygon->MoveBy(DX, DY);
}

void TCaMultiPolygonList::Rotate(double Angle)
{
    // The centre is taken once before the first turn, as each turned polygon would change the
    // bounds it comes from.
    const GPointF centre = GetCenter();
    for (const auto& polygon : FItems)
        polygon->RotateOuter(centre, Angle);
}

// Marks at most one polygon: old marks are cleared first, and any_of stops at the first hit.
bool TCaMultiPolygonList::HitTest(double X, double Y)
{
    ClearMarks();
    return std::any_of(FItems.begin(), FItems.end(), [&](const auto& Polygon) { return Polygon->HitTestPoint(X, Y); });
}

// Each polygon is reset just before its own test, and the first hit ends the walk. The hit polygon
// is therefore the first marked one in the list, the one GetMarkedID finds.
bool TCaMultiPolygonList::HitTestEdge(GPointF& Point, double Distance)
{
    for (const auto& polygon : FItems) {
        polygon->SetMarked(false);
        polygon->SetHitEdge(-1);
        if (polygon->HitTestEdge(Point, Distance))
            return true;
    }
    return false;
}

void TCaMultiPolygonList::ClearMarks()
{
    for (const auto& polygon : FItems) {
        polygon->SetMarked(false);
        polygon->SetHitEdge(-1);
    }
}

void TCaMultiPolygonList::MarkAll()
{
    for (const auto& polygon : FItems)
        polygon->SetMarked(true);
}

// With no mark set, the first polygon's ID is returned, so the result alone does not prove a hit.
// An empty list gives -1.
std::int32_t TCaMultiPolygonList::GetMarkedID() const
{
    if (FItems.empty())
        return -1;
    for (const auto& polygon : FItems)
        if (polygon->GetMarked())
            return polygon->GetID();
    return FItems.front()->GetID();
}

// A later polygon can raise the 0 of a hole to 2, for instance an island standing in the hole of
// another, so only 2 ends the search.
void TCaMultiPolygonList::ClassifyPoint(const GPointF& Point, int& Code) const
{
    for (const auto& polygon : FItems) {
        polygon->ClassifyPoint(Point, Code);
        if (Code == 2)
            return;
    }
}

bool TCaMultiPolygonList::ContainsPoint(double Tol, double X, double Y) const
{
    return std::any_of(FItems.begin(), FItems.end(),
                       [&](const auto& Polygon) { return Polygon->ContainsPoint(Tol, X, Y); });
}

TPoint2D* TCaMultiPolygonList::GetFirstMidPoint() const
{
    return FItems.empty() ? nullptr : FItems.front()->GetMidLoop().GetPoint(0);
}

TPoint2D* TCaMultiPolygonList::GetLastMidPoint() const
{
    if (FItems.empty())
        return nullptr;
    TBoLoop& mid = FItems.front()->GetMidLoop();
    return mid.GetPoint(mid.Count() - 1);
}

// Tests the outer loops only. The points come in edge order and duplicates are not removed. The
// result is true even if nothing was met, so callers have to look at Points.
bool TCaMultiPolygonList::GetLineIntersections(const GLineEquation& Line, TArrayGPointF& Points) const
{
    Points.clear();
    auto meet = [&](const TPoint2D& A, const TPoint2D& B) {
        GPointF at;
        if (GetLineSegmentIntersection(Line, {A.ToGPointF(), B.ToGPointF()}, at, 0.1, 0.1))
            Points.push_back(at);
    };
    for (const auto& polygon : FItems) {
        const TBoLoop& outer = polygon->GetOuterLoop();
        const int last = outer.Count() - 1;
        if (last < 0)
            continue;
        meet(outer[last], outer[0]);
        for (int j = 1; j <= last; ++j)
            meet(outer[j], outer[j - 1]);
    }
    return true;
}

void TCaMultiPolygonList::GetLoopEdges(const TBoLoop& Loop, TArrayGLineSeg& Edges)
{
    Loop.GetEdges(Edges);
}

bool TCaMultiPolygonList::IsOverlapping(const TCaMultiPolygonList* Other) const
{
    if (!Other)
        return false;
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    for (auto mine = FItems.rbegin(); mine != FItems.rend(); ++mine) {
        for (const auto& theirs : Other->FItems) {
            // MayOverlap goes first to spare the boolean operation for pairs it can rule out. Its
            // yes is no proof; only a positive result of Execute counts.
            if ((*mine)->MayOverlap(theirs.get(), 0.01) &&
                manage.Execute(TCa2DBoolOperManage::opIntersection, mine->get(), theirs.get()) > 0)
                return true;
        }
    }
    return false;
}

bool TCaMultiPolygonList::IsSameList(const TCaMultiPolygonList* Other, double Tol) const
{
    if (!Other || GetCount() != Other->GetCount())
        return false;
    return std::all_of(FItems.begin(), FItems.end(), [&](const auto& Polygon) {
        return std::any_of(Other->FItems.begin(), Other->FItems.end(),
                           [&](const auto& Theirs) { return Polygon->IsSamePolygon(Theirs.get(), Tol); });
    });
}

// Replaces the content of Lines instead of extending it, and creates the list if there is none. An
// outline of two points gives its line twice, once in each direction.
void TCaMultiPolygonList::AddSnapLines(std::unique_ptr<TCaSnapLinesList>& Lines) const
{
    if (!Lines)
        Lines = std::make_unique<TCaSnapLinesList>();
    Lines->Clear();
    for (const auto& polygon : FItems) {
        const TBoLoop& outer = polygon->GetOuterLoop();
        const int last = outer.Count() - 1;
        if (last < 1)
            continue;
        Lines->AddLine(outer[last].ToGPointF(), outer[0].ToGPointF());
        for (int i = 0; i < last; ++i)
            Lines->AddLine(outer[i].ToGPointF(), outer[i + 1].ToGPointF());
    }
}

// Perimeter is compared with this list's rounded perimeter. If they differ, no length is summed,
// but the walk still goes on, since an outline with fewer than three points makes the result 1. If
// they agree, the edges shared with both shapes are added up.
double TCaMultiPolygonList::GetSharedEdgeLength(ICaDigitizerShape* ShapeA, ICaDigitizerShape* ShapeB,
                                                double Perimeter) const
{
    if (!ShapeA || !ShapeB)
        return 0;
    // The perimeter does not change during the walk.
    const bool samePerimeter = kvld::geo::SameWithin(Perimeter, GetPerimeter(), 0);
    double length = 0;
    TArrayGLineSeg edges;
    for (const auto& polygon : FItems) {
        polygon->GetOuterLoop().GetEdges(edges);
        if (edges.size() < 3)
            return 1;
        if (!samePerimeter)
            continue;
        for (const GLineSeg& edge : edges)
            if (ShapeA->SharesEdgeWith(edge) && ShapeB->SharesEdgeWith(edge))
                length += GetPointDistance(edge.P0, edge.P1);
    }
    return length;
}

int TCaMultiPolygonList::SaveToStream(kvld::TStream* Stream)
{
    for (const auto& polygon : FItems)
        polygon->SaveToStream(Stream);
    return 0;
}

int TCaMultiPolygonList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, "MP")) {
        TCaMultiPolygon& polygon = AddNew();
        TObject* none = nullptr;
        polygon.StartElement({}, Attributes, none);
        Child = &polygon;
    }
    return saxContinue;
}

// The list writes no enclosing element of its own, so it accepts the closing tag of each element
// it can stand in.
int TCaMultiPolygonList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "MPList") || kvld::SameText(Name, "OPList") || kvld::SameText(Name, "InMPList"))
        Action = saxActionPop;
    return saxContinue;
}
