#pragma once
// "精确移动": the axis system of the sheet moves by a base point and a target
// point, both snapped to the drawing or to axis crossings (the target may be
// typed when the drawing setting VerifyMiddlePoint is on). The sheet's placed
// shapes keep their places in the image. The starter makes the undo step.
#include "BusiModel/Commands/AxisNet/unCaAxisSystemCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <functional>

class TCaMoveAxisNetCommand : public TCaAxisSystemCommand {
    KVLD_CLASS(TCaMoveAxisNetCommand, TCaAxisSystemCommand)

public:
    // The segment-end dialog "线段终点定位" (Base and Current in model
    // coordinates); true with the typed end point in Point. The plan view's
    // mediator asks its own board instead.
    using TVerifyEndPointEvent =
        std::function<bool(const GPointF& Base, const GPointF& Current, int X, int Y, GPointF& Point)>;

    void GetHint(std::string& Hint) override;
    // The pick snapped to the axes when it can; the first one is the base.
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    bool DoExecute() override;
    bool Finish() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    // The base point, taken only while the command has none.
    virtual void AddFirstPoint(TCaImagePoint ImagePoint);

    TVerifyEndPointEvent OnVerifyEndPoint;

private:
    void PressBase(int Shift, int X, int Y, TCaImagePoint ImagePoint);
    void PressTarget(int Shift, int X, int Y, TCaImagePoint ImagePoint);
    bool AskEndPoint(int X, int Y, TCaImagePoint ImagePoint, GPointF& Point, bool& Enabled);

    int FBaseX = 0;
    int FBaseY = 0;
    TCaImagePoint FBase;
    GPointF FCursor;
};
