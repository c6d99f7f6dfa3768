#include "BusiModel/Commands/kvldCommandClasses.h"

#include "BusiModel/Commands/unCaAutoGenBoardByGirdersCommand.h"
#include "BusiModel/Commands/unCaAutoGenBoardCommand.h"
#include "BusiModel/Commands/unCaCommandFactory.h"
#include "BusiModel/Commands/unCaCopyContinuouslyCommand.h"
#include "BusiModel/Commands/unCaDeleteHangSteelShapeCommand.h"
#include "BusiModel/Commands/unCaDisposeArcLineAreaCommand.h"
#include "BusiModel/Commands/unCaDragAxisNetListCommand.h"
#include "BusiModel/Commands/unCaGirderHangSteelDisposeCommand.h"
#include "BusiModel/Commands/unCaLineCutBoardCommand.h"
#include "BusiModel/Commands/unCaMoveShapesCommand.h"
#include "BusiModel/Commands/unCaWorkspaceCommand.h"
// Editing commands: offset, mirror copy, vertex drag, slab steel area drag, girder supports.
#include "BusiModel/Commands/unCaDelGirderUpHoldSeatCommand.h"
#include "BusiModel/Commands/unCaDragShapeLineCommand.h"
#include "BusiModel/Commands/unCaDragShapePointCommand.h"
#include "BusiModel/Commands/unCaFlipCopyCommand.h"
#include "BusiModel/Commands/unCaOffsetDistanceCommand.h"

namespace {

const kvld::TClassInfo* const kCommandClasses[] = {
    &TCaDeleteHangSteelShapeCommand::StaticClassInfo(),
    &TCaGirderHangSteelDisposeCommand::StaticClassInfo(),
    &TCaWorkspaceCommand::StaticClassInfo(),
    &TCaAutoGenBoardCommand::StaticClassInfo(),
    &TCaAutoGenBoardByAllGridCenterLineCommand::StaticClassInfo(),
    &TCaAutoGenBoardByMultiSelectGirdersCommand::StaticClassInfo(),
    &TCaDragAxisNetListCommand::StaticClassInfo(),
    &TCaDisposeArcLineAreaCommand::StaticClassInfo(),
    &TCaLineCutBoardCommand::StaticClassInfo(),
    &TCaMoveShapesCommand::StaticClassInfo(),
    &TCaCopyContinuouslyCommand::StaticClassInfo(),
    // Editing commands: offset, mirror copy, vertex drag, slab steel area drag, girder supports.
    &TCaOffsetDistanceCommand::StaticClassInfo(),
    &TCaFlipCopyCommand::StaticClassInfo(),
    &TCaDragShapePointCommand::StaticClassInfo(),
    &TCaDragShapeLineCommand::StaticClassInfo(),
    &TCaDelGirderUpHoldSeatCommand::StaticClassInfo()};

} // namespace

void RegisterCommandClasses()
{
    for (const kvld::TClassInfo* info : kCommandClasses)
        GetCommandFactory().RegisterClass(*info);
}

void UnregisterCommandClasses()
{
    for (const kvld::TClassInfo* info : kCommandClasses)
        GetCommandFactory().UnregisterClass(*info);
}
