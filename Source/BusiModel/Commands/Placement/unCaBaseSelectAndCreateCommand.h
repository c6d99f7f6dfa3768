#pragma once
// The base of the placement commands that let the user span a box on the plan
// instead of digitizing: the box is picked by two clicks or by a drag, its
// corners snap to the sheet, a grey rubber band follows the mouse, and each
// finished box runs one execution (one undo step by the starter) in which the
// subclass looks for what lies inside and creates instances of the current
// definition from it; then the command is ready for the next box. The line
// base places walls, beams and other line areas, the area base pillars,
// footings, slabs and cushions.
#include "BusiModel/Commands/Framework/unCaBaseDrawShapeCommand.h"
#include "BusiModel/Commands/Placement/kvldBoxPick.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <span>
#include <vector>

class TCaDigitizerShape;

class TCaBaseSelectAndCreateCommand : public TCaBaseDrawShapeCommand {
    KVLD_CLASS(TCaBaseSelectAndCreateCommand, TCaBaseDrawShapeCommand)

public:
    // The pick snapped to the sheet first.
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The second corner executes the box and resets the command.
    void DoPointAdded() override;
    bool DoExecute() override { return true; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // Completes a dragged box.
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    // AddPoint only while no corner is held.
    virtual void AddFirstPoint(int X, int Y, TCaImagePoint ImagePoint);

    // The moving corner in model coordinates.
    GPointF GetCurrentCorner() const { return {FCursorX, FCursorY}; }

protected:
    // The model point of a held corner: its snap point when the mediator
    // snaps it, else the stored model point.
    GPointF SnappedCorner(int Index);
    // A new instance of the current definition on the current sheet with the
    // vertices (rounded by the shape); nullptr when the mediator starts none
    // or the new shape takes no vertices.
    TCaDigitizerShape* CreateInstance(std::span<const GPointF> Vertices);
    // One single-vertex instance at each point, in order.
    void CreateAtPoints(const std::vector<GPointF>& Points);
    // Refreshes the project's other views after the last instance.
    void UpdateProjectViews();
    // The held corners snapped again (model and image point), then the box
    // of their model points truncated toward zero, bounds included.
    kvld::TPickBox TruncatedBox();
};

class TCaBaseDisPoseLineAreaCommand : public TCaBaseSelectAndCreateCommand {
    KVLD_CLASS(TCaBaseDisPoseLineAreaCommand, TCaBaseSelectAndCreateCommand)

public:
    virtual bool GetDisposeFlag() { return true; }
};

class TCaBaseDisPoseAreaCommand : public TCaBaseSelectAndCreateCommand {
    KVLD_CLASS(TCaBaseDisPoseAreaCommand, TCaBaseSelectAndCreateCommand)

public:
    virtual bool GetDisposeFlag() { return true; }
    // The points cleared and the command finished; the sheet's snap point is
    // forgotten too.
    bool DoFinish() override;
};
