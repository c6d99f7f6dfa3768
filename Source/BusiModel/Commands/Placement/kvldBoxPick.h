#pragma once
// What the box-picking placement commands share when they look inside the
// picked box: the box itself, the placed shapes of a category on the sheet
// and the points found, each kept once.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string_view>
#include <vector>

class TCaDigitizerShape;
class TCaImageMediator;

namespace kvld {

struct TPickBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    // The box of two corners in any order.
    static TPickBox Of(const GPointF& A, const GPointF& B);
    // Bounds included.
    bool Contains(const GPointF& Point) const;
};

// The placed shapes of the mediator's sheet, in list order, whose definition
// has the category (compared exactly); only the visible ones when
// VisibleOnly.
std::vector<TCaDigitizerShape*> PlacedShapesOf(TCaImageMediator& Mediator, std::string_view Category,
                                               bool VisibleOnly);
std::vector<GPointF> VerticesOf(TCaDigitizerShape& Shape);
// Appends Point unless a point of the list lies closer than Tolerance to it
// in both X and Y.
void AddDistinctPoint(std::vector<GPointF>& Points, const GPointF& Point, double Tolerance);

} // namespace kvld
