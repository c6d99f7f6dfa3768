#pragma once
// Girders of the current definition over picked doors, windows and openings:
// as the placement along walls, but each girder spans exactly its opening
// and is as wide as the wall hosting it; openings outside a wall are skipped.
#include "BusiModel/Commands/Girders/unCaDisposeGirderByWallCommand.h"

class TCaDisposeGirderByWinDoorCommand : public TCaDisposeGirderByWallCommand {
    KVLD_CLASS(TCaDisposeGirderByWinDoorCommand, TCaDisposeGirderByWallCommand)

public:
    TCaDisposeGirderByWinDoorCommand();

    // The filters stay as made: any opening.
    bool DoStart() override { return TCaBaseDrawShapeCommand::DoStart(); }

protected:
    bool HasTakenGraphic(TCaDigitizerShape& Shape) const override;
    // The opening's centre less and plus half its section width along its
    // angle; false without a hosting wall or when the ends coincide.
    bool GirderOf(TCaDigitizerShape& Shape, GPointF& A, GPointF& B, double& Width) override;
    const std::string& HintFilter() const override { return FCategory; }
};
