#pragma once
// The polygon editor's tools besides the line: clearing the outline, placing
// the insertion point, adding a vertex on an edge and moving the background
// picture, and the dimension tool's frame. Each works on the editor's proxy and
// its user-defined shape.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

class TCaCustomBackgroundImage;
class TCaParamShapeImageProxy;

// What the outline tools share: the proxy and the state rules of the editor.
class TCaCustomShapeCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaCustomShapeCommand, TCaBaseCommand)

public:
    // The editor's proxy (not owned).
    void SetProxy(TCaParamShapeImageProxy* Proxy) { FProxy = Proxy; }
    TCaParamShapeImageProxy* GetProxy() const { return FProxy; }

    bool CanStart() override { return GetState() != 1; }
    bool CanRun() override { return GetState() == 2; }
    bool CanFinish() override { return GetState() == 1 || GetState() == 2; }

protected:
    void RefreshView() const;

private:
    TCaParamShapeImageProxy* FProxy = nullptr;
};

// "清除多边形": run at once after the editor asked.
class TCaCustomClearPolygonCommand : public TCaCustomShapeCommand {
    KVLD_CLASS(TCaCustomClearPolygonCommand, TCaCustomShapeCommand)

public:
    bool DoExecute() override;
};

// "设置插入点": choosing it removes the insertion point; one press places the
// new one, snapped to the grid, and finishes.
class TCaCustomSetBasePointCommand : public TCaCustomShapeCommand {
    KVLD_CLASS(TCaCustomSetBasePointCommand, TCaCustomShapeCommand)

public:
    bool DoReset() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    bool DoExecute() override;
    bool DoFinish() override;

private:
    TCaImagePoint FPressPoint;
};

// "增加点": a vertex at the editor's last press, on the edge found there.
class TCaCustomInsertPointCommand : public TCaCustomShapeCommand {
    KVLD_CLASS(TCaCustomInsertPointCommand, TCaCustomShapeCommand)

public:
    bool DoExecute() override;
};

// The editor's dimension tool. The editor offers no action that starts it and
// nothing defines what it draws, so it is only the outline tools' frame: it is
// made by class name, keeps the proxy and the shared state rules, and leaves
// the shape as it is.
class TCaCustomDrawDimensionCommand : public TCaCustomShapeCommand {
    KVLD_CLASS(TCaCustomDrawDimensionCommand, TCaCustomShapeCommand)
};

// "移动底图": the background picture dragged with the hand cursor. Finishing
// only restores the cross-hairs, so that the editor may finish it on a change
// of the background and the next drags still move the picture.
class TCaBackGroundMoveCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaBackGroundMoveCommand, TCaBaseCommand)

public:
    void SetProxy(TCaParamShapeImageProxy* Proxy) { FProxy = Proxy; }
    TCaParamShapeImageProxy* GetProxy() const { return FProxy; }
    // The picture moved (not owned).
    void SetBackgroundImage(TCaCustomBackgroundImage* Image) { FImage = Image; }
    TCaCustomBackgroundImage* GetBackgroundImage() const { return FImage; }

    bool Start() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    bool DoExecute() override;
    bool CanFinish() override { return true; }
    bool Finish() override;
    bool GetDragging() const { return FDragging; }

private:
    void SetCursor(int Cursor) const;

    TCaParamShapeImageProxy* FProxy = nullptr;
    TCaCustomBackgroundImage* FImage = nullptr;
    bool FDragging = false;
    TCaImagePoint FLastPoint;
    double FMoveX = 0;
    double FMoveY = 0;
};
