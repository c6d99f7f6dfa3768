#pragma once
// "自动识别桩承台": every matched pile cap becomes a pile cap at once, in one
// undo step "自动识别桩承台"; the command then ends itself.
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTBaseCommand.h"

class TCaDistinguishZCTByAutoCommand : public TCaDistinguishZCTBaseCommand {
    KVLD_CLASS(TCaDistinguishZCTByAutoCommand, TCaDistinguishZCTBaseCommand)

public:
    static constexpr const char* kCaption = "自动识别桩承台";
    static constexpr const char* kProgressText = "正在识别桩承台...";

    // The start runs the recognition without the start events.
    bool Start() override { return DoStart(); }
    bool DoStart() override;
    // False, nothing done, without matched entities.
    bool Recognize() override;
};
