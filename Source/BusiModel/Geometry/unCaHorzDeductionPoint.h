#pragma once
// The point type and list that a floor multi-polygon item keeps for horizontal
// deductions. Working data like the other multi-polygon points: on the ordinary
// heap, never in undo pages.
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"

class TCaHorzDeductionPoint : public TCaMultiPolygonPoint {
    KVLD_CLASS(TCaHorzDeductionPoint, TCaMultiPolygonPoint)
};

class TCaHorzDeductionPointMemenTo : public TCaMultiPolygonPointMemenTo {
    KVLD_CLASS(TCaHorzDeductionPointMemenTo, TCaMultiPolygonPointMemenTo)
};

class TCaHorzDeductionPointList : public TCaPointList {
    KVLD_CLASS(TCaHorzDeductionPointList, TCaPointList)
    KVLD_NEED_UNDO_REDO(false)
};
