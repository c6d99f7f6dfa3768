#pragma once
// "布角筋": a right press puts one bar of the steel information text on every
// corner of the section (the text's bars handed out in turn, from the start
// again when they run out), joins the corners by a ring of steel lines, adds
// an extended corner bar where a line meets the extension of another inside
// the outline, and leaves without a bar every corner whose bar would overlap
// one placed before it. A release at the pressed pixel ends the command.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

#include <array>
#include <vector>

class TCaCustomSteelDigitizerShape;

class TCaDisposeCornerSteelCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaDisposeCornerSteelCommand, TCaBaseDisposeSteelCommand)

public:
    TCaDisposeCornerSteelCommand();

    bool DoExecute() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;


private:
    using TBars = std::vector<TCaCustomSteelDigitizerShape*>;
    // The next single bar of the text, parsed again when none is left; false
    // for a text without bars.
    bool TakePendingBar(std::string& Grade, double& Diameter);
    void AssignCorners(TBars& Corners, TBars& Overlapping);
    void LayOutlineLines(const TBars& Corners);
    void AddExtendedCorners(TBars& Overlapping);
    bool TryExtendedCorner(TCaCustomSteelDigitizerShape* Line1, TCaCustomSteelDigitizerShape* Line2,
                           TBars& Overlapping, std::vector<std::array<std::int32_t, 2>>& NewLines);

    kvld::TSteelBarQueue PendingBars;
};
