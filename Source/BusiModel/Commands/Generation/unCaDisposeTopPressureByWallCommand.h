#pragma once
// Generates a coping on each chosen wall: one line area of the current
// definition along the centre line of the wall body, whose top elevation
// follows the wall's and whose vertices are hosted on the wall, so that the
// coping moves with it. The twin of the ring-girder generation: its form, its
// selection modes and its wall collection, without the rules and without the
// equal-height test.
#include "BusiModel/Commands/Generation/unCaDisposeRingGirderByWallCommand.h"

class TCaDisposeTopPressureByWallCommand : public TCaDisposeRingGirderByWallCommand {
    KVLD_CLASS(TCaDisposeTopPressureByWallCommand, TCaDisposeRingGirderByWallCommand)

public:
    static void SetTopPressureDialog(TParamDialog Dialog);

    bool DoStart() override;
    // The ring-girder run with one coping a wall; a coping that took an arc
    // from its wall makes the run its own committed step with no history.
    bool DoExecute() override;
    // Box corners are taken again from their image points first.
    void CollectWalls() override;
    bool HasEqualHeights(TCaDigitizerShape&) override { return true; }
    void GenerateForWall(TCaDigitizerShape& Wall) override;

    int GetCount() const { return FCount; }
    bool GetArcCopied() const { return FArcCopied; }

protected:
    const TParamDialog& GetParamDialog() const override;
    std::string SelectionHint() const override;
    std::string ResultMessage() const override;

private:
    int FCount = 0;
    bool FArcCopied = false;
};
