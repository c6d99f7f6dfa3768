#pragma once
// What the fill-up point calculators ask of a placed line-area shape: its
// fill-up points, its half width, the walls it meets and the pillars it
// shares with them. The plan shapes implement it, as they lie above the rules.
#include <vector>

class TObject;
class TCaFillUpPointList;

namespace kvld {

class IFillUpShape {
public:
    // Category "墙", a wall sub-class and a line-area graphic.
    virtual bool IsWallLineArea() = 0;
    // nullptr when it has none.
    virtual TCaFillUpPointList* GetFillUpPointList() = 0;
    // Half the line width of its sheet component (mm).
    virtual double GetHalfWidth() = 0;
    // The wall line-area shapes that meet it on a shared floor, directly or
    // through a pillar, without repeats.
    virtual std::vector<TObject*> CollectMeetingWalls() = 0;
    // Half the larger section dimension of the first pillar (in its list of
    // intersecting shapes) that Other intersects too; false when none.
    virtual bool FindSharedPillarReach(TObject* Other, double& Reach) = 0;
    // The point lies on a pillar among its intersecting shapes, within 1.
    virtual bool IsOnIntersectingPillar(double X, double Y) = 0;

protected:
    ~IFillUpShape() = default;
};

} // namespace kvld
