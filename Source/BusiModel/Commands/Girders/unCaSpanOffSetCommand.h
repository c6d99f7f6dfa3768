#pragma once
// "梁跨偏移": one span of a multi-span girder moves across by the typed
// distance from its left edge line to the girder's centre line. The command
// stays active after each offset; a right click ends it. Each execution is one
// undo transaction of the starter.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class TCaDigitizerShape;
class TCaPrjCompSpan;

class TCaSpanOffSetCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaSpanOffSetCommand, TCaBaseDisposeCommand)

public:
    void SetGirder(TCaDigitizerShape* Shape) { FGirder = Shape; }
    TCaDigitizerShape* GetGirder() const { return FGirder; }
    TCaPrjCompSpan* GetSpan() const { return FSpan; }
    void SetOffSetValue(double Value) { FValue = Value; }
    // Whether the girder's spans may be offset.
    static bool IsOffsettable(TCaDigitizerShape& Shape);

    bool DoExecute() override;
    bool DoFinish() override;
    void GetHint(std::string& Hint) override { Hint = "左键选中单跨梁进行偏移/右键结束"; }
    bool CanFinish() override { return true; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The span of the girder under the model point becomes the span; false
    // without one.
    bool SelectSpanAt(const GPointF& Point);

private:
    TCaDigitizerShape* FGirder = nullptr;
    TCaPrjCompSpan* FSpan = nullptr;
    double FValue = 0;
};
