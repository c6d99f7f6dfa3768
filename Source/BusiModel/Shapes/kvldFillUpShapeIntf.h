#pragma once
// What the fill-up point calculators ask of a placed line-area shape: its
// fill-up points, its half width, the walls it meets and the pillars it
// shares with them. The plan shapes implement it.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <vector>

class TObject;
class TCaFillUpPointList;

namespace kvld {

class IFillUpShape {
public:
    // Category "墙", a wall sub-class and a line-area graphic.
    virtual bool IsWallLineArea() = 0;
    // nullptr when it has none.
    virtual TCaFillUpPointList* GetFillUpPoints() = 0;
    // Half the line width of its sheet component (mm).
    virtual double GetHalfWidth() = 0;
    // The wall line-area shapes that meet it on a shared floor, directly or
    // through a pillar, without repeats.
    virtual std::vector<TObject*> CollectMeetingWalls() = 0;
    // The beams among its intersecting shapes, when both its and their sheet
    // components report a lowest floor; none otherwise.
    virtual std::vector<TObject*> CollectMeetingBeams() = 0;
    // Half the larger section dimension of the first pillar (in its list of
    // intersecting shapes) that Other intersects too; false when none.
    virtual bool FindSharedPillarReach(TObject* Other, double& Reach) = 0;
    // The point lies on a pillar among its intersecting shapes, within 1.
    virtual bool IsOnIntersectingPillar(double X, double Y) = 0;
    // The floor number of its sheet's current floor; empty when none.
    virtual std::string GetSheetFloorNo() = 0;
    // The first and the last point of its line-area path; false without a
    // line-area graphic of at least two path points.
    virtual bool GetPathEnds(GPointF& First, GPointF& Last) = 0;
    // The outline of its line-area graphic, or of its span at the point when
    // its spans have their own sections; Width := the line width there.
    virtual std::vector<GPointF> GetOutlineAt(const GPointF& Point, double& Width) = 0;

protected:
    ~IFillUpShape() = default;
};

} // namespace kvld
