#pragma once
// The hosted vertex on a wall-like host: when one host vertex moves, the point
// keeps its distance from the other one and turns with the edge, so that an
// opening stays where it was put from the fixed end.
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"

class TCaLineAreaParasiticPoint : public TCaBaseParasiticPoint {
    KVLD_CLASS(TCaLineAreaParasiticPoint, TCaBaseParasiticPoint)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaLineAreaParasiticPoint();
    ~TCaLineAreaParasiticPoint() override;

    // The working point of a drag; neither stored nor kept by the memento.
    void SetTrackPoint(double X, double Y);
    TCaPoint* GetTrackPoint() const { return FTrackPoint; }

    // The points of lintels and copings, and moves of other vertices, follow
    // the base rule.
    void HostVertexMoved(TCaPoint* HostVertex) override;

private:
    TCaPoint* FTrackPoint;
};

class TCaLineAreaParasiticPointMemenTo : public TCaBaseParasiticPointMemenTo {
    KVLD_CLASS(TCaLineAreaParasiticPointMemenTo, TCaBaseParasiticPointMemenTo)
};
