#pragma once
// The commands that mend the CAD backdrop of a sheet before recognition:
// delete, move, copy and change the layer of picked entities, add lines, and
// extend or trim lines at a boundary line. The left button picks entities and
// points, the right button goes on to the next stage or ends. Every executed
// edit draws the drawing anew; the starter empties the undo history after it.
#include "BusiModel/Commands/CadRecognition/unCaCADEditBaseCommand.h"

// "删除": the picked entities go after "是否删除所选CAD实体？" is answered Yes.
class TCaCADEntityDeleteCommand : public TCaCADEditBaseCommand {
    KVLD_CLASS(TCaCADEntityDeleteCommand, TCaCADEditBaseCommand)

public:
    bool DoExecute() override;
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
};

// "移动": entities picked, a right click, then a base point and a target point.
class TCaMoveCADEntityCommand : public TCaCADEditBaseCommand {
    KVLD_CLASS(TCaMoveCADEntityCommand, TCaCADEditBaseCommand)

public:
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    bool DoExecute() override;
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

protected:
    // The edit from the base to the target point, and what follows: a move
    // ends, a copy waits for the next target.
    virtual void Apply(kvld::cad::TCadPoint Base, kvld::cad::TCadPoint Target) { GetOper().MoveSelection(Base, Target); }
    virtual void AfterTarget() { End(); }
    virtual const char* TargetHint() const { return "左键选择移动到的位置，右键或Esc键退出"; }

private:
    TCaImagePoint FCurrent;
};

// "复制": as a move, but every further left click places another copy from
// the same base point until a right click or Esc.
class TCaCopyCADEntityCommand : public TCaMoveCADEntityCommand {
    KVLD_CLASS(TCaCopyCADEntityCommand, TCaCADEditBaseCommand)

protected:
    void Apply(kvld::cad::TCadPoint Base, kvld::cad::TCadPoint Target) override;
    void AfterTarget() override;
    const char* TargetHint() const override { return "左键选择复制到的位置，右键或Esc键退出"; }
};

// "更改图层": entities picked, a right click, a target entity picked, a
// right click: the entities go onto the target's layer, or onto
// "NewCustomEntity" without a target.
class TCaModifyCADEntityLayerCommand : public TCaCADEditBaseCommand {
    KVLD_CLASS(TCaModifyCADEntityLayerCommand, TCaCADEditBaseCommand)

public:
    bool DoExecute() override;
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
};

// "增加线": a new line from each two clicks, snapped to the drawing's key points.
class TCaAddCADLineCommand : public TCaCADEditBaseCommand {
    KVLD_CLASS(TCaAddCADLineCommand, TCaCADEditBaseCommand)

public:
    bool ShowsSelectionMode() const override { return false; }
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    bool DoExecute() override;
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

private:
    TCaImagePoint FCurrent;
};

// "延伸": a boundary line picked, then each picked line extended to it.
class TCaCADEntityExtendCommand : public TCaCADEditBaseCommand {
    KVLD_CLASS(TCaCADEntityExtendCommand, TCaCADEditBaseCommand)

public:
    bool ShowsSelectionMode() const override { return false; }
    bool DoExecute() override;
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

protected:
    // The edit of the line against the boundary.
    virtual void EditLine() { GetOper().ExtendToBoundary(); }
    virtual const char* BoundaryHint() const { return "左键选择延伸边界线，右键或Esc键退出"; }
    virtual const char* LineHint() const { return "左键继续选择CAD图纸上需要延长的的线实体，右键清除选中的线"; }
};

// "裁剪": a boundary line picked, then each picked line trimmed at it on the
// side clicked.
class TCaCADEntityPruneCommand : public TCaCADEntityExtendCommand {
    KVLD_CLASS(TCaCADEntityPruneCommand, TCaCADEditBaseCommand)

protected:
    void EditLine() override;
    const char* BoundaryHint() const override { return "左键选择修剪边界线，右键或Esc键退出"; }
    const char* LineHint() const override { return "左键继续选择与选中的线相交的要修剪的线，右键清除选中的线"; }
};
