#pragma once
// The plain hosted vertex: it keeps its fraction of the host edge whichever host
// vertex moves.
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"

class TCaParasiticPoint : public TCaBaseParasiticPoint {
    KVLD_CLASS(TCaParasiticPoint, TCaBaseParasiticPoint)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaParasiticPoint() = default;
};

class TCaParasiticPointMemenTo : public TCaBaseParasiticPointMemenTo {
    KVLD_CLASS(TCaParasiticPointMemenTo, TCaBaseParasiticPointMemenTo)
};

class TCaDigitizerShape;

namespace kvld {
// The vertex class a new vertex of Shape gets: a hosted vertex for a shape of a
// parasitic component (the line-area kind on a line-area graphic), else the
// plain vertex.
const TClassInfo& ParasiticPointClassOf(TCaDigitizerShape& Shape);
void RegisterLineAreaPointClasses();
void UnregisterLineAreaPointClasses();
} // namespace kvld
