#pragma once
// Plan outlines of component pieces on one floor: an outer loop with holes and,
// for linear components, a centre line and two side lines. Areas, perimeters,
// deductions and fill-ups all work on these. Working data of the calculations
// live on the ordinary heap; the outlines a plan shape keeps per floor lie in
// the undo pages with their owner: every polygon, loop and point block is made
// beside the object holding it (kvld::TPlacedBeside), so that restoring pages
// restores them whole. Freed by their owners (no reference counting).
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/kvldViewMark.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ICaBluePrint;
class ICaDigitizerShape;
class TCaMultiPolygonLine;
class TCaMultiPolygonList;
class TCaSnapLinesList;

namespace kvld {

// The persistence interface of plain objects that only read and write their
// element in the SAX frame: the DOM and storage operations do nothing.
class TPlainPersistent : public ICaPersistent {
public:
    int StorageHook() override { return 0; }
    int LoadFromXmlNode(TXmlNode*) override { return 0; }
    int SaveToXmlNode(TXmlNode*) override { return 0; }
    int ReadFromXmlNode(TXmlNode*) override { return 0; }
    int WriteToXmlNode(TXmlNode*) override { return 0; }
    int Characters(std::string_view, std::string_view) override { return saxContinue; }

protected:
    ~TPlainPersistent() = default;
};

// A float rectangle; it meets another when their overlap has a positive width
// and height.
struct TFloatRect {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};
bool IntersectRectF(const TFloatRect& A, const TFloatRect& B);

} // namespace kvld

namespace unCaMultiPolygon {

class TBoLoop;

// One vertex. Final, so that a loop frees its blocks without a call for each
// point: a vertex's destructor does nothing.
class TPoint2D final : public TObject, public kvld::TPlainPersistent {
    KVLD_CLASS(TPoint2D, TObject)

public:
    TPoint2D() = default;
    TPoint2D(TObject* Owner, double X, double Y) : FOwner(Owner), X(X), Y(Y) {}
    TPoint2D(const TPoint2D&) = delete;
    TPoint2D& operator=(const TPoint2D&) = delete;

    // X and Y each equal within Tol; false for nullptr.
    bool IsSame(const TPoint2D* Other, double Tol) const;
    // X, Y, IsFillUp and IsEdgeShared; ignored unless Source is a TPoint2D.
    void Assign(const TObject* Source);
    // Turns about Centre by Angle (radians), then moves by (DX, DY).
    void RotateAbout(const GPointF& Centre, double Angle, double DX, double DY);
    GPointF ToGPointF() const { return {X, Y}; }
    TObject* GetOwner() const { return FOwner; }
    // An owner loop is refused.
    void SetOwner(TObject* Owner);

    // <Point X=".." Y=".." IsFillUp=".."></Point>
    void AppendXml(std::string& Text) const;
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    // A loop has no owner, so no point can lie above it: it sets its own
    // points' owner without the loop check.
    friend class TBoLoop;
    TObject* FOwner = nullptr;

public:
    double X = 0;
    double Y = 0;
    // Dealt with by the fill-up of linear joints; saved.
    bool IsFillUp = false;
    // The outgoing edge runs along a neighbour's edge; not saved.
    bool IsEdgeShared = false;
};

GPointF Point2DToGPointF(const TPoint2D& Point);

// One closed loop (the first point is not repeated at the end), or an open
// polyline for the centre and side lines. Owns its points; a point keeps its
// address until it is removed. The points live in blocks of the loop's own
// rather than one heap object each, so that a loop's points lie together.
class TBoLoop final : public TObject, public kvld::TPlainPersistent, public kvld::TPlacedBeside {
    KVLD_CLASS(TBoLoop, TObject)

public:
    TBoLoop() = default;
    ~TBoLoop() override;
    TBoLoop(const TBoLoop&) = delete;
    TBoLoop& operator=(const TBoLoop&) = delete;

    int AddPoint(double X, double Y);
    // The loop's points become Count new points at these positions (owner this
    // loop, flags false). The point objects it holds are reused, so refilling a
    // loop of a similar size allocates nothing; pointers to its old points then
    // refer to the new ones.
    void SetPoints(const GPointF* Points, int Count);
    // The same with the positions answered by Position(I) (a GPointF) for I in
    // 0..Count-1, for sources of another point type.
    template <class TPosition> void SetPointsBy(int Count, TPosition Position);
    // Index in 0..Count, else a list index error.
    void InsertPoint(int Index, double X, double Y);
    void Delete(int Index);
    void Clear();
    // Room for Count points without further blocks.
    void Reserve(int Count);
    int Count() const { return static_cast<int>(FPoints.size()); }
    // nullptr out of range.
    TPoint2D* GetPoint(int Index) const
    {
        return Index >= 0 && Index < Count() ? FPoints[static_cast<std::size_t>(Index)] : nullptr;
    }
    TPoint2D& operator[](int Index) const { return *FPoints[static_cast<std::size_t>(Index)]; }
    // Copies of Source's points (positions and flags); ignored unless Source
    // is a TBoLoop. Like SetPoints it reuses the point objects it holds.
    void Assign(const TObject* Source);
    void MoveBy(double DX, double DY);

    // Unsigned.
    double GetArea() const;
    // Every edge including the closing one; 0 for fewer than 3 points.
    double GetPerimeter() const;
    // Widens the box by every point.
    void GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) const;
    // The middle of the box started at +-2147483647; (0, 0) for an empty loop.
    GPointF GetCenter() const;
    // Inside or on the boundary; false for an empty loop.
    bool ContainsPoint(double X, double Y) const;
    // Moves the first point at Point's position to NewPosition (Moved := true,
    // true); otherwise true only when NewPosition is already a loop point.
    bool MovePointTo(const TPoint2D& Point, const GPointF& NewPosition, bool& Moved);
    TArrayGPointF GetPointArray() const;
    // Without consecutive repeats (within 0.0001), the closing repeat included.
    TArrayGPointF GetPointArrayNoRepeat() const;
    // Point i to i + 1 and the last to the first; nothing for fewer than 3 points.
    void GetEdges(TArrayGLineSeg& Edges) const;
    // Same points in the same cyclic order; a reversed loop is not the same.
    bool IsSameLoop(const TBoLoop* Other, double Tol) const;

    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    // A point at (X, Y) with this loop as owner and both flags false, from the
    // removed points or the free end of the last block.
    TPoint2D& NewPoint(double X, double Y);
    // The loop's points become Count points, the I-th written by
    // Fill(point, I) (position and flags), reusing the point objects it holds.
    template <class TFill> void Refill(int Count, TFill Fill);

    // A block of Size points beside the loop, appended to the blocks.
    void AddBlock(std::size_t Size);
    void FreeBlocks() noexcept;

    struct TBlock {
        TPoint2D* Points = nullptr;
        std::size_t Size = 0;
    };
    // The points in loop order.
    kvld::PageVector<TPoint2D*> FPoints;
    // Where they live; a block never moves. The first block is held in the
    // loop itself, so that a loop of one block (nearly every loop) needs no
    // list of blocks.
    TBlock FFirstBlock;
    kvld::PageVector<TBlock> FMoreBlocks;
    // The free end of the last block.
    TPoint2D* FBlockNext = nullptr;
    std::size_t FBlockFree = 0;
    // Points taken out of the loop, whose places serve new points.
    kvld::PageVector<TPoint2D*> FRemoved;
};

template <class TFill> void TBoLoop::Refill(int Count, TFill Fill)
{
    const auto count = static_cast<std::size_t>(Count > 0 ? Count : 0);
    for (; FPoints.size() > count; FPoints.pop_back())
        FRemoved.push_back(FPoints.back());
    Reserve(Count);
    for (std::size_t i = 0; i < FPoints.size(); ++i) {
        FPoints[i]->FOwner = this;
        Fill(*FPoints[i], static_cast<int>(i));
    }
    for (std::size_t i = FPoints.size(); i < count; ++i) {
        TPoint2D& point = NewPoint(0, 0);
        Fill(point, static_cast<int>(i));
        FPoints.push_back(&point);
    }
}

template <class TPosition> void TBoLoop::SetPointsBy(int Count, TPosition Position)
{
    Refill(Count, [&Position](TPoint2D& Point, int I) {
        const GPointF at = Position(I);
        Point.X = at.X;
        Point.Y = at.Y;
        Point.IsFillUp = false;
        Point.IsEdgeShared = false;
    });
}

void InsertLoopPoint(TBoLoop& Loop, int Index, double X, double Y);
bool LoopHasPointXY(const TBoLoop& Loop, double X, double Y, double Tol);
// -1 also when Start is beyond the last point or Point is no TPoint2D.
int IndexOfLoopPoint(const TBoLoop& Loop, const TObject* Point, int Start, double Tol);

class TLineSegList;

// An edge between two points; made by AddSegmentXY it owns its points.
class TLineSeg {
public:
    TLineSeg(TLineSegList* Owner, TPoint2D* Start, TPoint2D* End) : FOwner(Owner), FStart(Start), FEnd(End) {}
    TLineSeg(TLineSegList* Owner, const GPointF& Start, const GPointF& End);

    GLineSeg GetSegment() const;
    TPoint2D* GetStart() const { return FStart; }
    TPoint2D* GetEnd() const { return FEnd; }
    TLineSegList* GetOwner() const { return FOwner; }

private:
    TLineSegList* FOwner;
    std::unique_ptr<TPoint2D> FOwnedStart;
    std::unique_ptr<TPoint2D> FOwnedEnd;
    TPoint2D* FStart;
    TPoint2D* FEnd;
};

class TLineSegList {
public:
    // Refers to existing points, which must outlive the segment.
    TLineSeg& AddSegment(TPoint2D* Start, TPoint2D* End);
    // Two new points, owned by the segment.
    TLineSeg& AddSegmentXY(const GPointF& Start, const GPointF& End);
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    TLineSeg& operator[](int Index) const { return *FItems[static_cast<std::size_t>(Index)]; }

private:
    std::vector<std::unique_ptr<TLineSeg>> FItems;
};

} // namespace unCaMultiPolygon

// One piece of a component's plan outline.
class TCaMultiPolygon : public TObject, public kvld::TPlainPersistent, public kvld::TPlacedBeside {
    KVLD_CLASS(TCaMultiPolygon, TObject)

public:
    using TBoLoop = unCaMultiPolygon::TBoLoop;
    using TPoint2D = unCaMultiPolygon::TPoint2D;

    TCaMultiPolygon();
    ~TCaMultiPolygon() override;
    TCaMultiPolygon(const TCaMultiPolygon&) = delete;
    TCaMultiPolygon& operator=(const TCaMultiPolygon&) = delete;

    // Outer loop, Marked, CompID, ID, mid and side loops and copies of the inner
    // loops; ignored unless Source is a TCaMultiPolygon.
    void Assign(const TObject* Source);
    // Everything, the hit edge and the centre-line stretch too: the copy a list
    // takes of a polygon handed over from another heap.
    void AssignAll(const TCaMultiPolygon& Source);
    // Outer and inner loops only.
    void AssignLoops(const TObject* Source);

    std::int32_t GetID() const { return FID; }
    void SetID(std::int32_t Value) { FID = Value; }
    std::string GetCompID() const { return FCompID.str(); }
    void SetCompID(std::string_view Value) { FCompID = Value; }
    bool GetMarked() const { return FMarked; }
    void SetMarked(bool Value) { FMarked = Value; }
    std::int32_t GetHitEdge() const { return FHitEdge; }
    void SetHitEdge(std::int32_t Value) { FHitEdge = Value; }
    TCaMultiPolygonList* GetOwnerList() const { return FOwnerList; }
    void SetOwnerList(TCaMultiPolygonList* Value) { FOwnerList = Value; }

    TBoLoop& GetOuterLoop() const { return FOuter; }
    // nullptr out of range.
    TBoLoop* GetInnerLoop(int Index) const;
    int GetInnerLoopCount() const { return static_cast<int>(FInner.size()); }
    TBoLoop& AddInnerLoop();
    void ClearInnerLoops() { FInner.clear(); }
    TBoLoop& GetMidLoop() { return FMid; }
    // The centre-line stretch the deduction calculators fill; created empty on
    // first use (most polygons, boolean results among them, never need one).
    // It is working data on the ordinary heap, refilled by every calculation:
    // the polygon holds it as a heap child of the undo store.
    TCaMultiPolygonLine& GetLine() const;
    // nullptr while none was made; for readers, which must not make one.
    const TCaMultiPolygonLine* FindLine() const { return FLine.get(); }
    TBoLoop& GetSideLoop1() { return FSide1; }
    TBoLoop& GetSideLoop2() { return FSide2; }

    // Drops the inner loops beyond Count and adds empty ones up to Count; the
    // loops kept keep their points.
    void SetInnerLoopCount(int Count);
    // Everything but the outer and inner loops as in a new polygon: ID, CompID,
    // Marked, HitEdge, the mid and side loops and the line; the owner list stays.
    void ResetToNew();

    // Outer area minus the inner areas, unrounded.
    double GetArea() const;
    double GetPerimeter() const { return FOuter.GetPerimeter(); }
    void GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) const;
    GPointF GetCenter() const { return FOuter.GetCenter(); }
    // The outer loop's edges, then each inner loop's: last -> first, 0 -> 1, ...
    void GetEdges(unCaMultiPolygon::TLineSegList& List) const;
    // On the outer loop within Tol (inside or on the boundary).
    bool ContainsPoint(double Tol, double X, double Y) const;
    // Code := 2 inside the outer loop (0.01), then 0 inside or on a hole;
    // outside the outer loop the code is left as it was.
    void ClassifyPoint(const GPointF& Point, int& Code) const;
    bool HitTestPoint(double X, double Y);
    bool HitTestEdge(GPointF& Point, double Distance);
    // The first outer edge within Distance: Point moves onto it, HitEdge := its index.
    bool FindEdgeNear(GPointF& Point, double Distance);
    bool IntersectsRect(const kvld::TFloatRect& Rect) const;
    // Turns the outer loop only.
    void RotateOuter(const GPointF& Centre, double Angle);
    // Every loop: outer, holes, centre and side lines.
    void MoveBy(double DX, double DY);
    bool IsSamePolygon(const TCaMultiPolygon* Other, double Tol) const;
    // Whether the two may overlap: edges that meet, or the smaller lying in the
    // larger other than wholly inside its holes.
    bool MayOverlap(const TCaMultiPolygon* Other, double Tol) const;
    // The centre line of a linear component, when the mid loop has fewer than 2
    // points: the midpoints of the outer edges that are not parallel to the
    // reference line (from the first to the last point of the line-area
    // graphic of the list's plan shape).
    void BuildMidLoop();
    // The mid loop's first or last point, built first when needed; nullptr while
    // it has fewer than 2 points.
    TPoint2D* GetMidStart();
    TPoint2D* GetMidEnd();
    // Joins Other's outline into this one at the middle of this outer loop.
    void SpliceAtMiddle(const TCaMultiPolygon* Other);

    // Fill-up of linear joints (unCaMultiPolygonFillUp.cpp): outer corners move so
    // that the side lines of two linear components meet. Centre-line ends at most
    // Distance apart count as meeting; an end marked IsFillUp is not done again.
    // T joint: an end of this centre line touches Other's centre line.
    bool FillUpTJoint(TCaMultiPolygon* Other, double Distance);
    // End to end; Moved tells whether a corner of Other's outline moved.
    bool FillUpLJoint(TCaMultiPolygon* Other, bool& Moved, double Distance);
    // P1 (an end of one of this side lines, P2 its neighbour) reaches the line
    // through Other's segment P3-P4 when the meeting point lies on that segment.
    bool ExtendSide(TPoint2D& P1, const TPoint2D& P2, const TPoint2D& P3, const TPoint2D& P4);
    // This side line's end P (neighbour Pn) and Other's side end Q1 (neighbour
    // Q2) both move to where their lines meet. Continue turns false when Other's
    // outlines hold no corner at Q1.
    bool ExtendBoth(TCaMultiPolygon* Other, const TPoint2D& P, bool& Continue, bool& Moved, const TPoint2D& Q2,
                    const TPoint2D& Q1, const TPoint2D& Pn);

    // <MP ID=".." CompID=".."><OuterPolygon>..</OuterPolygon><InnerPolygon>..
    // </InnerPolygon><MidPolygon>..</MidPolygon></MP>; side loops, the line,
    // Marked and HitEdge are not written.
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    // Inside the polygon, as the mid and side loops: one allocation less for
    // every polygon made. Mutable as the pointer it replaces: a polygon's
    // readers have always been handed its outer loop to write.
    mutable TBoLoop FOuter;
    kvld::PageVector<std::unique_ptr<TBoLoop>> FInner;
    mutable kvld::THeapChild<TCaMultiPolygonLine> FLine;
    TBoLoop FMid;
    TBoLoop FSide1;
    TBoLoop FSide2;
    kvld::PageString FCompID;
    std::int32_t FID = 0;
    // Hit by the last hit test, and at which edge: view state outside the undo
    // pages (hit tests run between transactions).
    kvld::TViewMark FMarked;
    kvld::TViewIndex FHitEdge;
    TCaMultiPolygonList* FOwnerList = nullptr;
};

// The owning list of the multi-polygons of one floor item.
class TCaMultiPolygonList : public TObject, public kvld::TPlainPersistent, public kvld::TPlacedBeside {
    KVLD_CLASS(TCaMultiPolygonList, TObject)

public:
    TCaMultiPolygonList() = default;
    ~TCaMultiPolygonList() override;
    TCaMultiPolygonList(const TCaMultiPolygonList&) = delete;
    TCaMultiPolygonList& operator=(const TCaMultiPolygonList&) = delete;

    // Takes ownership; the list becomes the polygon's owner list. A polygon
    // from another heap than the list's (a working result handed to a list in
    // the undo pages) is replaced by a copy beside the list.
    int Add(std::unique_ptr<TCaMultiPolygon> Polygon);
    TCaMultiPolygon& AddNew();
    void Delete(int Index);
    void Clear() { FItems.clear(); }
    int GetCount() const { return static_cast<int>(FItems.size()); }
    // nullptr at or beyond the count; a negative index is a list index error.
    TCaMultiPolygon* GetPolygon(int Index) const
    {
        if (Index < 0)
            RaiseIndex(Index);
        return Index < GetCount() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
    }
    // Deep copies; ignored unless Source is a TCaMultiPolygonList.
    void Assign(const TObject* Source);
    void AddCopy(const TCaMultiPolygon* Polygon);
    void AddCopies(const TCaMultiPolygonList* List);
    // Moves Other's polygons to the end, without copying where both lists lie
    // in the same heap (else as copies); Other ends empty.
    void MoveFrom(TCaMultiPolygonList& Other);
    // Other's polygons in place of this list's, moved where both lie in the
    // same heap; a polygon from another heap is copied over one of this
    // list's polygons (its loops and points reused) rather than into a new
    // one. Other ends empty.
    void ClearAndMoveFrom(TCaMultiPolygonList& Other);
    // The polygon at Index (at most the count) takes everything of Source
    // (AssignAll): the list's polygon there is reused, its loops and points
    // with it, or a new one beside the list is added at the end.
    TCaMultiPolygon& AssignAllAt(int Index, const TCaMultiPolygon& Source);
    // Copies of Source's first Count polygons in place of this list's, each
    // through AssignAllAt; the polygons beyond are freed. Source is left as
    // it was.
    void AssignAllFrom(const TCaMultiPolygonList& Source, int Count);
    // Frees the polygons from Count on.
    void Truncate(int Count);

    TObject* GetOwner() const { return FOwner; }
    // Drops the sheet and shape found above the old owner; an owner loop is refused.
    void SetOwner(TObject* Owner);

    TCaMultiPolygon* FindByID(std::int32_t ID) const;
    bool GetPolygonPointsByID(std::int32_t ID, TArrayGPointF& Points) const;
    double GetArea() const;
    double GetPerimeter() const;
    // The drawing sheet's digit; -2 (two decimals) without a sheet.
    std::int8_t GetRoundDigit() const;
    // The sheet and the plan shape above the list's owner: the first owner up
    // the chain offering the interface, kept once found.
    ICaBluePrint* GetBluePrint() const;
    ICaDigitizerShape* GetShape() const;
    // Of all outer loops, started at +-2147483647.
    void GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY) const;
    GPointF GetCenter() const;
    // The box of GetBoundsF with both corners converted to image coordinates,
    // or moved by the axis-net origin, by the sheet; the model box without one.
    void GetImageBounds(float& MinX, float& MinY, float& MaxX, float& MaxY) const;
    void GetOffsetBounds(float& MinX, float& MinY, float& MaxX, float& MaxY) const;
    void Rotate(double Angle);
    void MoveBy(double DX, double DY);
    bool HitTest(double X, double Y);
    bool HitTestEdge(GPointF& Point, double Distance);
    void ClearMarks();
    void MarkAll();
    // -1 for an empty list, else the first marked polygon's ID, else the first's.
    std::int32_t GetMarkedID() const;
    void ClassifyPoint(const GPointF& Point, int& Code) const;
    bool ContainsPoint(double Tol, double X, double Y) const;
    // The first polygon's mid loop ends; nullptr when it is empty.
    unCaMultiPolygon::TPoint2D* GetFirstMidPoint() const;
    unCaMultiPolygon::TPoint2D* GetLastMidPoint() const;
    // Where the line meets each outer edge; a vertex once per edge that meets it.
    bool GetLineIntersections(const GLineEquation& Line, TArrayGPointF& Points) const;
    static void GetLoopEdges(const unCaMultiPolygon::TBoLoop& Loop, TArrayGLineSeg& Edges);
    // Some polygon of this list meets some polygon of Other with a positive
    // intersection area. Replaces the boolean operations' shared results.
    bool IsOverlapping(const TCaMultiPolygonList* Other) const;
    bool IsSameList(const TCaMultiPolygonList* Other, double Tol) const;
    // Lines := every outer edge (last -> first, 0 -> 1, ...) of every polygon of
    // at least 2 points; the list is created when there is none.
    void AddSnapLines(std::unique_ptr<TCaSnapLinesList>& Lines) const;
    // The length of the outer edges that lie on the outlines of both shapes,
    // counted while Perimeter is this list's perimeter; 0 without both shapes,
    // 1 as soon as a polygon has fewer than 3 edges.
    double GetSharedEdgeLength(ICaDigitizerShape* ShapeA, ICaDigitizerShape* ShapeB, double Perimeter) const;

    // Each polygon; the enclosing element is the owner's.
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    [[noreturn]] static void RaiseIndex(int Index);
    // Box corners through a conversion of the sheet.
    template <class TConvert> void GetConvertedBounds(float& MinX, float& MinY, float& MaxX, float& MaxY,
                                                      TConvert Convert) const;

    kvld::PageVector<std::unique_ptr<TCaMultiPolygon>> FItems;
    TObject* FOwner = nullptr;
    // Found on first use; looked for again while none is found (kept outside
    // the pages: finding them is a read).
    mutable kvld::TReadCache<ICaBluePrint> FBluePrint;
    mutable kvld::TReadCache<ICaDigitizerShape> FShape;
};
