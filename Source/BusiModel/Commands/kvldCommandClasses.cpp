#include "BusiModel/Commands/kvldCommandClasses.h"

#include "BusiModel/Commands/unCaAutoGenBoardByAllWallCenterLineCommand.h"
#include "BusiModel/Commands/unCaAutoGenBoardByGirdersCommand.h"
#include "BusiModel/Commands/unCaAutoGenBoardByGridAxisLineCommand.h"
#include "BusiModel/Commands/unCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand.h"
#include "BusiModel/Commands/unCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand.h"
#include "BusiModel/Commands/unCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand.h"
#include "BusiModel/Commands/unCaAutoGenBoardByWallAxisLineCommand.h"
#include "BusiModel/Commands/unCaAutoGenBoardByWallCenterLineCommand.h"
#include "BusiModel/Commands/unCaAutoGenBoardByWallOutLineCommand.h"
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
// Placement by box picking.
#include "BusiModel/Commands/unCaDisposeIndependInPoleCommand.h"
#include "BusiModel/Commands/unCaDisposePoleInGirdersCommand.h"
#include "BusiModel/Commands/unCaSelectAxisNetLineCommand.h"
#include "BusiModel/Commands/unCaSelectAxisNetPointCommand.h"
// Sloped slabs.
#include "BusiModel/Commands/unCaBatchDefSlopeBoardByBGCommand.h"
#include "BusiModel/Commands/unCaByUpliftPointCommand.h"
#include "BusiModel/Commands/unCaSlopeBoardByQuotietyCommand.h"
// Axis-net editor commands.
#include "BusiModel/Commands/unCaNewAssistantAxisNetCommand.h"
#include "BusiModel/Commands/unCaNewAxisNetCommand.h"
#include "BusiModel/Commands/unCaNewTempAxisNetCommand.h"
#include "BusiModel/Commands/unCaAssistantAxisEditCommands.h"
#include "BusiModel/Commands/unCaAxisLineExtendCommand.h"
#include "BusiModel/Commands/unCaPruneAxisLineCommand.h"
// Automatic generation on walls.
#include "BusiModel/Commands/unCaAutoGenConstructPillarCommand.h"
#include "BusiModel/Commands/unCaLintelDispositionCommand.h"
// Editing commands: offset, mirror copy, vertex drag, slab steel area drag, girder supports.
#include "BusiModel/Commands/unCaDelGirderUpHoldSeatCommand.h"
#include "BusiModel/Commands/unCaDragShapeLineCommand.h"
#include "BusiModel/Commands/unCaDragShapePointCommand.h"
#include "BusiModel/Commands/unCaFlipCopyCommand.h"
#include "BusiModel/Commands/unCaOffsetDistanceCommand.h"
// Girder supports added by hand.
#include "BusiModel/Commands/unCaAddGridUpHoldSeatCommand.h"
// Slabs by rectangle, circle and closed wall or girder loops, and slab openings.
#include "BusiModel/Commands/unCaDisposeBoardInRectangleCommand.h"
#include "BusiModel/Commands/unCaDisposeBoardInRoundCommand.h"
#include "BusiModel/Commands/unCaDisposeBoardInWallSubCommand.h"
#include "BusiModel/Commands/unDisposeBoardInGirderCommand.h"
#include "BusiModel/Commands/unCaDisposeSubBoardInRectangleCommand.h"
#include "BusiModel/Commands/unCaDisposeSubBoardInRoundCommand.h"
// Cushions under foundations.
#include "BusiModel/Commands/unCaDisposeCushionByBaseCommand.h"
// Pitched roofs over slabs.
#include "BusiModel/Commands/unCaBatchDefSlopeBoardBySlopeCommand.h"
// Walls on a circle, ring girders and copings on walls.
#include "BusiModel/Commands/unCaDisposeRingGirderByWallCommand.h"
#include "BusiModel/Commands/unCaDisposeTopPressureByWallCommand.h"
#include "BusiModel/Commands/unCaDisposeWallInRoundCommand.h"
// Polygon editor.
#include "BusiModel/Commands/unCaCustomDrawLineCommand.h"
#include "BusiModel/Commands/unCaCustomShapeCommands.h"
// Automatic ring beams and copings under openings.
#include "BusiModel/Commands/unCaAdaptiveLayoutRingBeamCommand.h"
#include "BusiModel/Commands/unCaCopingDispositionCommand.h"
#include "BusiModel/Commands/unCaAlignBySingleSideCommand.h"
#include "BusiModel/Commands/unCaApplyInfoBySameNameGirderCommand.h"
#include "BusiModel/Commands/unCaMergeGirdersCommand.h"
#include "BusiModel/Commands/unCaBreakCommand.h"
#include "BusiModel/Commands/unCaBreakGirderCommand.h"
#include "BusiModel/Commands/unCaSpanOffSetCommand.h"
#include "BusiModel/Commands/unCaMoveGirderUpHoldSeatCommand.h"
// Girder labels, girders along walls, rectangles and openings, slab support steel.
#include "BusiModel/Commands/unCaDisposeGirderByWallCommand.h"
#include "BusiModel/Commands/unCaDisposeGirderByWinDoorCommand.h"
#include "BusiModel/Commands/unCaDisposeGirderInRectangleCommand.h"
#include "BusiModel/Commands/unCaGirderLabelInputCommand.h"
// Pillar conversion and adaptive pillars, three-point slopes, cushion out-steps, background crop.
#include "BusiModel/Commands/unCaByThreePointsCommand.h"
#include "BusiModel/Commands/unCaCovertPillarDisposeBaseCommand.h"
#include "BusiModel/Commands/unCaCovertPillarDisposeByAutoAdapterCommand.h"
#include "BusiModel/Commands/unCaCropCustomBackgroundImageCommand.h"
#include "BusiModel/Commands/unCaCushionOutStepCommand.h"
// Axis-net editor: line edits, moves, selection and placement of the axis system.
#include "BusiModel/Commands/unCaAxisLineEditCommand.h"
#include "BusiModel/Commands/unCaAxisNetDisposeCommand.h"
#include "BusiModel/Commands/unCaChangeAxisNetDisposePointCommand.h"
#include "BusiModel/Commands/unCaDragAxisNetsCommand.h"
#include "BusiModel/Commands/unCaMoveAxisNetCommand.h"
#include "BusiModel/Commands/unCaMutiSelectAxisNetCommand.h"

namespace {

const kvld::TClassInfo* const kCommandClasses[] = {
    &TCaDeleteHangSteelShapeCommand::StaticClassInfo(),
    &TCaGirderHangSteelDisposeCommand::StaticClassInfo(),
    &TCaWorkspaceCommand::StaticClassInfo(),
    &TCaAutoGenBoardCommand::StaticClassInfo(),
    &TCaAutoGenBoardByAllGridCenterLineCommand::StaticClassInfo(),
    &TCaAutoGenBoardByMultiSelectGirdersCommand::StaticClassInfo(),
    &TCaAutoGenBoardByWallOutLineCommand::StaticClassInfo(),
    &TCaAutoGenBoardByWallCenterLineCommand::StaticClassInfo(),
    &TCaAutoGenBoardByWallAxisLineCommand::StaticClassInfo(),
    &TCaAutoGenBoardByGridAxisLineCommand::StaticClassInfo(),
    &TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand::StaticClassInfo(),
    &TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand::StaticClassInfo(),
    &TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand::StaticClassInfo(),
    &TCaAutoGenBoardByAllWallCenterLineCommand::StaticClassInfo(),
    &TCaDragAxisNetListCommand::StaticClassInfo(),
    &TCaDisposeArcLineAreaCommand::StaticClassInfo(),
    &TCaLineCutBoardCommand::StaticClassInfo(),
    &TCaMoveShapesCommand::StaticClassInfo(),
    &TCaCopyContinuouslyCommand::StaticClassInfo(),
    // Placement by box picking.
    &TCaDisposePoleInGirdersCommand::StaticClassInfo(),
    &TCaDisposePoleInWallsCommand::StaticClassInfo(),
    &TCaDisposeIndependInPoleCommand::StaticClassInfo(),
    &TCaSelectAxisNetPointCommand::StaticClassInfo(),
    &TCaSelectAxisNetLineCommand::StaticClassInfo(),
    // Sloped slabs.
    &TCaByUpliftPointCommand::StaticClassInfo(),
    &TCaSlopeBoardByQuotietyCommand::StaticClassInfo(),
    &TCaBatchDefSlopeBoardByBGCommand::StaticClassInfo(),
    // Axis-net editor commands.
    &TCaNewOrthoAxisNetCommand::StaticClassInfo(),
    &TCaNewHeteroAxisNetCommand::StaticClassInfo(),
    &TCaNewArcAxisNetCommand::StaticClassInfo(),
    &TCaNewTempAxisNetCommand::StaticClassInfo(),
    &TCaNewAssistantAxisNetCommand::StaticClassInfo(),
    &TCaAxisLineExtendCommand::StaticClassInfo(),
    &TCaPruneAxisLineCommand::StaticClassInfo(),
    &TCaDelAssistantAxisNetCommand::StaticClassInfo(),
    &TCaEditAssistantAxisNetCommand::StaticClassInfo(),
    // Automatic generation on walls.
    &TCaAutoGenConstructPillarCommand::StaticClassInfo(),
    &TCaLintelDispositionCommand::StaticClassInfo(),
    // Editing commands: offset, mirror copy, vertex drag, slab steel area drag, girder supports.
    &TCaOffsetDistanceCommand::StaticClassInfo(),
    &TCaFlipCopyCommand::StaticClassInfo(),
    &TCaDragShapePointCommand::StaticClassInfo(),
    &TCaDragShapeLineCommand::StaticClassInfo(),
    &TCaDelGirderUpHoldSeatCommand::StaticClassInfo(),
    // Girder supports added by hand.
    &TCaAddGridUpHoldSeatCommand::StaticClassInfo(),
    // Slabs by rectangle, circle and closed wall or girder loops, and slab openings.
    &TCaDisposeBoardInRectangleCommand::StaticClassInfo(),
    &TCaDisposeBoardInRoundCommand::StaticClassInfo(),
    &TCaDisposeBoardInWallCommand::StaticClassInfo(),
    &TCaDisposeBoardInWallSubCommand::StaticClassInfo(),
    &TCaDisposeBoardInGirderCommand::StaticClassInfo(),
    &TCaDisposeSubBoardInRoundCommand::StaticClassInfo(),
    &TCaDisposeSubBoardInRectangleCommand::StaticClassInfo(),
    // Cushions under foundations.
    &TCaDisposeCushionByBaseCommand::StaticClassInfo(),
    // Pitched roofs over slabs.
    &TCaBatchDefSlopeBoardBySlopeCommand::StaticClassInfo(),
    // Walls on a circle, ring girders and copings on walls.
    &TCaDisposeWallInRoundCommand::StaticClassInfo(),
    &TCaDisposeRingGirderByWallCommand::StaticClassInfo(),
    &TCaDisposeTopPressureByWallCommand::StaticClassInfo(),
    // Polygon editor: outline, insertion point, vertices and background.
    &TCaCustomDrawLineCommand::StaticClassInfo(),
    &TCaCustomClearPolygonCommand::StaticClassInfo(),
    &TCaCustomSetBasePointCommand::StaticClassInfo(),
    &TCaCustomInsertPointCommand::StaticClassInfo(),
    &TCaBackGroundMoveCommand::StaticClassInfo(),
    // Automatic ring beams and copings under openings.
    &TCaAdaptiveLayoutRingBeamCommand::StaticClassInfo(),
    &TCaCopingDispositionCommand::StaticClassInfo(),
    // Girder editing: merge, break, span offset, support move, single-side alignment, same-name labels.
    &TCaMergeGirdersCommand::StaticClassInfo(),
    &TCaBreakGirderCommand::StaticClassInfo(),
    &TCaBreakCommand::StaticClassInfo(),
    &TCaSpanOffSetCommand::StaticClassInfo(),
    &TCaMoveGirderUpHoldSeatCommand::StaticClassInfo(),
    &TCaAlignBySingleSideCommand::StaticClassInfo(),
    &TCaApplyInfoBySameNameGirderCommand::StaticClassInfo(),
    // Girder labels, girders along walls, rectangles and openings, slab support steel.
    &TCaDisposeGirderByWallCommand::StaticClassInfo(),
    &TCaDisposeGirderByWinDoorCommand::StaticClassInfo(),
    &TCaDisposeGirderInRectangleCommand::StaticClassInfo(),
    &TCaGirderLabelInputCommand::StaticClassInfo(),
    // Pillar conversion and adaptive pillars, three-point slopes, cushion out-steps, background crop.
    &TCaCovertPillarDisposeBaseCommand::StaticClassInfo(),
    &TCaCovertPillarDisposeByAutoAdapterCommand::StaticClassInfo(),
    &TCaByThreePointsCommand::StaticClassInfo(),
    &TCaCushionEntireOutStepCommand::StaticClassInfo(),
    &TCaCushionSideOutStepCommand::StaticClassInfo(),
    &TCaCropCustomBackgroundImageCommand::StaticClassInfo(),
    // Axis-net editor: line edits, moves, selection and placement of the axis system.
    &TCaAxisLineEditCommand::StaticClassInfo(),
    &TCaDragAxisNetsCommand::StaticClassInfo(),
    &TCaDragAxisNetCommand::StaticClassInfo(),
    &TCaMutiSelectAxisNetCommand::StaticClassInfo(),
    &TCaMoveAxisNetCommand::StaticClassInfo(),
    &TCaChangeAxisNetDisposePointCommand::StaticClassInfo(),
    &TCaDragAxisNetDisposePointCommand::StaticClassInfo(),
    &TCaAxisNetDisposeCommand::StaticClassInfo()};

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
