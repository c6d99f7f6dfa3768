#pragma once
// A slab of the current definition by two diagonal corners: the first
// corner snaps (and is positioned by typed offsets when the drawing setting
// asks so), the second comes from the release of a drag or a second click,
// and each rectangle is one execution.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

class TCaDisposeBoardInRectangleCommand : public TCaBaseDisPoseAreaCommand {
    KVLD_CLASS(TCaDisposeBoardInRectangleCommand, TCaBaseDisPoseAreaCommand)

public:
    // Stored as picked (the first corner snapped already), with its model point.
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "选择矩形对角点"; }
    // The first corner only.
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The vertex positioning dialog for the pick; false without a sheet or on Cancel.
    bool PositionVertex(int X, int Y, TCaImagePoint& ImagePoint);
    // The slab (XA, YA), (XB, YA), (XB, YB), (XA, YB), corners as given.
    void BuildRectangle(GPointF A, GPointF B);
};
