#pragma once
// The candidate points of construct pillars on one wall and the rules that
// make them: wall crossings, openings of some width, free wall ends and a
// largest spacing, merged so that two candidates closer than the pillar size
// become one. The rules read plain facts of the wall, gathered by the
// command, and ask the command whether a point is free of pillars.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TCaDigitizerShape;

class TCaWallSegLineList;

// Kind: 0 anchor (a wall end or a hand-placed pillar; never placed), 1 wall
// crossing, 2 free wall end, 3 beside an opening, 4 spacing. A node of the
// adaptive pillar placement: 1 wall-wall crossing, 2 wall end, 3 crossing of
// a wall with an axis segment, with the walls that meet there.
struct TCaWallIntersectPoint {
    double X = 0;
    double Y = 0;
    std::uint8_t Kind = 0;
    double CrossThickness = 0;
    double HostThickness = 0;
    double Angle = 0;
    // Not owned: one wall for an end or an axis crossing, two for a crossing.
    std::vector<TCaDigitizerShape*> Walls;

    // The arms of the node's walls added to List: towards the far end with
    // length 1000 from a wall end or near one, both ways with 500 from inside
    // a wall; each as wide as its wall.
    TCaWallSegLineList& BuildWallSegLines(TCaWallSegLineList& List) const;
};

class TCaWallIntersectPointList {
public:
    explicit TCaWallIntersectPointList(TCaDigitizerShape* Wall = nullptr) : FWall(Wall) {}

    TCaDigitizerShape* GetWall() const { return FWall; }
    bool Add(const TCaWallIntersectPoint& Point)
    {
        FPoints.push_back(Point);
        return true;
    }
    std::vector<TCaWallIntersectPoint>& GetPoints() { return FPoints; }
    const std::vector<TCaWallIntersectPoint>& GetPoints() const { return FPoints; }
    int GetCount() const { return static_cast<int>(FPoints.size()); }

private:
    TCaDigitizerShape* FWall;
    std::vector<TCaWallIntersectPoint> FPoints;
};

namespace kvld {

// A wall met by the host wall.
struct TLinkedWallFacts {
    GPointF First;
    GPointF Last;
    double Thickness = 0;
    // The first polygon of its outline.
    std::vector<GPointF> Outline;
};

// A point hosted on the wall: an opening or a construct pillar.
struct THostedPointFacts {
    GPointF At;
    // The wall vertices it sits between.
    GPointF FirstHost;
    GPointF SecondHost;
    std::string SubClass;
    // The opening's or pillar's width along the wall (a bay window's "飘窗宽度"
    // already in mm).
    double Width = 0;
    bool ByHand = false;
};

struct TWallFacts {
    GPointF First;
    GPointF Last;
    double Thickness = 0;
    // The outer loops of the wall's polygons on the current floor.
    std::vector<std::vector<GPointF>> Polygons;
    // The ends of the middle line of its outline.
    GPointF MidFirst;
    GPointF MidLast;
    // The outer loops of the polygons of its first floor entry.
    std::vector<std::vector<GPointF>> FirstFloorPolygons;
    std::vector<TLinkedWallFacts> Linked;
    std::vector<THostedPointFacts> Hosted;
};

// Which rules run and their sizes.
struct TConstructPillarRules {
    bool WallCrossings = true;
    bool BesideOpenings = true;
    double LeastOpeningWidth = 1200;
    bool FreeEnds = true;
    bool Spacing = true;
    double LargestSpacing = 3500;
    // H: the pillar size along the wall and of the tests.
    double Size = 200;
};

// Whether no construct or concrete pillar stands at the point.
using TFreeTest = std::function<bool(const GPointF& P)>;

// The direction angle of the vector in [-pi/2, pi): components within 0.1
// of 0 count as 0.
double WallDirectionAngle(double DX, double DY);

// Appends the candidate unless a point within Tol (in X and in Y) is listed,
// which then keeps the lower kind, or it lies within half the width of an
// opening or a pillar hosted on the wall.
void AddPointUnique(TCaWallIntersectPointList& List, const TWallFacts& Wall, const TCaWallIntersectPoint& Point,
                    double Tol);

// The candidates of the ticked rules, in the order crossings, openings, free
// ends, spacing; anchors are gone afterwards.
void CollectWallCandidates(TCaWallIntersectPointList& List, const TWallFacts& Wall,
                           const TConstructPillarRules& Rules, const TFreeTest& IsFree);
// The rules one by one.
void AddCrossingCandidates(TCaWallIntersectPointList& List, const TWallFacts& Wall, double Size,
                           const TFreeTest& IsFree);
void AddOpeningCandidates(TCaWallIntersectPointList& List, const TWallFacts& Wall, double LeastWidth, double Size,
                          const TFreeTest& IsFree);
void AddFreeEndCandidates(TCaWallIntersectPointList& List, const TWallFacts& Wall, double Size,
                          const TFreeTest& IsFree);
void AddSpacingCandidates(TCaWallIntersectPointList& List, const TWallFacts& Wall, double Spacing, double Size,
                          const TFreeTest& IsFree);

// Of two lists, the later one loses its points within Size / 2 (in X and in
// Y) of a point of an earlier one: the earlier wall keeps the pillar. Lists
// left empty stay.
void DropSharedCandidates(std::vector<TCaWallIntersectPointList>& Lists, double Size);

} // namespace kvld
