#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
// Irregular pillars recognised from a drawing's matched outlines.
#include "BusiModel/Commands/PillarConversion/unCaAbnormityPillarDistinguishByPointCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishPillarByAutoCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTByAutoCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTByPointCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTByRectCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishDLJCByAutoCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishDLJCByRectCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaPickupPillarLinesCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishPillarByNameCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishPillarByRectCommand.h"

#include "BusiModel/Commands/CadRecognition/kvldCadToolCommandClasses.h"
#include "BusiModel/Commands/CadTables/kvldCadTableCommandClasses.h"

#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByAllWallCenterLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByGirdersCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByGridAxisLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByWallAxisLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByWallCenterLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByWallOutLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposeCornerSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposeHSByLineCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposeHSByRectCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposeOffsetSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposeScaleSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposePointSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposeSideSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposeModifyLongSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaModifyHoopSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposeAlignSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaAlignSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposeHSByThreeCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaEditHoopSteelBendCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaHoopSteelEndFlexCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaDisposeExtendAreaCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaModifyExtendAreaCommand.h"
#include "BusiModel/Commands/SteelFigures/unCaEditSteelShapeCommand.h"
#include "BusiModel/Commands/ShapeEdit/unCaCopyContinuouslyCommand.h"
#include "BusiModel/Commands/Girders/unCaDeleteHangSteelShapeCommand.h"
#include "BusiModel/Commands/Placement/unCaDisposeArcLineAreaCommand.h"
#include "BusiModel/Commands/AxisNet/unCaDragAxisNetListCommand.h"
#include "BusiModel/Commands/Girders/unCaGirderHangSteelDisposeCommand.h"
#include "BusiModel/Commands/Slabs/unCaLineCutBoardCommand.h"
#include "BusiModel/Commands/ShapeEdit/unCaMoveShapesCommand.h"
#include "BusiModel/Commands/PlanView/unCaWorkspaceCommand.h"
// Placement by box picking.
#include "BusiModel/Commands/Placement/unCaDisposeIndependInPoleCommand.h"
#include "BusiModel/Commands/Placement/unCaDisposePoleInGirdersCommand.h"
#include "BusiModel/Commands/Placement/unCaSelectAxisNetLineCommand.h"
#include "BusiModel/Commands/Placement/unCaSelectAxisNetPointCommand.h"
// Sloped slabs.
#include "BusiModel/Commands/SlopedSlabs/unCaBatchDefSlopeBoardByBGCommand.h"
#include "BusiModel/Commands/SlopedSlabs/unCaByUpliftPointCommand.h"
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardByQuotietyCommand.h"
// Axis-net editor commands.
#include "BusiModel/Commands/AxisNet/unCaNewAssistantAxisNetCommand.h"
#include "BusiModel/Commands/AxisNet/unCaNewAxisNetCommand.h"
#include "BusiModel/Commands/AxisNet/unCaNewTempAxisNetCommand.h"
#include "BusiModel/Commands/AxisNet/unCaAssistantAxisEditCommands.h"
#include "BusiModel/Commands/AxisNet/unCaAxisLineExtendCommand.h"
#include "BusiModel/Commands/AxisNet/unCaPruneAxisLineCommand.h"
// Automatic generation on walls.
#include "BusiModel/Commands/Generation/unCaAutoGenConstructPillarCommand.h"
#include "BusiModel/Commands/Generation/unCaLintelDispositionCommand.h"
// Editing commands: offset, mirror copy, vertex drag, slab steel area drag, girder supports.
#include "BusiModel/Commands/Girders/unCaDelGirderUpHoldSeatCommand.h"
#include "BusiModel/Commands/ShapeEdit/unCaDragShapeLineCommand.h"
#include "BusiModel/Commands/ShapeEdit/unCaDragShapePointCommand.h"
#include "BusiModel/Commands/ShapeEdit/unCaFlipCopyCommand.h"
#include "BusiModel/Commands/ShapeEdit/unCaOffsetDistanceCommand.h"
// Girder supports added by hand.
#include "BusiModel/Commands/Girders/unCaAddGridUpHoldSeatCommand.h"
// Slabs by rectangle, circle and closed wall or girder loops, and slab openings.
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInRectangleCommand.h"
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInRoundCommand.h"
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInWallSubCommand.h"
#include "BusiModel/Commands/Slabs/unDisposeBoardInGirderCommand.h"
#include "BusiModel/Commands/Slabs/unCaDisposeSubBoardInRectangleCommand.h"
#include "BusiModel/Commands/Slabs/unCaDisposeSubBoardInRoundCommand.h"
// Cushions under foundations.
#include "BusiModel/Commands/Placement/unCaDisposeCushionByBaseCommand.h"
// Pitched roofs over slabs.
#include "BusiModel/Commands/SlopedSlabs/unCaBatchDefSlopeBoardBySlopeCommand.h"
// Walls on a circle, ring girders and copings on walls.
#include "BusiModel/Commands/Generation/unCaDisposeRingGirderByWallCommand.h"
#include "BusiModel/Commands/Generation/unCaDisposeTopPressureByWallCommand.h"
#include "BusiModel/Commands/Placement/unCaDisposeWallInRoundCommand.h"
// Polygon editor.
#include "BusiModel/Commands/ShapeEditor/unCaCustomDrawLineCommand.h"
#include "BusiModel/Commands/ShapeEditor/unCaCustomShapeCommands.h"
// Automatic ring beams and copings under openings.
#include "BusiModel/Commands/Generation/unCaAdaptiveLayoutRingBeamCommand.h"
#include "BusiModel/Commands/Generation/unCaCopingDispositionCommand.h"
#include "BusiModel/Commands/Girders/unCaAlignBySingleSideCommand.h"
#include "BusiModel/Commands/Girders/unCaApplyInfoBySameNameGirderCommand.h"
#include "BusiModel/Commands/Girders/unCaMergeGirdersCommand.h"
#include "BusiModel/Commands/Framework/unCaBreakCommand.h"
#include "BusiModel/Commands/Girders/unCaBreakGirderCommand.h"
#include "BusiModel/Commands/Girders/unCaSpanOffSetCommand.h"
#include "BusiModel/Commands/Girders/unCaMoveGirderUpHoldSeatCommand.h"
// Girder labels, girders along walls, rectangles and openings, slab support steel.
#include "BusiModel/Commands/Girders/unCaDisposeGirderByWallCommand.h"
#include "BusiModel/Commands/Girders/unCaDisposeGirderByWinDoorCommand.h"
#include "BusiModel/Commands/Girders/unCaDisposeGirderInRectangleCommand.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputCommand.h"
// Pillar conversion and adaptive pillars, three-point slopes, cushion out-steps, background crop.
#include "BusiModel/Commands/SlopedSlabs/unCaByThreePointsCommand.h"
// Slab main bars on one slab, over a stressed-steel region and over several slabs.
#include "BusiModel/Commands/SlabSteel/unCaBoardCompBearingDistinguishCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaBoardSupporSteelDistinguishCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaChangeLeftRightLableCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeBoardBearingSteelByAutoCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByBoardCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByGirderCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelByMultiBoardCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySameNameBoardCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardSteelCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelByUserCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeBaseCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeByAutoAdapterCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeByWallCommand.h"
#include "BusiModel/Commands/ShapeEditor/unCaCropCustomBackgroundImageCommand.h"
#include "BusiModel/Commands/Placement/unCaCushionOutStepCommand.h"
// Axis-net editor: line edits, moves, selection and placement of the axis system.
#include "BusiModel/Commands/AxisNet/unCaAxisLineEditCommand.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetDisposeCommand.h"
#include "BusiModel/Commands/AxisNet/unCaChangeAxisNetDisposePointCommand.h"
#include "BusiModel/Commands/AxisNet/unCaDragAxisNetsCommand.h"
#include "BusiModel/Commands/AxisNet/unCaMoveAxisNetCommand.h"
#include "BusiModel/Commands/AxisNet/unCaMutiSelectAxisNetCommand.h"
// Recognition of walls on the CAD drawing.
#include "BusiModel/Commands/CadRecognition/unCaWallDistinguishCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaAxisNetDistinguishCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaWinDoorDistinguishCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaWorkspaceDistinguishCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaGirderDistinguishCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaAbnormityPillarSampleDistinguishCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaPillarSampleDistinguishCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommand.h"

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
    // Polygon editor: outline, insertion point, vertices, dimension and background.
    &TCaCustomDrawLineCommand::StaticClassInfo(),
    &TCaCustomClearPolygonCommand::StaticClassInfo(),
    &TCaCustomSetBasePointCommand::StaticClassInfo(),
    &TCaCustomInsertPointCommand::StaticClassInfo(),
    &TCaCustomDrawDimensionCommand::StaticClassInfo(),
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
    &TCaDisposeSupportSteelBySingleBoardCommand::StaticClassInfo(),
    &TCaDisposeSupportSteelBySingleBoardSteelCommand::StaticClassInfo(),
    &TCaDisposeSupportSteelByMultiBoardCommand::StaticClassInfo(),
    &TCaDisposeSupportSteelByUserCommand::StaticClassInfo(),
    &TCaDisposeSupportSteelBySameNameBoardCommand::StaticClassInfo(),
    &TCaDisposeByLineCommand::StaticClassInfo(),
    &TCaDisposeByBoardCommand::StaticClassInfo(),
    &TCaDisposeByGirderCommand::StaticClassInfo(),
    &TCaChangeLeftRightLableCommand::StaticClassInfo(),
    &TCaDisposeBoardBearingSteelByAutoCommand::StaticClassInfo(),
    &TCaBoardCompBearingDistinguishCommand::StaticClassInfo(),
    &TCaBoardSupporSteelDistinguishCommand::StaticClassInfo(),
    // Pillar conversion and adaptive pillars, three-point slopes, cushion out-steps, background crop.
    &TCaCovertPillarDisposeBaseCommand::StaticClassInfo(),
    &TCaCovertPillarDisposeByAutoAdapterCommand::StaticClassInfo(),
    &TCaCovertPillarDisposeByWallCommand::StaticClassInfo(),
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
    &TCaAxisNetDisposeCommand::StaticClassInfo(),
    // Recognition of walls on the CAD drawing.
    &TCaWallDistinguishCommand::StaticClassInfo(),
    // Recognition of axis nets on the CAD drawing.
    &TCaAxisNetDistinguishCommand::StaticClassInfo(),
    // Recognition of doors and windows by their labels on the CAD drawing.
    &TCaWinDoorDistinguishCommand::StaticClassInfo(),
    // Recognition of beams on the CAD drawing.
    &TCaGirderDistinguishCommand::StaticClassInfo(),
    // Irregular pillars recognised from a drawing's matched outlines.
    &TCaDistinguishPillarByNameCommand::StaticClassInfo(),
    &TCaAbnormityPillarDistinguishByPointCommand::StaticClassInfo(),
    &TCaDistinguishPillarByRectCommand::StaticClassInfo(),
    &TCaDistinguishPillarByAutoCommand::StaticClassInfo(),
    &TCaDistinguishZCTByAutoCommand::StaticClassInfo(),
    &TCaDistinguishZCTByPointCommand::StaticClassInfo(),
    &TCaDistinguishZCTByRectCommand::StaticClassInfo(),
    &TCaDistinguishDLJCByAutoCommand::StaticClassInfo(),
    &TCaDistinguishDLJCByRectCommand::StaticClassInfo(),
    // The extraction of irregular pillars' edges and labels.
    &TCaPickupPillarLinesCommand::StaticClassInfo(),
    &TCaPickupPillarTextCommand::StaticClassInfo(),
    // Section steel.
    &TCaDisposeCornerSteelCommand::StaticClassInfo(),
    &TCaDisposeSideSteelCommand::StaticClassInfo(),
    &TCaDisposePointSteelCommand::StaticClassInfo(),
    &TCaDisposeHSByRectCommand::StaticClassInfo(),
    &TCaDisposeHSByLineCommand::StaticClassInfo(),
    &TCaDisposeOffsetSteelCommand::StaticClassInfo(),
    &TCaDisposeScaleSteelCommand::StaticClassInfo(),
    &TCaDisposeModifyLongSteelCommand::StaticClassInfo(),
    &TCaModifyHoopSteelCommand::StaticClassInfo(),
    &TCaDisposeAlignSteelCommand::StaticClassInfo(),
    &TCaAlignSteelCommand::StaticClassInfo(),
    &TCaDisposeHSByThreeCommand::StaticClassInfo(),
    &TCaEditHoopSteelBendCommand::StaticClassInfo(),
    &TCaHoopSteelEndFlexCommand::StaticClassInfo(),
    &TCaDisposeExtendAreaCommand::StaticClassInfo(),
    &TCaModifyExtendAreaCommand::StaticClassInfo(),
    // Workspaces recognised from the drawing frames of a CAD drawing.
    &TCaWorkspaceDistinguishCommand::StaticClassInfo(),
    // Recognition of rectangular column details on the CAD drawing.
    &TCaPillarSampleDistinguishCommand::StaticClassInfo(),
    // Recognition of irregular pillar details on the CAD drawing.
    &TCaAbnormityPillarSampleDistinguishCommand::StaticClassInfo(),
    // Recognition of rectangular pillars on the CAD drawing.
    &TCaPillarDistinguishCommand::StaticClassInfo()};

// Starts of the commands module not yet ended: the first start enters the
// classes, the last end takes them out, so a nested start and its end leave
// them registered.
int& ModuleStarts()
{
    static int starts = 0;
    return starts;
}

} // namespace

void RegisterCommandClasses()
{
    if (ModuleStarts()++ > 0)
        return;
    for (const kvld::TClassInfo* info : kCommandClasses)
        GetCommandFactory().RegisterClass(*info);
    kvld::RegisterSteelFigureCommandClasses();
    kvld::RegisterCadToolCommandClasses();
    kvld::RegisterCadTableCommandClasses();
}

void UnregisterCommandClasses()
{
    if (ModuleStarts() == 0 || --ModuleStarts() > 0)
        return;
    for (const kvld::TClassInfo* info : kCommandClasses)
        GetCommandFactory().UnregisterClass(*info);
    kvld::UnregisterSteelFigureCommandClasses();
    kvld::UnregisterCadToolCommandClasses();
    kvld::UnregisterCadTableCommandClasses();
}
