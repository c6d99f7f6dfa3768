#pragma once
// Slabs in the closed loops that the centre lines of the visible walls (or
// girders) of the current sheet form: the user clicks inside a closed area
// and every room the host lines close gets a slab of the current definition.
// The two commands the board starts only choose the host category.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

#include <string>

class TCaDisposeBoardInWallCommand : public TCaBaseDisPoseAreaCommand {
    KVLD_CLASS(TCaDisposeBoardInWallCommand, TCaBaseDisPoseAreaCommand)

public:
    // The category of the hosts ("墙" or "梁") and the prompt that names it.
    void SetHostWord(const std::string& Word);
    const std::string& GetHostWord() const { return FHostWord; }

    // One stored point executes at once and resets.
    void DoPointAdded() override;
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = FPrompt; }

    // One slab per closed loop of the host centre lines, the last loop found first.
    void BuildSlabs();

private:
    std::string FHostWord;
    std::string FPrompt;
};
