/*
 * Takes the cutters from the region one after another, so a later cutter works on the pieces left
 * by the earlier ones.
 */
#include "BusiModel/Geometry/kvldPolygonSubtract.h"

#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

void kvld::SubtractPolygons(TCaMultiPolygonList& Region, const TCaMultiPolygonList& Cutters)
{
    const auto enough = [](const TCaMultiPolygon* Polygon) {
        return Polygon && Polygon->GetOuterLoop().Count() > 2;
    };
    TCa2DBoolOperManage& booleans = Get2DBoolOperManage();
    for (int c = 0; c < Cutters.GetCount(); ++c) {
        TCaMultiPolygon* cutter = Cutters.GetPolygon(c);
        if (!enough(cutter))
            continue;
        // Gathers this cutter's outcome apart, so Region is not altered while it is being walked.
        // A difference that yields no pieces adds nothing, and that polygon drops out.
        TCaMultiPolygonList next;
        for (int i = 0; i < Region.GetCount(); ++i) {
            TCaMultiPolygon* polygon = Region.GetPolygon(i);
            if (!enough(polygon)) {
                next.AddCopy(polygon);
                continue;
            }
            booleans.Execute(TCa2DBoolOperManage::opDifference, polygon, cutter);
            next.AddCopies(booleans.GetResult());
        }
        Region.ClearAndMoveFrom(next);
    }
}
