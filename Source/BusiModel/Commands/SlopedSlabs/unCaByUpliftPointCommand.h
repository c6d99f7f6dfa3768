#pragma once
// "抬起点定义斜板": the user picks a slab, one of its edges as base edge and one
// further vertex as lifted point; the dialog "抬起点参数设置" asks for the base
// edge's top elevation and the lift of that vertex (or its top elevation), and
// the slab's plane runs through the base edge and the lifted vertex. A lift of
// 0 levels the slab at its top elevation, not recorded for undo.
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardDialogsIntf.h"
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardFunctionBase.h"

class TCaByUpliftPointCommand : public TCaSlopeBoardFunctionBase {
    KVLD_CLASS(TCaByUpliftPointCommand, TCaSlopeBoardFunctionBase)

public:
    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The base edge and a cross on every other vertex.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    int GetLiftedPoint() const { return FLiftedPoint; }

private:
    // The first vertex hit by the model point; refused on the base edge.
    void PickLiftedPoint(double X, double Y);
    // The dialog's texts from the slab's remembered values or its top elevation.
    TUpliftPointTexts FillForm(TCaDigitizerShape& Slab);
    // The slope through the base edge and the lifted vertex, or the slab levelled.
    void ApplySlope(TCaDigitizerShape& Slab, double BaseTop, std::int32_t Lift);

    double FPressX = 0;
    double FPressY = 0;
    int FLiftedPoint = -1;
};
