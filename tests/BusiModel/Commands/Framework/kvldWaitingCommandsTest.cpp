// Every command class that the drawing board, the main window's placement
// actions and the dispose-command manager start by name is either a
// registered command or waits for its feature, never a name nothing answers.
#include "BusiModel/Commands/Framework/kvldWaitingCommands.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

// The class names in the start rows of the manager and the board, the
// placement ways of the main window and the definitions' own placement.
constexpr std::string_view kStartedNames[] = {
    // The manager's starts.
    "TCaCADEntityExtendCommand", "TCaDisplayAllLayeCommand", "TCaDisplaySelectedLayeCommand",
    "TCaHideAllLayeCommand", "TCaHideSelectedEntityCommand", "TCaHideSelectedLayeCommand",
    "TCaCADTextTransCommand", "TCaBoardCompBearingDistinguishCommand", "TCaBoardSupporSteelDistinguishCommand",
    "TCaByThreePointsCommand", "TCaByUpliftPointCommand", "TCaSlopeBoardByQuotietyCommand",
    "TCaBatchDefSlopeBoardByBGCommand", "TCaBatchDefSlopeBoardBySlopeCommand", "TCaFlipCopyCommand",
    "TCaCopyCADEntityCommand", "TCaModifyCADEntityLayerCommand", "TCaMoveCADEntityCommand",
    "TCaMoveShapesCommand", "TCaDragShapeLineCommand", "TCaDragShapePointCommand", "TCaLineCutBoardCommand",
    "TCaAddCADLineCommand", "TCaAlignBySingleSideCommand", "TCaCADEntityDeleteCommand",
    "TCaDeleteHangSteelShapeCommand", "TCaBreakGirderCommand", "TCaGirderLabelInputCommand",
    "TCaLintelDispositionCommand", "TCaDisposeByBoardCommand", "TCaDisposeByGirderCommand",
    "TCaDisposeByLineCommand", "TCaGirderHangSteelDisposeCommand", "TCaMergeGirdersCommand",
    "TCaCADAGirderSheetDistinguishCommand", "TCaAxisNetDistinguishCommand", "TCaPillarDistinguishCommand",
    "TCaAbnormityPillarSampleDistinguishCommand", "TCaCADPillarSheetDistinguishCommand",
    "TCaGirderDistinguishCommand", "TCaCADLGirderSheetDistinguishCommand", "TCaDistinguishPillarByNameCommand",
    "TCaAbnormityPillarDistinguishByPointCommand", "TCaDistinguishPillarByRectCommand",
    "TCaCADDLJCSheetDistinguishCommand", "TCaChangeLeftRightLableCommand",
    "TCaChangeSpanBoardSteelLeftRightLableCommand", "TCaWinDoorDistinguishCommand", "TCaWallDistinguishCommand",
    "TCaCADWallSheetDistinguishCommand", "TCaCADEntityPruneCommand", "TCaDragAxisNetListCommand",
    "TCaDistinguishPillarByAutoCommand",
    // The board's own rows and starts.
    "TCaSpanOffSetCommand", "TCaAddGridUpHoldSeatCommand", "TCaDelGirderUpHoldSeatCommand",
    "TCaMoveGirderUpHoldSeatCommand", "TCaCopyContinuouslyCommand", "TCaDisposeSubBoardInRectangleCommand",
    "TCaDisposeSubBoardInRoundCommand", "TCaAxisNetDisposeCommand", "TCaMoveAxisNetCommand",
    "TCaWinDoorSheetDistinguishCommand", "TCaPillarSampleDistinguishCommand", "TCaWorkspaceDistinguishCommand",
    "TCaPickCADWordCommand", "TCaWorkspaceCommand", "TCaOffsetDistanceCommand",
    // The main window's placement ways.
    "TCaSelectAxisNetPointCommand", "TCaDisposePoleInGirdersCommand", "TCaDisposePoleInWallsCommand",
    "TCaDisposeWallInRoundCommand", "TCaSelectAxisNetLineCommand", "TCaDisposeArcLineAreaCommand",
    "TCaDisposeBoardInRoundCommand", "TCaDisposeBoardInRectangleCommand", "TCaAutoGenBoardCommand",
    "TCaAutoGenBoardByWallOutLineCommand", "TCaAutoGenBoardByWallCenterLineCommand",
    "TCaAutoGenBoardByWallAxisLineCommand", "TCaAutoGenBoardByGridAxisLineCommand",
    "TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand", "TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand",
    "TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand", "TCaAutoGenBoardByAllWallCenterLineCommand",
    "TCaAutoGenBoardByMultiSelectGirdersCommand", "TCaAutoGenBoardByAllGridCenterLineCommand",
    "TCaDisposeSupportSteelBySingleBoardCommand", "TCaDisposeSupportSteelByMultiBoardCommand",
    "TCaDisposeSupportSteelByUserCommand", "TCaDisposeSupportSteelBySingleBoardSteelCommand",
    "TCaDisposeSupportSteelBySameNameBoardCommand", "TCaDisposeBoardBearingSteelByAutoCommand",
    "TCaDisposeGirderByWallCommand", "TCaDisposeGirderByWinDoorCommand", "TCaDisposeGirderInRectangleCommand",
    "TCaCovertPillarDisposeByWallCommand", "TCaCovertPillarDisposeByAutoAdapterCommand",
    "TCaDisposeTopPressureByWallCommand", "TCaAdaptiveLayoutRingBeamCommand", "TCaAutoGenConstructPillarCommand",
    "TCaCopingDispositionCommand", "TCaApplyInfoBySameNameGirderCommand", "TCaDisposeBoardInWallSubCommand",
    "TCaDisposeBoardInGirderCommand",
};

class WaitingCommands : public ::testing::Test {
protected:
    WaitingCommands() { RegisterCommandClasses(); }
    ~WaitingCommands() override { UnregisterCommandClasses(); }
};

TEST_F(WaitingCommands, EveryStartedClassIsRegisteredOrWaitsForItsFeature)
{
    for (std::string_view name : kStartedNames) {
        const bool registered = GetCommandFactory().IndexOf(name) >= 0;
        const kvld::TWaitingCommand* waiting = kvld::FindWaitingCommand(name);
        EXPECT_TRUE(registered != (waiting != nullptr)) << name << (registered ? " is registered and still waits"
                                                                               : " is neither registered nor waiting");
    }
}

TEST_F(WaitingCommands, TheTableNamesEachClassOnceWithAFeatureAndNoRegisteredOne)
{
    std::set<std::string_view> seen;
    for (const kvld::TWaitingCommand& row : kvld::WaitingCommands()) {
        EXPECT_TRUE(seen.insert(row.ClassName).second) << row.ClassName;
        EXPECT_FALSE(row.Feature.empty()) << row.ClassName;
        EXPECT_LT(GetCommandFactory().IndexOf(row.ClassName), 0) << row.ClassName << " is registered";
    }
    EXPECT_EQ(kvld::NotAvailableText("CAD识别"), "CAD识别尚未提供");
    EXPECT_EQ(kvld::NotAvailableText(), "此功能尚未提供");
}

} // namespace
