#pragma once
// The negative (support) bar of a slab: a plan shape of the current
// definition whose two vertices are the support segment and whose range line
// crosses the support at a foot point, "左标注" to the side of the direction
// click and "右标注" to the other. Shared by the placements along a drawn
// line, a slab edge and the automatic placement.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <vector>

class TCaBluePrint;
class TCaComponentSet;
class TCaDigitizerShape;
class TCaImageMediator;

namespace kvld {

// The two ends of a range line through Foot across the support From → To:
// Left = Foot + L (uy, −ux), Right = Foot + R (−uy, ux), u the support's unit
// vector; Flipped puts both on the other sides.
void NegativeBarEnds(const GLineSeg& Support, const GPointF& Foot, double Left, double Right, bool Flipped,
                     GPointF& LeftEnd, GPointF& RightEnd);

// The signed distance of the point from the support's line: positive to its
// left seen from P0 towards P1 (the side of the unflipped right end).
double SideOfSupport(const GLineSeg& Support, const GPointF& At);

// The bar of the project's current definition (else Remembered, made
// current) on the support with its range line through Foot, the left leg on
// the side of Direction (with a left label "0" the right leg on the other
// side); announced and the views refreshed. nullptr without a definition or
// when the mediator makes no digitizer shape.
TCaDigitizerShape* PlaceNegativeBar(TCaImageMediator& Mediator, TCaComponentSet* Remembered, const GLineSeg& Support,
                                    const GPointF& Foot, const GPointF& Direction);

// The shapes of the sheet of the sub-class whose first and last vertex are
// the support's two ends, in either order, in drawing order.
std::vector<TCaDigitizerShape*> PlacedNegativeBars(TCaBluePrint& Sheet, const std::string& SubClass,
                                                   const GLineSeg& Support);
// The same, and also the shapes whose support and Support lie on one line,
// the one within the other: a beam span fitted to the beams it meets runs
// past the slab edge on it, and both are one support.
std::vector<TCaDigitizerShape*> NegativeBarsOnSupport(TCaBluePrint& Sheet, const std::string& SubClass,
                                                      const GLineSeg& Support);
inline bool IsNegativeBarPlaced(TCaBluePrint& Sheet, const std::string& SubClass, const GLineSeg& Support)
{
    return !PlacedNegativeBars(Sheet, SubClass, Support).empty();
}

// The started bar receives the support as its vertices and the range line
// from LeftEnd to RightEnd; the drawing ends and the bar is announced.
void LayNegativeBar(TCaImageMediator& Mediator, TCaDigitizerShape& Bar, const GLineSeg& Support,
                    const GPointF& LeftEnd, const GPointF& RightEnd);

// The foot of the perpendicular from Direction on the support, the nearer
// end when it falls beyond the segment.
GPointF FootOnSupport(const GLineSeg& Support, const GPointF& Direction);

// The segment nearest to the point, the first of equal distances; an empty
// segment for none.
GLineSeg NearestSegment(const std::vector<GLineSeg>& Segments, const GPointF& At);

} // namespace kvld
