/*
 * Clears the points after the inherited start, so any that it leaves are dropped too.
 */
#include "BusiModel/Commands/unCaCovertPillarDisposeBaseCommand.h"

KVLD_DEFINE_CLASS(TCaCovertPillarDisposeBaseCommand, TCaBaseDrawShapeCommand, nullptr, {})

bool TCaCovertPillarDisposeBaseCommand::DoStart()
{
    const bool started = TCaBaseDrawShapeCommand::DoStart();
    GetPoints().Clear();
    return started;
}
