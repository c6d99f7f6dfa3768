#pragma once
// "直线": a hoop or tie through long bars picked one after another, repeats
// included; a right click with two or more picks draws it. The same sequence
// forwards or backwards is refused; a right click after one pick drops it,
// with none ends the command.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"

#include <string>
#include <vector>

class TCaDisposeHSByLineCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaDisposeHSByLineCommand, TCaBaseDisposeSteelCommand)

public:
    TCaDisposeHSByLineCommand();

    bool IsHoopCommand() const override { return true; }
    bool DoExecute() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint Point) override;

    std::vector<std::string> PickedNumbers;

private:
    bool HasSameLineHoop() const;
};
