#pragma once
// Cuts one closed outline by the straight line through a segment into the
// closed pieces on either side. The line is extended over the whole outline; a
// far point on the line left of (below, for a vertical line) every vertex tells
// by the slope of its ray to a vertex on which side that vertex lies. The
// crossings are inserted into a copy of the outline, which owns every point of
// the pieces; the pieces stay valid until the cutter is freed. Working data on
// the ordinary heap.
#include "BusiModel/Geometry/unCaLineCutPolygonClass.h"

#include <vector>

class TCaLineCutPolygon : public TObject {
    KVLD_CLASS(TCaLineCutPolygon, TObject)

public:
    using TLoopList = kvld::TLCObjectList<TBoLoopLC>;

    TCaLineCutPolygon();
    ~TCaLineCutPolygon() override;
    TCaLineCutPolygon(const TCaLineCutPolygon&) = delete;
    TCaLineCutPolygon& operator=(const TCaLineCutPolygon&) = delete;

    // True when the outline falls into at least two pieces, then in GetLoops.
    // KeepEdgeRuns keeps the crossings where the line runs along an edge.
    bool Cut(TLCLineSeg* CutSegment, const TBoLoopLC& Polygon, bool KeepEdgeRuns);
    const TLoopList& GetLoops() const { return FLoops; }
    const TBoLoopLC& GetCrossings() const { return FCrossings; }
    const TPointLC& GetFarPoint() const { return FFarPoint; }

    static constexpr double PointEps = 1e-6;
    static constexpr double SlopeEps = 1e-6;
    static constexpr double AreaEps = 1e-6;

private:
    struct TCrossingKind {
        bool Crossing = false;
        bool EdgeRun = false;
        bool Touch = false;
    };

    bool IsVertical() const;
    double RaySlope(const TPointLC& Point) const;
    void PlaceFarPoint();
    bool InBounds() const;
    void FindCrossings();
    // Two crossings at a vertex that the line only touches.
    struct TTouch {
        TPointLC* First = nullptr;
        TPointLC* Second = nullptr;
        // The first sorts after the second along the line.
        bool FirstLater = false;
    };

    TCrossingKind Classify(int Index) const;
    double SortKey(const TPointLC& Point) const { return IsVertical() ? Point.Y : Point.X; }
    void SortCrossings();
    void DropEdgeRuns();
    void RemoveCrossing(int Index);
    void Trace();
    void SplitTraced(TBoLoopLC& Traced);

    TLCLineSeg* FCutSegment = nullptr;
    double FCutSlope = 0;
    bool FKeepEdgeRuns = false;
    TBoLoopLC FLoop{true};
    TBoLoopLC FCrossings{false};
    TLCLineSegList FRays{true};
    TPointLC FFarPoint;
    TLoopList FLoops{true};
    std::vector<TTouch> FTouches;
};
