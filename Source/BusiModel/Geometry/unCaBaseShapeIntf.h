#pragma once
// The interfaces through which geometry reaches a placed plan shape without its
// class, and the ordering functions on plan coordinates with which point lists
// and their users sort points and segments. The segment-overlap test of the flat
// geometry routines (IsSegmentsOverlap) is offered here as well, through the
// include.
#include "BusiModel/Geometry/unCaFuncGeometer.h"

class TCaPointList;
class TCaFloorMultiPolygonList;
class TObject;

// What the geometry asks of a placed plan shape; the plan shapes implement it.
class ICaDigitizerShape {
public:
    // The shape's component (a placed component offering ICaPrjComponent and
    // ICaBluePrintComponent); nullptr when none.
    virtual TObject* GetComponent() = 0;
    // The outline holds arcs.
    virtual bool HasArc() = 0;
    // The shape's graphic object (a line-area graphic offers ICaShapeLineArea).
    virtual TObject* GetShapeGraphic() = 0;
    // The point list of the graphic.
    virtual TCaPointList* GetPointList() = 0;
    // Fills List with the shape's line points, arcs expanded.
    virtual void GetExpandedPoints(TCaPointList* List) = 0;
    // An area or line-area outline has an edge that overlaps Segment within 1e-6
    // (in model coordinates); other graphics answer false.
    virtual bool SharesEdgeWith(const GLineSeg& Segment) = 0;
    // The per-floor polygons the shape's data owns.
    virtual TCaFloorMultiPolygonList* GetFloorMultiPolygonList() = 0;

protected:
    ~ICaDigitizerShape() = default;
};

// The sort order of the component kind of a placed shape: 1000000 when the
// shape has no component or the component does not answer it.
class ICaCompSortOrder {
public:
    virtual int GetCompSortOrder() = 0;

protected:
    ~ICaCompSortOrder() = default;
};

// 0: X increases, 1: X decreases, 2: Y increases (also for the same point),
// 3: Y decreases; X1 and X2 equal within 0.1 make the segment vertical.
int GetSegmentDirection(double X1, double Y1, double X2, double Y2);
// 1 when A lies further along Dir than B, -1 when less far, 0 when the compared
// coordinates are equal within Tol (0: the default of the rule) or Dir is not
// 0..3.
int CompareAlongDirection(int Dir, double AX, double AY, double BX, double BY, double Tol);
// Order X ascending, then Y descending; coordinates equal within 0.1 tie.
int ComparePointsXAscYDesc(double AX, double AY, double BX, double BY);
// Order X ascending, then Y ascending; coordinates equal within 0.1 tie.
int ComparePointsXAscYAsc(double AX, double AY, double BX, double BY);
// Exchanges the ends when P1 sorts after P2 in the order X ascending, Y descending.
void SortSegmentEnds(GPointF& P1, GPointF& P2);
