#pragma once
// "布置扩展区": a click on an edge of the section outline and a length add an
// extend area on that edge; an edge takes one area only.
#include "BusiModel/Commands/SectionSteel/unCaExtendAreaCommand.h"

class TCaDisposeExtendAreaCommand : public TCaExtendAreaCommand {
    KVLD_CLASS(TCaDisposeExtendAreaCommand, TCaExtendAreaCommand)

public:
    // Below this distance (mm) from a click an edge is picked.
    static constexpr double kPickDistance = 5;

    bool DoExecute() override;

protected:
    const char* FirstPrompt() const override { return "左键点击截面的一条边，进入扩展区布置。"; }
};
