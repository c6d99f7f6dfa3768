#pragma once
// "端头伸缩": one end of a clicked rectangle or line hoop is lengthened (a
// positive value) or shortened (a negative one) by the value typed into the
// editor's number box, which opens at the click with that end's value.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"

#include <string>

class TCaHoopSteelEndFlexCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaHoopSteelEndFlexCommand, TCaBaseDisposeSteelCommand)

public:
    // The segment Index of a rectangle hoop drawn with Count points belongs to
    // its start end.
    static bool IsStartSegment(int Index, int Count) { return Index <= Count / 4; }

    // Enter in the number box with a number within [-1000, 1000].
    void SetEndValue(const std::string& Text);

    bool DoExecute() override;
    bool DoStart() override;
    bool DoReset() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;

    std::string EndValue;
    // The start end (its extension LFL) was picked rather than the end (RFL).
    bool AtStart = false;
    TCaCustomSteelDigitizerShape* Hoop = nullptr;
    TCaCustomSteelDigitizerShape* LastHoop = nullptr;

private:
    // The picked end and its value, from where P lies on the hoop; false
    // when no text is to be shown.
    bool PickEnd(TCaCustomSteelDigitizerShape& Shape, double X, double Y);
};
