#pragma once
// The steel points of a symbol drawn on a sheet for bars placed at a beam
// (hanging bars, additional hoops): plain vertices, hit and moved as the point
// list does, told apart from the shape's outline points by their class.
#include "BusiModel/Geometry/unCaDigitizerPoint.h"

class TCaSteelPointList : public TCaDigitizerPointList {
    KVLD_CLASS(TCaSteelPointList, TCaDigitizerPointList)
    KVLD_NEED_UNDO_REDO(true)
};
