#pragma once
// "按轴段": a click on an axis places one line instance of the current
// definition on the axis segment under it, between its two neighbouring
// crossings; a box dragged across the net places one along every straight
// axis that passes through at least two axis crossings inside it, from the
// first to the last of those crossings.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"
#include "BusiModel/Commands/Placement/unCaLineSegList.h"

class TCaSelectAxisNetLineCommand : public TCaBaseDisPoseLineAreaCommand {
    KVLD_CLASS(TCaSelectAxisNetLineCommand, TCaBaseDisPoseLineAreaCommand)

public:
    bool DoExecute() override;
    // A release where the press was is a click: its segment is placed.
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "点击或框选轴段"; }

private:
    // The segments of the box of the two corners, one an axis.
    TCaLineSegs SegmentsInBox();
    // The segment between neighbouring crossings of the straight axis nearest
    // the click, within the pick distance; none when no axis lies that near.
    TCaLineSegs SegmentAt(const GPointF& Click);
};
