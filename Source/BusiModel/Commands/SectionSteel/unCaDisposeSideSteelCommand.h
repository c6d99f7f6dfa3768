#pragma once
// "布边筋": spreads the bars of the steel information text evenly over the
// straight line between two long bars, the largest next to the two ends. The
// bars are picked one after the other, or both at once by the steel line
// between them; a new run between the same two bars replaces the old one, and
// a run that does not fit is refused whole.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"

#include <cstdint>

class TCaDisposeSideSteelCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaDisposeSideSteelCommand, TCaBaseDisposeSteelCommand)

public:
    TCaDisposeSideSteelCommand();

    bool DoStart() override;
    bool DoFinish() override;
    bool DoExecute() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint Point) override;

    std::int32_t StartNumber = 0;
    std::int32_t EndNumber = 0;
};
