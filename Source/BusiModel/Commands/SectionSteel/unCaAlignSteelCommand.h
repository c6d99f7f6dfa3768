#pragma once
// "对齐钢筋": a picked bar moves onto the line through another picked bar
// that runs parallel to a picked steel line; it is replaced by a bar that
// keeps this relation when the section changes. A right click with two bars
// picked starts over, otherwise ends the tool.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <string>

class TCaAlignSteelCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaAlignSteelCommand, TCaBaseDisposeSteelCommand)

public:
    TCaAlignSteelCommand();

    // The foot of the perpendicular from Target onto the line of Slope
    // through First; a slope of kvld::kGeoHuge is a vertical line.
    static GPointF AlignedCentre(const GPointF& First, const GPointF& Target, double Slope);

    void DoPointAdded() override;
    bool DoExecute() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint Point) override;

    std::int32_t FirstNumber = 0;
    std::int32_t TargetNumber = 0;
    std::int32_t LineStartNumber = 0;
    std::int32_t LineEndNumber = 0;
    GPointF FirstCentre;
    double TargetDiameter = 0;
    std::string TargetGrade;
    GPointF NewCentre;
    GPointF TargetCentre;
    TCaCustomSteelDigitizerShape* TargetShape = nullptr;

private:
    void PickReferenceLine(const TCaImagePoint& Point);
    void ShowSteelLines(bool Value);
};
