// Every placement and editing command and every snap marker the workbench
// creates by name is known to its registry after start-up: commands in any
// letter case, markers in exact case.
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Render/unCaBaseSnapDrawing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

const char* const kCommands[] = {
    "TCaDisposeWallInRoundCommand", "TCaDisposePoleInGirdersCommand", "TCaDisposePoleInWallsCommand",
    "TCaDisposeIndependInPoleCommand", "TCaSelectAxisNetPointCommand", "TCaSelectAxisNetLineCommand",
    "TCaDisposeRingGirderByWallCommand", "TCaDisposeTopPressureByWallCommand", "TCaDisposeCushionByBaseCommand",
    "TCaDisposeBoardInRectangleCommand", "TCaDisposeBoardInRoundCommand", "TCaDisposeBoardInWallCommand",
    "TCaDisposeBoardInWallSubCommand", "TCaDisposeSubBoardInRoundCommand",
    "TCaDisposeSubBoardInRectangleCommand", "TCaAutoGenBoardByWallOutLineCommand",
    "TCaAutoGenBoardByWallCenterLineCommand", "TCaAutoGenBoardByWallAxisLineCommand",
    "TCaAutoGenBoardByGridAxisLineCommand", "TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand",
    "TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand",
    "TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand", "TCaAutoGenBoardByAllWallCenterLineCommand",
    "TCaDelGirderUpHoldSeatCommand", "TCaAddGridUpHoldSeatCommand", "TCaByUpliftPointCommand",
    "TCaNewAssistantAxisNetCommand", "TCaAxisLineEditCommand", "TCaDelAssistantAxisNetCommand",
    "TCaEditAssistantAxisNetCommand", "TCaNewTempAxisNetCommand", "TCaDragAxisNetsCommand",
    "TCaDragAxisNetCommand", "TCaNewOrthoAxisNetCommand", "TCaDragAxisNetDisposePointCommand",
    "TCaChangeAxisNetDisposePointCommand", "TCaMutiSelectAxisNetCommand", "TCaNewArcAxisNetCommand",
    "TCaNewHeteroAxisNetCommand", "TCaAxisLineExtendCommand", "TCaLintelDispositionCommand",
    "TCaAutoGenConstructPillarCommand", "TCaPruneAxisLineCommand", "TCaMoveAxisNetCommand",
    "TCaAxisNetDisposeCommand", "TCaOffsetDistanceCommand", "TCaDragShapePointCommand", "TCaFlipCopyCommand",
    "TCaSlopeBoardByQuotietyCommand", "TCaDragShapeLineCommand", "TCaBatchDefSlopeBoardByBGCommand",
    "TCaBatchDefSlopeBoardBySlopeCommand", "TCaBreakCommand", "TCaGirderLabelInputCommand",
    "TCaMergeGirdersCommand", "TCaBreakGirderCommand", "TCaSpanOffSetCommand", "TCaMoveGirderUpHoldSeatCommand",
    "TCaAlignBySingleSideCommand", "TCaApplyInfoBySameNameGirderCommand", "TCaByThreePointsCommand",
    "TCaCovertPillarDisposeBaseCommand", "TCaCushionEntireOutStepCommand", "TCaCushionSideOutStepCommand",
    "TCaCropCustomBackgroundImageCommand", "TCaDisposeSupportSteelBySingleBoardCommand",
    "TCaDisposeSupportSteelBySingleBoardSteelCommand", "TCaDisposeSupportSteelByMultiBoardCommand",
    "TCaDisposeGirderByWallCommand",
    "TCaDisposeGirderInRectangleCommand", "TCaDisposeGirderByWinDoorCommand",
    "TCaCovertPillarDisposeByAutoAdapterCommand", "TCaAdaptiveLayoutRingBeamCommand",
    "TCaCopingDispositionCommand",
};

const char* const kMarkers[] = {
    "TCaSnapDrawingRect", "TCaSnapDrawingfiller", "TCaSnapDrawingfork", "TCaSnapDrawingRound",
    "TCaSnapDrawingRectfork", "TCaSnapDrawingtrigon", "TCaSnapDrawingCad", "TCaSnapDrawingfork_Comp",
    "TCaSnapDrawingfork_CompNet", "TCaSnapDrawingRectfork_Insert", "TCaSnapDrawingRect_Assistant",
};

std::string Cased(std::string Name, int (*Change)(int))
{
    for (char& c : Name)
        c = static_cast<char>(Change(static_cast<unsigned char>(c)));
    return Name;
}

} // namespace

namespace {

// Registers the command classes for the test and ends that start again.
struct TCommandClassesScope {
    TCommandClassesScope() { RegisterCommandClasses(); }
    ~TCommandClassesScope() { UnregisterCommandClasses(); }
    TCommandClassesScope(const TCommandClassesScope&) = delete;
    TCommandClassesScope& operator=(const TCommandClassesScope&) = delete;
};

} // namespace

TEST(PlacementRegistrations, EveryCommandIsMadeByItsNameInAnyCase)
{
    const TCommandClassesScope registered;
    const TCaCommandFactory& factory = GetCommandFactory();
    for (const std::string name : kCommands) {
        SCOPED_TRACE(name);
        ASSERT_NE(factory.FindClass(name), nullptr);
        for (const std::string& typed : {name, Cased(name, ::tolower), Cased(name, ::toupper)}) {
            const auto command = factory.CreateCommand(typed);
            ASSERT_NE(command, nullptr) << typed;
            EXPECT_EQ(command->ClassName(), name);
        }
    }
}

TEST(PlacementRegistrations, EverySnapMarkerIsMadeByItsExactName)
{
    const TCaSnapDrawFactory& factory = GetSnapDrawFactory();
    for (const std::string name : kMarkers) {
        SCOPED_TRACE(name);
        EXPECT_NE(factory.CreateByName(name), nullptr);
        EXPECT_EQ(factory.CreateByName(Cased(name, ::toupper)), nullptr);
    }
}

TEST(PlacementRegistrations, ANestedStartAndItsEndLeaveTheClassesRegistered)
{
    const TCaCommandFactory& factory = GetCommandFactory();
    const bool before = factory.FindClass("TCaByThreePointsCommand") != nullptr;
    RegisterCommandClasses();
    RegisterCommandClasses();
    UnregisterCommandClasses();
    EXPECT_NE(factory.FindClass("TCaByThreePointsCommand"), nullptr);
    const int count = factory.GetCount();
    // A second start enters nothing twice.
    RegisterCommandClasses();
    EXPECT_EQ(factory.GetCount(), count);
    UnregisterCommandClasses();
    UnregisterCommandClasses();
    EXPECT_EQ(factory.FindClass("TCaByThreePointsCommand") != nullptr, before);
}
