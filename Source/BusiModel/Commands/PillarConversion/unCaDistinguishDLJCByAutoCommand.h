#pragma once
// "自动识别独立基础": every matched outline becomes an independent foundation
// at once, in one undo step "自动识别独立基础"; the command then ends itself.
#include "BusiModel/Commands/PillarConversion/unCaDistinguishDLJCBaseCommand.h"

class TCaDistinguishDLJCByAutoCommand : public TCaDistinguishDLJCBaseCommand {
    KVLD_CLASS(TCaDistinguishDLJCByAutoCommand, TCaDistinguishDLJCBaseCommand)

public:
    static constexpr const char* kCaption = "自动识别独立基础";

    bool Start() override { return DoStart(); }
    bool DoStart() override;
    bool Recognize() override;
};
