/*
 * Runs the board's actions by name. ExecuteAction looks a name up in the table of command starts,
 * then in a table of the board's own operations, then among the handlers registered through
 * SetActionHandler, and the first match wins. Commands are started through FManager, while
 * FMediator supplies the draw mode and the running command that stopping and text picking depend
 * on. The recognition operations first end the current drawing, then check the sheet, and after
 * that open a panel or start a command.
 */
#include "Forms/DrawingBoard/kvldImageBoardActions.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/CadRecognition/unCaPickCADWordCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaPillarSampleDistinguishCommand.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"

#include <algorithm>
#include <array>

namespace kvld {

namespace {

using TManager = TCaDisposeCommandManager;
using TRow = TManager::TStartRow;
using TProfile = TManager::TProfile;
// These flags are combined with | into a row's Checks, so S | V asks for two checks and 0 asks for
// none of them.
constexpr std::uint8_t S = TManager::kNeedSheet;
constexpr std::uint8_t V = TManager::kNeedDrawing;
constexpr std::uint8_t A = TManager::kNeedAutoSnap;

// An action that starts a command: through the manager's own start
// operation for its class, or else by the class name with the checks and
// event profile the start of that class asks for.
struct TCommandAction {
    // Compared character for character, so a spelling such as actDisplaySelectedLaye must be the
    // same in each table that lists the action.
    std::string_view Name;
    // When this is null, ExecuteAction passes Row to the manager instead; when it is set, Row is
    // not read.
    bool (TManager::*Start)() = nullptr;
    TRow Row{};
    // The board ends its drawing first.
    bool EndsDrawingFirst = false;
    // The sheet's axis-net list and all its axis nets are selected first.
    bool SelectsAxisNets = false;
};

constexpr TCommandAction By(std::string_view Name, bool (TManager::*Start)(), bool EndsFirst = false)
{
    return {Name, Start, {}, EndsFirst, false};
}
constexpr TCommandAction ByName(std::string_view Name, TRow Row, bool EndsFirst = false, bool SelectsAxisNets = false)
{
    return {Name, nullptr, Row, EndsFirst, SelectsAxisNets};
}
// The initializer takes ModeZero before Profile, the reverse of the parameter order, so keep the
// two apart when adding an argument.
constexpr TRow Row(std::string_view ClassName, std::uint8_t Checks, TProfile Profile, bool ModeZero = false)
{
    TRow row{ClassName, Checks, ModeZero, Profile};
    return row;
}
// Changes and returns its own copy of the row, which lets it wrap Row(...) inside the constexpr
// table.
constexpr TRow WithExtra(TRow Row, void (*Extra)(TManager&, TCaBaseCommand&))
{
    Row.Extra = Extra;
    return Row;
}
constexpr TRow WithDrawModeZero(TRow Row)
{
    Row.DrawModeZero = true;
    return Row;
}

// A name listed here hides an own action or a registered handler of the same name, because this
// table is searched first. In ByName entries a flag inside Row(...) is ModeZero, while the flags
// after it are EndsFirst and SelectsAxisNets: actAutoCADWinDoorSheet sets the first two,
// actLockAxisNetList the last.
constexpr TCommandAction kCommandActions[] = {
    ByName("actSpanOffSet", Row("TCaSpanOffSetCommand", S | V, TProfile::Transaction)),
    By("actBreakGirder", &TManager::StartBreakGirder),
    By("actMergeGirders", &TManager::StartMergeGirders),
    ByName("actAddUpHoldSeat", Row("TCaAddGridUpHoldSeatCommand", S | V, TProfile::Transaction)),
    ByName("actDelUpHoldSeat", Row("TCaDelGirderUpHoldSeatCommand", S | V, TProfile::Transaction)),
    ByName("actMoveUpHoldSeat", Row("TCaMoveGirderUpHoldSeatCommand", S | V, TProfile::Transaction)),
    By("actGirderLabelInput", &TManager::StartGirderLabelInput),
    By("actAutoDisposeHangSteel", &TManager::StartAutoDisposeHangSteel),
    By("actDelHangSteel", &TManager::StartDeleteHangSteel),
    By("actDisposeByLine", &TManager::StartDisposeByLine),
    By("actDisposeByGirder", &TManager::StartDisposeByGirder),
    By("actDisposeByBoard", &TManager::StartDisposeByBoard),
    By("actChangeLeftRightLable", &TManager::StartChangeLeftRightLabel, true),
    By("actMoveShapes", &TManager::StartMoveShapes),
    ByName("actCopyContinuously",
           WithExtra(Row("TCaCopyContinuouslyCommand", S | A | V, TProfile::Transaction),
                     &TManager::WireRotateAngleWindow)),
    By("actAlignBySingleSide", &TManager::StartAlignBySingleSide),
    By("actLineCutBoard", &TManager::StartLineCutBoard),
    ByName("actDisposeSubBroadInRectangle", Row("TCaDisposeSubBoardInRectangleCommand", V, TProfile::Dispose)),
    ByName("actDisposeSubBroadInRound", Row("TCaDisposeSubBoardInRoundCommand", V, TProfile::Dispose)),
    By("actByThreePoints", &TManager::StartByThreePoints),
    By("actByUpLiftPoint", &TManager::StartByUpliftPoint),
    By("actBySlopeQuoetity", &TManager::StartSlopeBoardByQuotiety),
    By("actByBGBatchDef", &TManager::StartBatchSlopeBoardByBG),
    By("actBySlopeBatchDef", &TManager::StartBatchSlopeBoardBySlope),
    ByName("actDisposeAxisNet", WithDrawModeZero(Row("TCaAxisNetDisposeCommand", V, TProfile::None))),
    ByName("actLockAxisNetList", Row("TCaDragAxisNetListCommand", 0, TProfile::None), false, true),
    ByName("actMoveAxisNetList", Row("TCaMoveAxisNetCommand", 0, TProfile::Transaction), false, true),
    By("actAutoAxisNetDistinguish", &TManager::StartAxisNetRecognition, true),
    By("actAutoCADGirder", &TManager::StartGirderRecognition, true),
    By("actWallDistinguish", &TManager::StartWallRecognition, true),
    By("actAutoDistingguishWinDoor", &TManager::StartWinDoorRecognition, true),
    ByName("actAutoCADWinDoorSheet", Row("TCaWinDoorSheetDistinguishCommand", V, TProfile::Transaction, true), true),
    By("actAutoCADWallSheet", &TManager::StartCADWallSheet, true),
    By("actAutoCADLGirderSheet", &TManager::StartCADLGirderSheet, true),
    By("actAutoCADAGirderSheet", &TManager::StartCADAGirderSheet, true),
    By("actAutoCADPillarSheet", &TManager::StartCADPillarSheet, true),
    By("actAutoCADDLJCSheet", &TManager::StartCADDLJCSheet, true),
    By("actDistinguishBoardSupSteel", &TManager::StartBoardSupportSteelRecognition, true),
    By("actDistinguishBoardBearing", &TManager::StartBoardBearingRecognition, true),
    By("actCADTextTrans", &TManager::StartCADTextTrans),
    By("actAddCadLine", &TManager::StartAddCADLine),
    By("actExtendCADLine", &TManager::StartCADEntityExtend),
    By("actPruneCADLine", &TManager::StartPruneCADEntity),
    By("actMoveCADEntity", &TManager::StartMoveCADEntity),
    By("actCopyCADEntity", &TManager::StartCopyCADEntity),
    By("actDeleteCADEntity", &TManager::StartDeleteCADEntity),
    By("actModifyEntityLayer", &TManager::StartModifyCADEntityLayer),
    By("actHideSelectedLayer", &TManager::StartHideSelectedLayers),
    By("actDisplaySelectedLaye", &TManager::StartDisplaySelectedLayers),
    By("actDisplayAllLayer", &TManager::StartDisplayAllLayers),
    By("actHideAllLayer", &TManager::StartHideAllLayers),
    By("actHideCADEntity", &TManager::StartHideCADEntity),
    // The main window's slab-steel button "交换左右标注"; no action binds it.
    By("actChangeSpanBoardSteelLeftRightLable", &TManager::StartChangeSpanBoardSteelLeftRightLabel, true),
};

// The actions whose commands hide or show CAD layers or entities: the text
// lookup follows them.
constexpr std::string_view kLayerHidingActions[] = {"actHideSelectedLayer", "actDisplaySelectedLaye",
                                                    "actDisplayAllLayer", "actHideAllLayer", "actHideCADEntity"};

// The mediator's draw modes of digitizing, in which no CAD text is picked.
constexpr std::array<std::uint8_t, 6> kDigitizingModes = {1, 8, 9, 10, 13, 22};
// Draw modes that "停止" ends through the mediator.
constexpr std::uint8_t kBatchCopyMode = 18;
constexpr std::uint8_t kNewRegionMode = 19;

// Returns a pointer into the table itself, so the table must outlive the result; both tables
// searched here have static storage. Of two rows with one name the first is found.
template <class TTable> const auto* FindByName(const TTable& Table, std::string_view Name)
{
    const auto found = std::find_if(std::begin(Table), std::end(Table), [&](const auto& Row) { return Row.Name == Name; });
    return found == std::end(Table) ? nullptr : &*found;
}

// The question form's answer; no form answers as closed without Yes.
std::optional<bool> AskPillarKind(const TImageBoard& Board, const std::string& Question)
{
    return Board.OnAskPillarKind ? Board.OnAskPillarKind(Question) : std::nullopt;
}

} // namespace

// True means that the name was recognised, not that a command started: the results of the start
// and of the own operations are dropped. For example, actPickCADWord gives true even when
// PickCADWord refuses. False lets the caller pass the name on.
bool TImageBoard::ExecuteAction(std::string_view Name)
{
    // Axes are recognised inside a work area: on a CAD sheet without one the
    // board says so and lets the user frame it at once.
    if (Name == "actAutoAxisNetDistinguish" && IsCadImage() && CurrentSheet() &&
        !CurrentSheet()->GetWorkspaceData().HasWorkspace) {
        // The recognition itself is not started on this path; once the region is framed, the
        // action has to be triggered again.
        FinishAndInvalidate();
        ShowInfo("请先划分工作区域，并在工作区域内识别轴网！");
        StartAddWorkRegion();
        return true;
    }
    if (const TCommandAction* action = FindByName(kCommandActions, Name)) {
        // Both preparations must come before the start. Done later, ending the draw mode or
        // selecting the axis nets would reach the mediator when the new command has already begun.
        if (action->EndsDrawingFirst)
            FinishAndInvalidate();
        if (action->SelectsAxisNets)
            FMediator->SelectAllAxisNets();
        // The smart pointer has no ->* operator, hence get(). The outer parentheses are needed
        // because the call would otherwise bind before ->*.
        if (action->Start)
            (FManager.get()->*action->Start)();
        else
            FManager->Start(action->Row);
        // This follows the start whatever its result, so the text lookup is brought up to date
        // even if the manager refused the command.
        if (std::find(std::begin(kLayerHidingActions), std::end(kLayerHidingActions), Name) !=
            std::end(kLayerHidingActions))
            AfterCADLayEvent();
        return true;
    }
    struct TOwnAction {
        std::string_view Name;
        void (*Run)(TImageBoard&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers, and being inside a
    // member function they have the class's own access rights. The foundation modes 2 and 1 go on
    // to the recognition panel, where RecognizePillars uses 0.
    static const TOwnAction kOwnActions[] = {
        {"actStop", [](TImageBoard& Board) { Board.StopDrawing(); }},
        {"actAutoPillComp", [](TImageBoard& Board) { Board.RecognizePillars(); }},
        {"actAutoCADDLJCComp", [](TImageBoard& Board) { Board.RecognizeFoundations(2); }},
        {"actAutoCADZCTComp", [](TImageBoard& Board) { Board.RecognizeFoundations(1); }},
        {"actPillarSampleDistinguish", [](TImageBoard& Board) { Board.RecognizePillarSamples(); }},
        {"actDistinguishWorkSpace", [](TImageBoard& Board) { Board.StartWorkRegionRecognition(); }},
        {"actPickCADWord", [](TImageBoard& Board) { Board.PickCADWord(); }},
        {"actShowPxHint", [](TImageBoard& Board) { Board.ToggleShowPxHint(); }},
        {"actResetLocation", [](TImageBoard& Board) { Board.ResetLocations(); }},
        // The board's clipboard and the drag-move.
        {"actCopy", [](TImageBoard& Board) { Board.CopySelectionToClipboard(0); }},
        {"actPaste", [](TImageBoard& Board) { Board.StartPaste(); }},
        {"actPatchCopy", [](TImageBoard& Board) { Board.StartPatchCopy(); }},
        {"actStopPaste", [](TImageBoard& Board) { Board.StopPaste(); }},
        {"actMove", [](TImageBoard& Board) { Board.ArmDragMove(); }},
        // These test what they would act on and do nothing further.
        {"actVerticalLength", [](TImageBoard&) {}},
        {"actBreak", [](TImageBoard&) {}},
        {"actSegmentEdit", [](TImageBoard&) {}},
        // Editing commands: offset, mirror copy.
        {"actDistance", [](TImageBoard& Board) { Board.StartOffsetDistance(); }},
        {"actFlipCopyObjects", [](TImageBoard& Board) { Board.StartFlipCopy(); }},
        // Batch component selection.
        {"actSelComponents", [](TImageBoard& Board) { Board.SelectComponentsInBatch(); }},
    };
    if (const TOwnAction* action = FindByName(kOwnActions, Name)) {
        action->Run(*this);
        return true;
    }
    // An empty std::function counts as no handler. Calling it would throw, so the name is reported
    // as not handled instead.
    const auto handler = FActionHandlers.find(Name);
    if (handler == FActionHandlers.end() || !handler->second)
        return false;
    handler->second();
    return true;
}

// Registering a name again replaces its handler, and an empty Handler switches it off. The key is
// an owned string, so the caller's view need not stay valid.
void TImageBoard::SetActionHandler(std::string_view Name, std::function<void()> Handler)
{
    FActionHandlers[std::string(Name)] = std::move(Handler);
}

// The mediator leaves its draw mode before the board finishes its drawing. The recognitions call
// this before their checks, so the drawing is ended even when a check then fails.
void TImageBoard::FinishAndInvalidate()
{
    FMediator->EndDrawMode(false);
    FinishDrawing(false);
}

// Works in three stages: finish the drawing if there is something to stop, leave the mode or end
// the command, then clear the leftovers and repaint. The last stage runs even if nothing was in
// progress.
void TImageBoard::StopDrawing()
{
    // Ending what is drawn ends the draw mode too: after "停止" (or Esc) a
    // click selects instead of placing another component.
    if (FMediator->CanStop())
        FinishDrawing(0, true);
    // The mode is read after FinishDrawing, so the choice rests on what that call left behind.
    // Mode 18 or 19 is left through its own mediator call; another mode, such as 13, goes to the
    // default branch, which ends a running command.
    switch (FMediator->GetDrawMode()) {
    case kBatchCopyMode:
        FMediator->LeavePatchCopyMode();
        break;
    case kNewRegionMode:
        FMediator->LeaveNewRegionMode();
        break;
    default:
        if (FMediator->GetCurrentCommand())
            FMediator->EndCurrentCommand();
        break;
    }
    FMediator->ClearSnapPoint();
    // Without this a draw mode set aside earlier would still be held after the stop.
    FPausedDrawMode.reset();
    RefreshView();
}

// Returns false if the sheet check fails, the question is closed without an answer or the manager
// refuses the command.
bool TImageBoard::RecognizePillars()
{
    FinishAndInvalidate();
    if (!CheckCadSheetFloorAxisNet())
        return false;
    // There are three outcomes: true opens the panel in mode 0, false starts the pillar command,
    // and no value gives up.
    const std::optional<bool> irregular = AskPillarKind(*this, "请选择识别柱的类型");
    if (!irregular)
        return false;
    // The panel branch yields true in every case, so a false result here comes from the manager.
    // The related forms are rearranged either way.
    const bool started = *irregular ? ShowRecognitionPanel(0) : FManager->StartPillarRecognition();
    FRelatedForms->ResetClosedFlags();
    FRelatedForms->Arrange();
    return started;
}

// Returns true even when no callback is set, so callers can use the result as "started".
bool TImageBoard::ShowRecognitionPanel(int Mode)
{
    if (OnShowRecognitionPanel)
        OnShowRecognitionPanel(Mode);
    return true;
}

// Follows the same path as RecognizePillars but asks no question; Mode goes to the panel
// unchanged.
bool TImageBoard::RecognizeFoundations(int Mode)
{
    FinishAndInvalidate();
    if (!CheckCadSheetFloorAxisNet())
        return false;
    ShowRecognitionPanel(Mode);
    FRelatedForms->ResetClosedFlags();
    FRelatedForms->Arrange();
    return true;
}

// Calls CheckCadSheetFloor, not the axis-net variant that the pillar and foundation recognitions
// use. An irregular sample goes to a start of its own and gets no OnRecognized callback here.
bool TImageBoard::RecognizePillarSamples()
{
    FinishAndInvalidate();
    if (!CheckCadSheetFloor())
        return false;
    const std::optional<bool> irregular = AskPillarKind(*this, "请选择识别柱大样的类型");
    if (!irregular)
        return false;
    if (*irregular)
        return FManager->StartAbnormityPillarSample();
    if (!FManager->Start(Row("TCaPillarSampleDistinguishCommand", V, TProfile::Transaction, true)))
        return false;
    // The command can be fetched only after a successful start, when it is the mediator's current
    // one. The callback is stored in the command it captures, so the pointer is good whenever the
    // command calls it. OnPillarSamplesRecognized is tested at that moment and may therefore be
    // set later.
    if (auto* command = dynamic_cast<TCaPillarSampleDistinguishCommand*>(FMediator->GetCurrentCommand()))
        command->OnRecognized = [this, command] {
            if (OnPillarSamplesRecognized)
                OnPillarSamplesRecognized(*command);
        };
    return true;
}

// Calling this during a recognition restarts it: a running command of this class, or of one
// derived from it, is ended first. That happens even if no image is loaded and the method then
// returns false.
bool TImageBoard::RecognizeWorkRegions()
{
    constexpr std::string_view kRecognition = "TCaWorkspaceDistinguishCommand";
    if (TCaBaseCommand* running = FMediator->GetCurrentCommand();
        running && running->ClassInfo().InheritsFrom(kRecognition))
        FMediator->EndCurrentCommand();
    if (!IsImageLoaded())
        return false;
    FinishAndInvalidate();
    // Taken from the cache as it is: no undo profile wraps the recognition.
    return FManager->Start(Row(kRecognition, 0, TProfile::None, true));
}

// Refuses while a command is running, off a CAD image, or in a digitizing mode: mode 8 is refused,
// mode 18 is not.
bool TImageBoard::PickCADWord(bool KeyMode)
{
    const std::uint8_t mode = FMediator->GetDrawMode();
    if (FMediator->GetCurrentCommand() || !IsCadImage() ||
        std::find(kDigitizingModes.begin(), kDigitizingModes.end(), mode) != kDigitizingModes.end())
        return false;
    // The pick mode has to be set before the start. It goes to the instance the command list
    // returns for the class name; if the cast gives null, the setting is skipped and the start is
    // still tried.
    if (auto* pick = dynamic_cast<TCaPickCADWordCommand*>(GetCommandList().GetCommand("TCaPickCADWordCommand")))
        pick->SetMode(KeyMode ? TCaPickCADWordCommand::kKeyMode : TCaPickCADWordCommand::kMenuMode);
    return FManager->Start(Row("TCaPickCADWordCommand", 0, TProfile::None));
}

// Returns the new value, so a hint that was off gives true. The setting is saved at once, before
// the repaint.
bool TImageBoard::ToggleShowPxHint()
{
    TCaDrawSetting& setting = FMediator->GetDrawSetting();
    setting.ShowPxHint = !setting.ShowPxHint;
    setting.SaveSettings();
    RefreshView();
    return setting.ShowPxHint;
}

} // namespace kvld
