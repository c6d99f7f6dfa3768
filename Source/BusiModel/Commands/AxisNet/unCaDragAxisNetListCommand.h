#pragma once
// Moves all axis nets of the current sheet together: the axis crossing
// nearest to a press follows the mouse, snapping to key points of the
// backdrop, by shifting the origin of the sheet's axis-net link. Each press,
// drag and release is one undo step; the origin the command started from
// can be put back.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"

class TCaAxisNetListLink;

namespace kvld {
// The board's "取消移动轴网": a running axis-net drag puts the nets back where
// they were when it started and ends; false when no drag runs.
bool CancelAxisNetMove(TCaImageMediator& Mediator);
} // namespace kvld

class TCaDragAxisNetListCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaDragAxisNetListCommand, TCaBaseCommand)

public:
    TCaImageMediator* GetMediator() const { return FMediator; }
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    TCaImageProxy* GetProxy() const { return FProxy; }
    void SetProxy(TCaImageProxy* Proxy) override { FProxy = Proxy; }

    // One drag step: the grabbed crossing goes to the snapped or the mouse
    // point. Always true.
    bool DoExecute() override;
    bool Start() override;
    bool Finish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "请拖动鼠标点进行移动轴网"; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The link's reference point goes back to where it was at the start.
    void RestoreOrigin();

    bool GetDragging() const { return FDragging; }
    bool GetFinished() const { return FFinished; }
    TCaImagePoint GetStartOrigin() const { return FStartOrigin; }
    TCaImagePoint GetGrabPoint() const { return FGrabPoint; }
    TCaImagePoint GetSnappedPoint() const { return FSnappedPoint; }

private:
    TCaAxisNetListLink* Link() const;
    // The link's origin moves so that the crossing at the model point lies
    // on the image point.
    void MoveCrossingTo(const TCaImagePoint& Crossing, const TCaImagePoint& Point);
    // The crossing nearest to the model point, in model coordinates.
    bool FindCrossing(TCaImagePoint& Crossing, const TCaImagePoint& Model) const;

    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    bool FDragging = false;
    bool FFinished = false;
    bool FHasGrab = false;
    bool FTransactionOpen = false;
    TCaImagePoint FStartOrigin;
    TCaImagePoint FLastPoint;
    TCaImagePoint FMousePoint;
    int FMouseX = 0;
    int FMouseY = 0;
    TCaImagePoint FGrabPoint;
    TCaImagePoint FSnappedPoint;
};
