#pragma once
// The two drags of the axis-net editor. TCaDragAxisNetsCommand moves the
// whole axis system of the sheet (its origin): the crossing nearest to the
// press jumps under the pointer and follows it, landing exactly on key points
// of the drawing. TCaDragAxisNetCommand moves only the selected nets, by their
// insertion offsets. Each drag, press to release, is one undo step "移动轴网";
// both stay active until the editor ends them.
#include "BusiModel/Commands/AxisNet/unCaAxisNetEditCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class TCaAxisNetListLink;

class TCaDragAxisNetsCommand : public TCaAxisNetEditCommand {
    KVLD_CLASS(TCaDragAxisNetsCommand, TCaAxisNetEditCommand)

public:
    void GetHint(std::string& Hint) override { Hint = "请拖动鼠标点进行移动轴网"; }
    bool Start() override;
    bool Finish() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The axis system moved by (DX, DY) image units.
    void MoveAxesBy(double DX, double DY);

    bool GetDragging() const { return FDragging; }
    bool GetFinished() const { return FFinished; }

private:
    TCaAxisNetListLink* Link() const;
    // The crossing nearest to the model point, in model coordinates.
    bool FindCrossing(GPointF& Crossing, const GPointF& Model) const;

    GPointF FPressed;
    GPointF FGrabbed;
    bool FHasGrab = false;
    bool FSnappedBefore = false;
    // The drawing point last snapped to, in image units.
    GPointF FLastSnapped;
    bool FDragging = false;
    bool FFinished = false;
};

class TCaDragAxisNetCommand : public TCaAxisNetEditCommand {
    KVLD_CLASS(TCaDragAxisNetCommand, TCaAxisNetEditCommand)

public:
    void GetHint(std::string& Hint) override { Hint = "请拖动鼠标点进行移动轴网"; }
    bool Start() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The selected nets moved from the remembered point to the pointer.
    bool DoExecute() override;

    bool GetDragging() const { return FDragging; }

private:
    // The selected nets moved by (DX, DY) image units, the link taken as
    // carrying nets meanwhile.
    void MoveSelectedBy(double DX, double DY);

    GPointF FLast;
    TCaImagePoint FInput;
    bool FDragging = false;
};
