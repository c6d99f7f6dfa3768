#pragma once
// The centre segment of a linear component with its two side segments (the
// component's faces), each carrying its own deduction marks, as the deduction
// calculators cut walls, beams and girders against each other. Working data:
// on the ordinary heap, never in undo pages.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <memory>

class ICaShapeLineArea;
class TCaDeductionPointList;
class TCaMultiPolygonPoint;

class TCaMultiPolygonSegment : public TCaBaseItem {
    KVLD_CLASS(TCaMultiPolygonSegment, TCaBaseItem)

public:
    TCaMultiPolygonSegment();
    ~TCaMultiPolygonSegment() override;

    // Also makes the segment the owner of its points and of its list.
    void SetOwner(TObject* Owner) override;

    TCaMultiPolygonPoint& GetStartPoint() const { return *FStartPoint; }
    TCaMultiPolygonPoint& GetEndPoint() const { return *FEndPoint; }
    TCaDeductionPointList& GetDeductionPoints() const { return *FDeductionPoints; }
    void SetDirection(std::uint8_t Code);
    GLineSeg GetSegment() const;
    // Both ends through the points' setters.
    void SetEnds(const GPointF& Start, const GPointF& End);

private:
    std::unique_ptr<TCaMultiPolygonPoint> FStartPoint;
    std::unique_ptr<TCaMultiPolygonPoint> FEndPoint;
    std::unique_ptr<TCaDeductionPointList> FDeductionPoints;
};

class TCaMultiPolygonThreeSegment : public TCaBaseItem {
    KVLD_CLASS(TCaMultiPolygonThreeSegment, TCaBaseItem)

public:
    // Which list a lookup or a mark means.
    enum : std::uint8_t { whichSideA = 0, whichSideB = 1, whichCentre = 2 };

    TCaMultiPolygonThreeSegment();
    ~TCaMultiPolygonThreeSegment() override;

    // Also makes the three-segment the owner of its three segments.
    void SetOwner(TObject* Owner) override;

    TCaMultiPolygonSegment& GetSideA() const { return *FSideA; }
    TCaMultiPolygonSegment& GetCentre() const { return *FCentre; }
    TCaMultiPolygonSegment& GetSideB() const { return *FSideB; }
    bool GetHasKind0() const { return FHasKind0; }
    bool GetHasKind2() const { return FHasKind2; }
    // The line-area shape the segments were built from; not owned (the shape
    // outlives the calculation that builds these).
    ICaShapeLineArea* GetShape() const { return FShape; }

    // Centre := P1 -> P2 and the shape is kept; with a shape, the sides become
    // the faces of its outline of that width and every segment takes the
    // centre's direction.
    void SetCentreLine(const GPointF& P1, const GPointF& P2, ICaShapeLineArea* Shape, double Width, double HalfWidth);
    // Where a mark at (X, Y) falls on the centre segment: its foot, kept one
    // line width away from either end, or the nearer end.
    GPointF ProjectOntoCentre(double X, double Y) const;
    std::uint8_t GetDirection() const { return FDirection; }
    // Direction := the direction code of the centre (start to end).
    std::uint8_t UpdateDirection();
    // A side mark on side A (Side 0) or B (1) and its projection onto the centre.
    void AddDeductionPoint(TObject* Ref, std::uint8_t Side, double X, double Y, std::uint8_t Kind,
                           std::uint8_t IsEnd);
    // A mark on the centre at (X, Y), its own projection.
    void AddCentrePoint(TObject* Ref, std::uint8_t Side, double X, double Y, std::uint8_t Kind, std::uint8_t IsEnd);
    // Sorts side A's, side B's and the centre's marks along their direction.
    void SortPoints();
    // In side A's (Which 0), side B's (1) or the centre's (2) marks; nullptr for
    // another Which.
    TObject* FindEnclosingRef(const GPointF& Point, int Which) const;
    // The shape's cross section through Point, when it has exactly two ends.
    bool GetCrossSegment(const GPointF& Point, GLineSeg& Segment) const;
    // T := the share of the centre from its start to Point (at most 1); answers
    // how far T advanced (never negative). A centre of length 0 sets T to 1 and
    // answers 0.
    double AdvanceRatio(const GPointF& Point, double& T) const;

private:
    std::unique_ptr<TCaMultiPolygonSegment> FSideA;
    std::unique_ptr<TCaMultiPolygonSegment> FCentre;
    std::unique_ptr<TCaMultiPolygonSegment> FSideB;
    std::uint8_t FDirection = 0;
    bool FHasKind0 = false;
    bool FHasKind2 = false;
    ICaShapeLineArea* FShape = nullptr;
};

// The owning list of the three-segments of one stretch.
class TCaMultiPolygonThreeSegmentList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaMultiPolygonThreeSegmentList, TCaDefaultBaseItemList)

public:
    // nullptr out of range.
    TCaMultiPolygonThreeSegment* GetThreeSegment(int Index) const;
    // A new three-segment owned by the list and appended to it.
    TCaMultiPolygonThreeSegment& AddNew();
};
