#pragma once
// Slabs in every room that the walls of one sheet of the floor enclose, on
// the walls' centre lines: a right click asks, collects the walls and
// generates once.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByGirdersCommand.h"

#include <string>

class TCaAutoGenBoardByAllWallCenterLineCommand : public TCaBaseDisposeBoardCommand {
    KVLD_CLASS(TCaAutoGenBoardByAllWallCenterLineCommand, TCaBaseDisposeBoardCommand)

public:
    TCaAutoGenBoardByAllWallCenterLineCommand();

    // The slabs of the collected walls' loops, then the project recalculated.
    bool DoExecute() override;
    bool CanFinish() override { return true; }
    void GetHint(std::string& Hint) override;
    // Right: the question, the collection and the generation; the command
    // ends afterwards, on a refusal too.
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // Every wall drawn as a line area on the chosen sheet of the floor joins
    // the picks; whether any did.
    bool CollectWalls();
};
