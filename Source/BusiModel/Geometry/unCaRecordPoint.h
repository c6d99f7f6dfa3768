#pragma once
// A plain point that a shape's graphic keeps as a working position (the start
// and the moving end of a drawing command). Not registered with the point
// factory: its owners create it by class.
#include "BusiModel/Geometry/unCaPoint.h"

class TCaRecordPoint : public TCaPoint {
    KVLD_CLASS(TCaRecordPoint, TCaPoint)
    KVLD_NEED_UNDO_REDO(true)
};
