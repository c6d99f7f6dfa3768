#pragma once
// Places line-area components of the current definition (a beam, mostly) as
// arcs through three picked points: the start, a point on the arc and the
// end. The start must lie on a snap point; after each arc the command waits
// for the next start, and an arc left unfinished is taken off the sheet.
#include "BusiModel/Commands/Framework/unCaBaseDrawShapeCommand.h"

class TCaBluePrint;
class TCaDrawingShape;
class TCaProject;

class TCaDisposeArcLineAreaCommand : public TCaBaseDrawShapeCommand {
    KVLD_CLASS(TCaDisposeArcLineAreaCommand, TCaBaseDrawShapeCommand)

public:
    // The first point starts a new component's shape, the second and third
    // are added to it; the third completes the arc.
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The shape's second vertex becomes its arc vertex and the command waits
    // for the next arc; false without a shape.
    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    TCaDrawingShape* GetArcShape() const { return FArcShape; }
    TCaProject* GetProject() const { return FProject; }

private:
    void AddToArc(int Shift, const TCaCommandPoint& Point);
    // The model point of the image point on the mediator's sheet; false
    // without a sheet.
    bool ToModel(const TCaImagePoint& Point, TCaBluePrint*& Sheet, double& X, double& Y) const;

    TCaProject* FProject = nullptr;
    TCaDrawingShape* FArcShape = nullptr;
};
