#pragma once
// The drawing tools of the bar figure editor: each left click adds a point to
// the command, whose work step makes or grows its element on the figure's
// canvas with the property panel's defaults.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

class IDrawingPropertyForm;
class TCaBaseSteelStoreShape;
class TCaSteelCanvas;
class TCaSteelImageMediator;
class TCaSteelPropertyParamList;
class TCaSteelStoreDrawingShape;
class TCaSteelStoreShapeNote;

class TCaBaseAddSteelShapeCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaBaseAddSteelShapeCommand, TCaBaseCommand)

public:
    TCaSteelImageMediator* SteelImageMediator = nullptr;
    IDrawingPropertyForm* IFrmSteelDrawingProperty = nullptr;
    // The defaults of new elements, the property panel's own list.
    TCaSteelPropertyParamList* SteelPropertyParamList = nullptr;
    // The element being drawn by the tools that draw one in several clicks;
    // kept only while it is drawn.
    TCaSteelStoreDrawingShape* Shape = nullptr;

    bool RepaintOnMouseDown() override { return FModified; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "单开始画构件"; }
    // The element is forgotten and the panel shows its defaults again.
    bool DoReset() override;
    // Left: a point; right: the element being drawn ends (RightClickRemoveAt).
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    // The element being drawn follows the mouse.
    void MouseMove(int Shift, int X, int Y, TCaImagePoint Point) override;
    // The work step runs on every point.
    void DoPointAdded() override;

protected:
    // The element being drawn, made on the canvas with Graphic when missing
    // (an assistant element for Assistant); false without one.
    bool EnsureShape(const kvld::TClassInfo& Graphic, bool Assistant);
    // The point count at which a right click frees the element (0: never).
    virtual int RightClickRemoveAt() const { return 0; }
    TCaSteelCanvas* Canvas() const;
    // The drawing point of the last click.
    TCaImagePoint LastPick();
    // An element still without parameters takes a copy of the defaults; the
    // panel then shows the element's own list.
    void TakeParams(TCaSteelStoreDrawingShape& Shape);
    void TakeParams(TCaSteelStoreShapeNote& Note);
    // A right click while drawing: the element ends, is freed (the canvas
    // forgetting it first) when it holds exactly RemoveAt points (0: never),
    // and the command resets.
    void EndByRightClick(int RemoveAt);

    bool FModified = false;
};

class TCaAddSteelPointCommand : public TCaBaseAddSteelShapeCommand {
    KVLD_CLASS(TCaAddSteelPointCommand, TCaBaseAddSteelShapeCommand)

public:
    bool DoExecute() override;
};

class TCaAddSteelWordCommand : public TCaBaseAddSteelShapeCommand {
    KVLD_CLASS(TCaAddSteelWordCommand, TCaBaseAddSteelShapeCommand)

public:
    bool DoExecute() override;

protected:
    // The note of the default text at the last click; nullptr (and the
    // message) without a text.
    TCaSteelStoreShapeNote* AddNote(bool IsVariable);
};

class TCaAddSteelVariableCommand : public TCaAddSteelWordCommand {
    KVLD_CLASS(TCaAddSteelVariableCommand, TCaAddSteelWordCommand)

public:
    bool DoExecute() override;
};

class TCaAddSteelLineCommand : public TCaBaseAddSteelShapeCommand {
    KVLD_CLASS(TCaAddSteelLineCommand, TCaBaseAddSteelShapeCommand)

public:
    bool Orthogonal = true;
    TCaImagePoint LastPoint;

    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint Point) override;
    bool DoExecute() override;
    // Within 100 units of the last point an axis snaps to it.
    TCaImagePoint Adjusted(TCaImagePoint Point) const;

protected:
    int RightClickRemoveAt() const override { return 1; }
};

class TCaAddSteelArcCommand : public TCaBaseAddSteelShapeCommand {
    KVLD_CLASS(TCaAddSteelArcCommand, TCaBaseAddSteelShapeCommand)

public:
    void GetHint(std::string& Hint) override { Hint = "开始画构件"; }
    bool DoExecute() override;

protected:
    int RightClickRemoveAt() const override { return 2; }
};

class TCaAddSteelRoundCommand : public TCaBaseAddSteelShapeCommand {
    KVLD_CLASS(TCaAddSteelRoundCommand, TCaBaseAddSteelShapeCommand)

public:
    bool HasRadius = false;
    double Radius = 0;
    TCaImagePoint LastPoint;

    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint Point) override;
    bool DoExecute() override;

private:
    // The radius written into the circle's "圆半径"; the command resets.
    void FinishCircle();
};

class TCaAddSteelArrowCommand : public TCaBaseAddSteelShapeCommand {
    KVLD_CLASS(TCaAddSteelArrowCommand, TCaBaseAddSteelShapeCommand)

public:
    void GetHint(std::string& Hint) override { Hint = "单开始画尺寸标注"; }
    bool DoExecute() override;
};

