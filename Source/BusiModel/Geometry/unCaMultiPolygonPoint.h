#pragma once
// Working points of the deduction calculations: they are built, read and thrown
// away within one calculation and never take part in undo, so they always live
// on the ordinary heap, even while the undo store records.
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"

class TCaMultiPolygonPoint : public TCaPoint {
    KVLD_CLASS(TCaMultiPolygonPoint, TCaPoint)
    KVLD_NEED_UNDO_REDO(false)
};

class TCaMultiPolygonPointMemenTo : public TCaPointMemenTo {
    KVLD_CLASS(TCaMultiPolygonPointMemenTo, TCaPointMemenTo)
};

class TCaMultiPolygonPointList : public TCaPointList {
    KVLD_CLASS(TCaMultiPolygonPointList, TCaPointList)
    KVLD_NEED_UNDO_REDO(false)

public:
    // The open polyline's length (no closing edge); 0 for fewer than 2 points.
    double GetLength() const;
    // The first segment i (point i to i + 1) within 16 / Scale of (X, Y): X and Y
    // move onto its nearest point and i is answered; -1 (X, Y unchanged) when
    // none is that near.
    int HitSegment(double& X, double& Y, double Scale) const;
};
