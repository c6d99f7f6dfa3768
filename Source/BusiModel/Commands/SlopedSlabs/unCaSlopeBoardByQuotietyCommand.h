#pragma once
// "坡度系数定义斜板": the user picks a slab and one of its edges as base edge,
// then types the base edge's elevation and a rise-over-run coefficient; the
// slab rises (positive) or falls (negative) away from the base edge by it. A
// coefficient of 0 levels the slab at the typed elevation, not recorded for
// undo.
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardFunctionBase.h"

class TCaSlopeBoardByQuotietyCommand : public TCaSlopeBoardFunctionBase {
    KVLD_CLASS(TCaSlopeBoardByQuotietyCommand, TCaSlopeBoardFunctionBase)

public:
    // Snapped to the mediator's snap point when there is one.
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool DoReset() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32&, int, int, TCaImagePoint) override {}

    // mm.
    double GetBaseElevation() const { return FBaseElevation; }
    double GetCoefficient() const { return FCoefficient; }

private:
    int FPressX = 0;
    int FPressY = 0;
    double FBaseElevation = 0;
    double FCoefficient = 0;
    TCaDigitizerShape* FFirstSlab = nullptr;
};
