#pragma once
// "自动识别柱": every matched outline with a usable label becomes a pillar at
// once, in one undo step "自动识别异型柱"; the command then ends itself.
#include "BusiModel/Commands/PillarConversion/unCaDistinguishAbnormityPillarBaseCommand.h"

#include <string>
#include <vector>

class TCaDistinguishPillarByAutoCommand : public TCaDistinguishAbnormityPillarBaseCommand {
    KVLD_CLASS(TCaDistinguishPillarByAutoCommand, TCaDistinguishAbnormityPillarBaseCommand)

public:
    static constexpr const char* kCaption = "自动识别异型柱";

    // The start runs the recognition without the start events.
    bool Start() override { return DoStart(); }
    bool DoStart() override;

    // The first text that is no number and opens with no formatting code ("\"); empty when none.
    static std::string GetLabelText(const std::vector<kvld::cad::TCadEntity>& Texts);
    void Recognize();
};
