/*
 * Stores the current project after the inherited start, whatever that returned; a later project
 * switch does not alter FProject until the next start.
 */
#include "BusiModel/Commands/unCaDistinguishAbnormityPillarBaseCommand.h"

#include "BusiModel/Commands/unCaBaseImageMediator.h"

KVLD_DEFINE_CLASS(TCaDistinguishAbnormityPillarBaseCommand, TCaCovertPillarDisposeBaseCommand, nullptr, {})

bool TCaDistinguishAbnormityPillarBaseCommand::DoStart()
{
    const bool started = TCaCovertPillarDisposeBaseCommand::DoStart();
    FProject = TCaBaseImageMediator::GetProject();
    return started;
}
