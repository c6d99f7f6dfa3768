/*
 * Measures an open polyline of working points and finds which of its segments a position hits,
 * both by walking neighbouring points in pairs.
 */
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

KVLD_DEFINE_CLASS(TCaMultiPolygonPoint, TCaPoint, kvld::NewModelObject<TCaMultiPolygonPoint>, {})
KVLD_DEFINE_CLASS(TCaMultiPolygonPointMemenTo, TCaPointMemenTo, kvld::NewOnHeap<TCaMultiPolygonPointMemenTo>, {})
KVLD_DEFINE_CLASS(TCaMultiPolygonPointList, TCaPointList, kvld::NewModelObject<TCaMultiPolygonPointList>, {})

double TCaMultiPolygonPointList::GetLength() const
{
    double length = 0;
    for (int i = 0; i + 1 < GetCount(); ++i)
        length += GetPointDistance(GetPoint(i)->GetGPointF(), GetPoint(i + 1)->GetGPointF());
    return length;
}

int TCaMultiPolygonPointList::HitSegment(double& X, double& Y, double Scale) const
{
    // The reach shrinks as Scale grows: 32 at Scale 0.5, 8 at Scale 2.
    const double reach = 16 / Scale;
    for (int i = 0; i + 1 < GetCount(); ++i) {
        GPointF nearest;
        const GLineSeg segment{GetPoint(i)->GetGPointF(), GetPoint(i + 1)->GetGPointF()};
        if (GetPointSegmentDistance({X, Y}, segment, nearest) <= reach) {
            X = nearest.X;
            Y = nearest.Y;
            // The search stops at the first segment within reach, even if a later one lies nearer.
            return i;
        }
    }
    return -1;
}
