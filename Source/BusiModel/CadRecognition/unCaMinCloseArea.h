#pragma once
// The minimal closed areas (faces) of a set of straight segments that meet at
// their end points: every region bounded by segments with no segment inside.
// The segment graph is peeled from the outside in: the outer boundary of each
// connected group is traced, then the faces touching it; the boundary and the
// segments two faces use are removed, dangling segments dropped, and the rest
// is peeled again. Cut segments at their crossings first
// (SplitSegmentsAtIntersections): the finder connects only end points.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstddef>
#include <vector>

// An area: its segments in walking order, each ending where the next starts,
// the last ending at the first one's start.
namespace kvld {
using TCloseArea = std::vector<GLineSeg>;
} // namespace kvld

class TCaMinCloseArea {
public:
    // Every area found in the segments, in the order found; kept by the finder
    // until its next run.
    const std::vector<kvld::TCloseArea>& FindMinCloseAreas(std::vector<GLineSeg> Segments);
    const std::vector<kvld::TCloseArea>& GetAreas() const { return FAreas; }

private:
    using TGroup = std::vector<GLineSeg>;

    static void RemoveContainedSegments(std::vector<GLineSeg>& Segments);
    static std::vector<TGroup> FindClosedGroups(std::vector<GLineSeg> Segments);
    static bool PruneDangling(TGroup& Group);
    void TraceGroups(std::vector<TGroup> Groups);
    // The outer loop as positions in the group, whose segments it turns to run along it.
    static std::vector<std::size_t> TraceOuter(TGroup& Group);
    void TraceFacesFromOuter(const TGroup& Group, const std::vector<std::size_t>& Outer);
    // Walks the face that starts with its first segment; false when the walk
    // does not close within twice as many steps as the group has segments (a
    // face passes each segment at most once each way), as near-coincident
    // points can make it circle for ever without coming back.
    static bool WalkFace(const TGroup& Group, kvld::TCloseArea& Face);
    bool IsKnownArea(const kvld::TCloseArea& Face) const;
    int CountAreasWith(const GLineSeg& Segment) const;

    std::vector<kvld::TCloseArea> FAreas;
};

namespace kvld {
// The signed turn from S's direction to T's, in (-pi, pi], positive to the left.
double TurnAngle(const GLineSeg& S, const GLineSeg& T);
// Segments equal in either direction, their points within 0.01.
bool SameSegment(const GLineSeg& A, const GLineSeg& B);
} // namespace kvld
