#pragma once
// Turns a set of straight segments into closed loops: covered segments go,
// the rest is grouped by shared end points, dangling ends are pruned, and
// every group is traced into its inner loops (a single ring gives itself).
// Slab generation, wall recognition and clicking a slab inside walls use it.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/TObject.h"

#include <string>
#include <vector>

class TCaDigitizerShape;

// A straight segment with the ID path of the component shape it came from.
struct TGCompLineSeg {
    double StartX = 0;
    double StartY = 0;
    double EndX = 0;
    double EndY = 0;
    std::string IDPath;

    GPointF Start() const { return {StartX, StartY}; }
    GPointF End() const { return {EndX, EndY}; }
    GLineSeg Line() const { return {Start(), End()}; }
    void SetStart(const GPointF& P) { StartX = P.X, StartY = P.Y; }
    void SetEnd(const GPointF& P) { EndX = P.X, EndY = P.Y; }
    TGCompLineSeg Reversed() const { return {EndX, EndY, StartX, StartY, IDPath}; }
};

// Segments, or a loop of them in traversal order (each end the next start).
using TGCompLineSegList = std::vector<TGCompLineSeg>;
using TGCompLoopList = std::vector<TGCompLineSegList>;

namespace kvld {
// Equal ends (within Tol) in the same or in the reversed order.
bool IsSameSegment(const TGCompLineSeg& A, const TGCompLineSeg& B, double Tol = 0.01);
// Some segment of Loop is the same as Segment.
bool LoopHasSegment(const TGCompLineSegList& Loop, const TGCompLineSeg& Segment, double Tol = 0.01);
} // namespace kvld

class TCaLinesClassifier : public TObject {
public:
    // Loops := the closed loops of the segments (also kept as GetLoops);
    // Discarded, when given, receives the segments that belong to no loop.
    void Classify(TGCompLineSegList Segments, TGCompLoopList& Loops, TGCompLineSegList* Discarded = nullptr);
    // Appends the outer boundary of every connected group, then repeats on the
    // segments on none of them while more than two remain.
    void ClassifyOuter(TGCompLineSegList Segments, TGCompLoopList& Loops);
    const TGCompLoopList& GetLoops() const { return FLoops; }

    // The start points of the loop's segments, in order.
    static TArrayGPointF ToPointArray(const TGCompLineSegList& Loop);
    // Points 0 to LastIndex become vertices of the shape; true when the shape
    // then has vertices.
    static bool AddPointsToShape(const TArrayGPointF& Points, int LastIndex, TCaDigitizerShape& Shape);

    // The steps, in the order Classify takes them.
    // Drops every segment whose two ends lie on another one.
    static void RemoveCovered(TGCompLineSegList& Segments);
    // Groups by shared end points; groups of at most two segments and the
    // dangling segments of the others are discarded. Answers the groups kept.
    static int GroupConnected(TGCompLineSegList Segments, TGCompLoopList& Groups, TGCompLineSegList* Discarded);
    // Removes, one at a time, segments with an end no other segment shares;
    // whether segments remain.
    static bool PruneDangling(TGCompLineSegList& Group, TGCompLineSegList* Discarded);
    // The outer boundary, traced from the end point of smallest X (largest Y
    // among equal X) always taking the largest signed turn.
    static TGCompLineSegList TraceOuter(TGCompLineSegList Group);

private:
    void TraceLoops(TGCompLoopList& Groups);
    // The loop from Start always taking the smallest signed turn; kept when
    // it closes and no loop found holds all of its segments.
    void TraceInner(const TGCompLineSeg& Start, const TGCompLineSegList& Group);

    TGCompLoopList FLoops;
};
