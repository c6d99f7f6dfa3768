#pragma once
// What the girder break asks of a placed beam beyond the break: the beam's
// supports. Declared here, below the rules, so that the plan shape answers it
// itself.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string_view>

class TObject;
class TCaMultiPolygonList;

namespace kvld {

class IGirderShape {
public:
    // For beam components placed on a sheet, every floor item's support list
    // frees the supports its own rule finds redundant.
    virtual void PurgeSupports() = 0;
    // Where Neighbour (a plan shape) carries the beam on that floor (the
    // current floor for an empty text): the point, the arc segment's index and
    // the arc flag (-1 and false on a straight beam).
    virtual bool GetSupportPoint(TObject* Neighbour, std::string_view Floor, GPointF& P, int& ArcIndex,
                                 bool& OnArc) = 0;
    // A support of the current floor lies within Tolerance of P.
    virtual bool HasSupportAt(const GPointF& P, double Tolerance) = 0;
    // The line across the beam through P (perpendicular to its first-to-last
    // line); zero length when the beam has no direction.
    virtual GLineSeg GetPerpendicularAt(const GPointF& P) = 0;
    // The polygons as drawn, before any floor's cut; nullptr without.
    virtual TCaMultiPolygonList* GetDrawnPolygons() = 0;
    // The first and the last fill-up point; false with none.
    virtual bool GetFillUpEnds(GPointF& First, GPointF& Last) = 0;
    // The first and the second point of the point list; false with fewer.
    virtual bool GetFirstTwoPoints(GPointF& First, GPointF& Second) = 0;
    // Neighbour carries the beam at P on that floor, with the covered areas on
    // the side of the beam's first point (Left) and of its last (Right): the
    // support found there within the line width takes it as far as its kind
    // and the support order allow, else a support is added.
    virtual void RecordSupport(TObject* Neighbour, std::string_view Floor, const GPointF& P, int ArcIndex, bool OnArc,
                               double Left, double Right) = 0;

protected:
    ~IGirderShape() = default;
};

} // namespace kvld
