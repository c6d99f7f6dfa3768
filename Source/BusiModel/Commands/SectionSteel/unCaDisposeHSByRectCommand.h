#pragma once
// "矩形": a rectangular hoop given by the long bars at two opposite corners,
// kept by their numbers so that it follows them. The same pair in either
// order is refused; a right click drops a half-picked hoop, else ends.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"

#include <string>
#include <vector>

class TCaDisposeHSByRectCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaDisposeHSByRectCommand, TCaBaseDisposeSteelCommand)

public:
    TCaDisposeHSByRectCommand();

    bool IsHoopCommand() const override { return true; }
    void DoPointAdded() override;
    bool DoExecute() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint Point) override;

    std::vector<std::string> PickedNumbers;

private:
    bool HasHoopOn(std::int32_t First, std::int32_t Second) const;
};
