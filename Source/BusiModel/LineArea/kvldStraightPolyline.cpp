/*
 * Compares each segment's direction with the first one's, so that a slow bend cannot add up
 * unnoticed.
 */
#include "BusiModel/LineArea/kvldStraightPolyline.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"

#include <cmath>

bool kvld::IsStraightPolyline(const TCaPointList* Points)
{
    if (!Points || Points->GetCount() < 2)
        return false;
    const auto segmentAngle = [Points](int I) {
        return GetSegmentAngle({Points->GetPoint(I)->GetGPointF(), Points->GetPoint(I + 1)->GetGPointF()});
    };
    const double first = segmentAngle(0);
    // Two points give one segment, so the loop never runs and the answer is true.
    for (int i = 1; i + 1 < Points->GetCount(); ++i)
        if (std::fabs(segmentAngle(i) - first) > 0.1)
            return false;
    return true;
}
