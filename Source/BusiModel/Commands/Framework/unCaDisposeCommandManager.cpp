#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Commands/Framework/kvldWaitingCommands.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Framework/unCaRedoUndoHandleMessage.h"
// Walls on a circle: the radius asked before each execution; ring girders:
// the stored placement method forgotten when they finish.
#include "BusiModel/Commands/Generation/unCaDisposeRingGirderByWallCommand.h"
#include "BusiModel/Commands/Placement/unCaDisposeWallInRoundCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishDLJCByRectCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaAbnormityPillarDistinguishByPointCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaPickupPillarLinesCommand.h"
#include "BusiModel/Commands/ShapeEdit/unCaCopyContinuouslyCommand.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <type_traits>

KVLD_DEFINE_CLASS(TCaDisposeCommandManager, TObject, nullptr, {})

namespace {

using TManager = TCaDisposeCommandManager;
using TProfile = TManager::TProfile;
using TRow = TManager::TStartRow;

// Executions are recorded in the undo store's space 1.
constexpr std::uint32_t kCommandSpace = 1;

TCaUndoRedoManager& Store() { return TCaUndoRedoManager::GetInstance(); }

// The command is of the class or descends from it; the class need not exist
// in the program (its commands then never match).
bool IsA(const TCaBaseCommand& Command, std::string_view ClassName)
{
    return Command.ClassInfo().InheritsFrom(ClassName);
}

bool IsAnyOf(const TCaBaseCommand& Command, std::initializer_list<std::string_view> ClassNames)
{
    return std::any_of(ClassNames.begin(), ClassNames.end(),
                       [&Command](std::string_view Name) { return IsA(Command, Name); });
}

// The sub-class of the project's current component definition; empty without one.
std::string CurrentDefinitionSubClass()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaComponentSetList* definitions = project ? project->GetComponentSetList() : nullptr;
    TCaComponentSet* current = definitions ? definitions->GetCurrentComponentSet() : nullptr;
    return current ? current->GetCompSubClass() : std::string();
}

// Placements whose transactions carry the bare caption.
constexpr std::string_view kCaptionedBare[] = {"TCaAutoGenConstructPillarCommand", "TCaAdaptiveLayoutRingBeamCommand",
                                               "TCaLintelDispositionCommand", "TCaCopingDispositionCommand"};

bool IsRecognition(const TCaBaseCommand& Command)
{
    return IsAnyOf(Command, {"TCaDistinguishBaseCommand", "TCaDistinguishPillarByNameCommand",
                             "TCaAbnormityPillarDistinguishByPointCommand", "TCaDistinguishPillarByRectCommand"});
}

// A recognition adds definitions: they are put back into the library order.
void SortDefinitions()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    if (TCaComponentSetList* definitions = project ? project->GetComponentSetList() : nullptr)
        TCaComponentSetOrder::SortComponentSets(*definitions);
}

bool HasOpenTransaction() { return Store().GetOpenTransactionSerial(kCommandSpace) != 0; }

void EndPendingNonUndoable()
{
    if (Store().NonUndoable())
        Store().EndNonUndoable();
}

// An execution that changed nothing (a recognition that found nothing, a
// click that placed nothing) leaves no step in the history.
void CommitOpenTransaction()
{
    if (HasOpenTransaction())
        Store().CommitTransactionIfChanged(kCommandSpace);
}

// Whether an offset or a vertex drag of the current sheet component changes a
// beam's spans in a way the store cannot take back.
bool ChangesBeamSpans()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrintComponentList* components = project ? project->GetBluePrintComponentList() : nullptr;
    auto* component = components ? dynamic_cast<TCaBluePrintComponent*>(components->GetCurrentComponent()) : nullptr;
    if (!component)
        return false;
    if (component->GetCompCategory() != "梁" && component->GetCompSubClass() != "基础梁")
        return false;
    return component->GetIURE() || component->GetIfChangeChildParamShape();
}

// ---- the extras of the start rows ------------------------------------------

void RememberCommandName(TManager& Manager, TCaBaseCommand& Command) { Manager.SetCurCommandName(Command.ClassName()); }

void ShowAllLayersFirst(TManager& Manager, TCaBaseCommand& Command)
{
    Command.OnBeforeExecute = [&Manager](TCaBaseCommand* Sender) { Manager.FireShowAllLayers(Sender); };
}

void RollbackWhenFinished(TManager& Manager, TCaBaseCommand& Command)
{
    Command.OnAfterFinish = [&Manager](TCaBaseCommand* Sender) { Manager.RollbackOpenTransaction(Sender); };
}

void PlacementBrackets(TManager& Manager, TCaBaseCommand& Command)
{
    Command.OnBeforeExecute = [&Manager](TCaBaseCommand* Sender) { Manager.BeginDisposeTransaction(Sender); };
    Command.OnAfterExecute = [&Manager](TCaBaseCommand* Sender) { Manager.EndDisposeTransaction(Sender); };
}

// ---- the start rows: class, checks, interaction mode 0, profile ------------

constexpr std::uint8_t S = TManager::kNeedSheet;
constexpr std::uint8_t V = TManager::kNeedDrawing;
constexpr std::uint8_t A = TManager::kNeedAutoSnap;
constexpr std::uint8_t C = TManager::kNeedCad;
constexpr std::uint8_t L = TManager::kNeedSingleShape;

constexpr TRow Row(std::string_view ClassName, std::uint8_t Checks, bool ModeZero, TProfile Profile)
{
    return TRow{ClassName, Checks, ModeZero, Profile};
}

constexpr TRow WithExtra(TRow Row, void (*Extra)(TManager&, TCaBaseCommand&))
{
    Row.Extra = Extra;
    return Row;
}

constexpr TRow ExecutedAtOnce(TRow Row)
{
    Row.ExecuteAtOnce = true;
    return Row;
}

// Started without the view, in draw mode 0.
constexpr TRow Viewless(TRow Row)
{
    Row.HandView = false;
    Row.DrawModeZero = true;
    return Row;
}

constexpr TProfile T = TProfile::Transaction;
constexpr TProfile TKeepFinish = TProfile::TransactionKeepFinish;
constexpr TProfile VP = TProfile::View;

} // namespace

TCaDisposeCommandManager::TCaDisposeCommandManager(std::weak_ptr<IImageForm> View, TCaImageMediator* Mediator,
                                                   TCaImageProxy* Proxy)
    : FView(std::move(View)), FMediator(Mediator), FProxy(Proxy)
{
}

TCaDisposeCommandManager::~TCaDisposeCommandManager()
{
    FMediator = nullptr;
    FProxy = nullptr;
}

// ---- checks and the common start sequence -------------------------------------

bool TCaDisposeCommandManager::Passes(std::uint8_t Checks) const
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if ((Checks & kNeedSheet) && !sheet)
        return false;
    if (Checks & kNeedSingleShape) {
        TCaShapeList* shapes = sheet ? sheet->GetShapeList() : nullptr;
        int selected = 0;
        for (int i = 0; shapes && i < shapes->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaBaseItem*>(shapes->GetItem(i)); shape && shape->GetSelected())
                ++selected;
        if (selected > 1)
            return false;
    }
    if ((Checks & kNeedAutoSnap) && !(FMediator && FMediator->GetDrawSetting().AutoSnap.AnyEnabled())) {
        kvld::ShowInformation("请先开启自动捕捉吸附点功能！");
        return false;
    }
    if ((Checks & kNeedCad) && !(FProxy && dynamic_cast<TCaCadImage*>(FProxy->GetImage())))
        return false;
    if ((Checks & kNeedDrawing) && !(FProxy && FProxy->IsLoaded()))
        return false;
    return true;
}

void TCaDisposeCommandManager::HandMediatorAndProxy(TCaBaseCommand& Command) const
{
    if (auto* hosted = dynamic_cast<ICaImageCommand*>(&Command)) {
        hosted->SetMediator(FMediator);
        hosted->SetProxy(FProxy);
    }
}

void TCaDisposeCommandManager::WireProfile(TCaBaseCommand& Command, TProfile Profile)
{
    const auto handler = [this](void (TManager::*Handler)(TCaBaseCommand*)) {
        return [this, Handler](TCaBaseCommand* Sender) { (this->*Handler)(Sender); };
    };
    switch (Profile) {
    case TProfile::Transaction:
    case TProfile::TransactionKeepFinish:
    case TProfile::TransactionKeepEnd:
        Command.OnBeforeStart = nullptr;
        Command.OnAfterStart = nullptr;
        Command.OnBeforeExecute = handler(&TManager::BeginCommandTransaction);
        if (Profile != TProfile::TransactionKeepEnd)
            Command.OnAfterExecute = handler(&TManager::EndCommandTransaction);
        if (Profile != TProfile::TransactionKeepFinish)
            Command.OnFinished = handler(&TManager::CommandFinished);
        break;
    case TProfile::View:
        Command.OnBeforeStart = nullptr;
        Command.OnAfterStart = nullptr;
        Command.OnAfterExecute = handler(&TManager::EndCommandTransaction);
        Command.OnFinished = handler(&TManager::CommandFinished);
        break;
    case TProfile::Dispose:
    case TProfile::DisposeKeepFinish:
        Command.OnBeforeStart = nullptr;
        Command.OnAfterStart = handler(&TManager::FireDisposeStateChanged);
        Command.OnBeforeExecute = handler(&TManager::BeginDisposeTransaction);
        Command.OnAfterExecute = handler(&TManager::EndDisposeTransaction);
        if (Profile != TProfile::DisposeKeepFinish)
            Command.OnFinished = handler(&TManager::DisposeFinished);
        break;
    case TProfile::None:
        break;
    }
}

bool TCaDisposeCommandManager::ReportsWaiting(std::string_view ClassName) const
{
    if (GetCommandFactory().IndexOf(ClassName) >= 0)
        return false;
    const kvld::TWaitingCommand* waiting = kvld::FindWaitingCommand(ClassName);
    if (!waiting)
        return false;
    if (OnCommandWaiting)
        OnCommandWaiting(kvld::NotAvailableText(waiting->Feature));
    return true;
}

bool TCaDisposeCommandManager::Start(const TStartRow& Row)
{
    // A missing feature is named before any check asks for a sheet it would not use.
    if (!FMediator || ReportsWaiting(Row.ClassName) || !Passes(Row.Checks))
        return false;
    TCaBaseCommand* command = GetCommandList().GetCommand(Row.ClassName);
    if (!command)
        return false;
    if (Row.HandView)
        command->SetImageForm(FView.lock());
    if (Row.InteractionModeZero)
        FMediator->SetInteractionMode(0);
    HandMediatorAndProxy(*command);
    WireProfile(*command, Row.Profile);
    if (Row.Extra)
        Row.Extra(*this, *command);
    command->Reset();
    if (Row.DrawModeZero)
        FMediator->SetDrawMode(0);
    FMediator->SetCurrentCommand(command);
    const bool started = FMediator->StartCurrentCommand();
    if (started && Row.ExecuteAtOnce)
        command->Execute();
    return started;
}

// ---- placements ---------------------------------------------------------------

bool TCaDisposeCommandManager::StartDisposeCommand(std::string_view ClassName, bool Remember)
{
    if (!FMediator || ReportsWaiting(ClassName) || !Passes(kNeedDrawing))
        return false;
    auto* command = dynamic_cast<TCaBaseDisposeCommand*>(GetCommandList().GetCommand(ClassName));
    if (!command)
        return false;
    if (Remember) {
        SetCurCommandName(ClassName);
        // The board ends its drawing; the placement starts whatever it answers.
        if (OnBeforeDisposeStart)
            OnBeforeDisposeStart();
    } else {
        SetCurCommandName("");
    }
    HandMediatorAndProxy(*command);
    WireProfile(*command, TProfile::Dispose);
    // Walls on a circle: the radius entry opens the execution's transaction.
    TCaDisposeWallInRoundCommand::WireRadiusEntry(*this, *command);
    TCaDisposeRingGirderByWallCommand::WireFinishHook(*this, *command);
    command->Reset();
    FMediator->SetDrawMode(0);
    command->SetImageForm(FView.lock());
    FMediator->SetCurrentCommand(command);
    return FMediator->StartCurrentCommand();
}

bool TCaDisposeCommandManager::StartPlacement(std::string_view ClassName, std::uint8_t Checks)
{
    return FMediator && !ReportsWaiting(ClassName) && Passes(Checks) && StartDisposeCommand(ClassName, true);
}

void TCaDisposeCommandManager::StopDispose(TObject*)
{
    if (FMediator && FMediator->GetCurrentCommand())
        FMediator->SetCurrentCommand(nullptr);
    SetCurCommandName("");
    if (OnDisposeStateChanged)
        OnDisposeStateChanged(this);
}

void TCaDisposeCommandManager::SetCurCommandName(std::string_view Name)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaComponentSetList* definitions = project ? project->GetComponentSetList() : nullptr;
    TCaComponentSet* current = definitions ? definitions->GetCurrentComponentSet() : nullptr;
    if (!current)
        return;
    current->SetCurCommandName(Name);
    TCaTemplateComponent* currentTemplate = current->GetCurrentTemplate();
    if (!currentTemplate)
        return;
    const std::string guid = currentTemplate->GetGUID();
    const bool parameterized = current->GetParameterizeShape() != nullptr;
    for (int i = 0; i < definitions->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaComponentSet*>(definitions->GetItem(i));
        if (!other || other == current)
            continue;
        TCaTemplateComponent* otherTemplate = other->GetCurrentTemplate();
        if (otherTemplate && otherTemplate->GetGUID() == guid &&
            (other->GetParameterizeShape() != nullptr) == parameterized)
            other->SetCurCommandName(Name);
    }
}

// ---- undo brackets --------------------------------------------------------------

bool TCaDisposeCommandManager::IsNonUndoableCommand(TCaBaseCommand& Command)
{
    if (IsAnyOf(Command, {"TCaAddGridUpHoldSeatCommand", "TCaDelGirderUpHoldSeatCommand", "TCaGirderLabelInputCommand",
                          "TCaDeleteHangSteelShapeCommand", "TCaChangeLeftRightLableCommand",
                          "TCaGirderHangSteelDisposeCommand", "TCaCADEntityPruneCommand", "TCaCADEntityExtendCommand",
                          "TCaModifyCADEntityLayerCommand", "TCaAddCADLineCommand", "TCaMoveCADEntityCommand",
                          "TCaCopyCADEntityCommand", "TCaCADEntityDeleteCommand", "TCaCADDLJCSheetDistinguishCommand"}))
        return true;
    if (IsAnyOf(Command, {"TCaOffsetDistanceCommand", "TCaDragShapePointCommand"}))
        return ChangesBeamSpans();
    return false;
}

std::string TCaDisposeCommandManager::TransactionCaption(TCaBaseCommand& Command, bool Dispose) const
{
    std::string suffix = CurrentDefinitionSubClass();
    const std::string_view name = Command.ClassName();
    if (Dispose) {
        if (IsA(Command, "TCaSlopeBoardFunctionBase") ||
            std::ranges::find(kCaptionedBare, name) != std::ranges::end(kCaptionedBare))
            suffix.clear();
    } else {
        if (IsAnyOf(Command, {"TCaCopyContinuouslyCommand", "TCaFlipCopyCommand"}))
            suffix = "构件";
        if (IsAnyOf(Command, {"TCaDistinguishAbnormityPillarBaseCommand", "TCaMoveShapesCommand",
                              "TCaDeleteHangSteelShapeCommand", "TCaGirderHangSteelDisposeCommand"}) ||
            name.find("AxisNet") != std::string_view::npos ||
            IsAnyOf(Command, {"TCaBoardSupporSteelDistinguishCommand", "TCaBoardCompBearingDistinguishCommand"}))
            suffix.clear();
    }
    return GetRedoUndoHandleMessage().GetCaption(name) + suffix;
}

void TCaDisposeCommandManager::BeginTransaction(TCaBaseCommand& Command, bool Dispose)
{
    if (IsNonUndoableCommand(Command))
        Store().BeginNonUndoable();
    else
        Store().BeginTransaction(TransactionCaption(Command, Dispose), kCommandSpace);
}

void TCaDisposeCommandManager::WireRotateAngleWindow(TCaDisposeCommandManager& Manager, TCaBaseCommand& Command)
{
    Command.OnAfterStart = [&Manager](TCaBaseCommand* Sender) {
        auto* copy = dynamic_cast<TCaCopyContinuouslyCommand*>(Sender);
        if (!copy || !Manager.OnRotateAngleCommand)
            return;
        copy->SetRotationAngle(0);
        Manager.OnRotateAngleCommand(copy);
    };
    Command.OnAfterFinish = [&Manager](TCaBaseCommand*) {
        if (Manager.OnRotateAngleCommand)
            Manager.OnRotateAngleCommand(nullptr);
    };
}

void TCaDisposeCommandManager::FireCommandDone(TCaBaseCommand* Command)
{
    if (OnCommandDone)
        OnCommandDone(Command);
}

void TCaDisposeCommandManager::BeginCommandTransaction(TCaBaseCommand* Command)
{
    if (Command)
        BeginTransaction(*Command, false);
}

void TCaDisposeCommandManager::EndCommandTransaction(TCaBaseCommand* Command)
{
    if (Command) {
        const bool nonUndoable = IsNonUndoableCommand(*Command);
        if (nonUndoable)
            Store().ClearHistory();
        if (IsRecognition(*Command))
            SortDefinitions();
        // The label input keeps the mode for its whole run, not per execution.
        if (nonUndoable && !IsA(*Command, "TCaGirderLabelInputCommand"))
            EndPendingNonUndoable();
        else if (!nonUndoable)
            CommitOpenTransaction();
    }
    FireCommandDone(Command);
}

void TCaDisposeCommandManager::CommandFinished(TCaBaseCommand* Command)
{
    EndPendingNonUndoable();
    if (Command && IsA(*Command, "TCaDragAxisNetListCommand"))
        CommitOpenTransaction();
    FireCommandDone(Command);
}

void TCaDisposeCommandManager::RollbackOpenTransaction(TCaBaseCommand*)
{
    if (HasOpenTransaction())
        Store().RollbackTransaction(kCommandSpace);
}

void TCaDisposeCommandManager::BeginDisposeTransaction(TCaBaseCommand* Command)
{
    if (Command)
        BeginTransaction(*Command, true);
}

void TCaDisposeCommandManager::EndDisposeTransaction(TCaBaseCommand* Command)
{
    if (!Command)
        return;
    if (IsNonUndoableCommand(*Command)) {
        EndPendingNonUndoable();
        Store().ClearHistory();
    }
    if (IsRecognition(*Command))
        SortDefinitions();
    CommitOpenTransaction();
    FireCommandDone(Command);
}

void TCaDisposeCommandManager::DisposeFinished(TCaBaseCommand* Command)
{
    EndPendingNonUndoable();
    if (Command && HasOpenTransaction() && IsA(*Command, "TCaDisposeArcLineAreaCommand"))
        Store().RollbackTransaction(kCommandSpace);
    FireCommandDone(Command);
}

void TCaDisposeCommandManager::FireDisposeStateChanged(TCaBaseCommand* Command)
{
    if (OnDisposeStateChanged)
        OnDisposeStateChanged(Command);
}

void TCaDisposeCommandManager::FireShowAllLayers(TCaBaseCommand* Command)
{
    if (OnShowAllLayers)
        OnShowAllLayers(Command);
}

// ---- the board's starts -----------------------------------------------------------

bool TManager::StartCADEntityExtend() { return Start(Row("TCaCADEntityExtendCommand", V, true, T)); }
bool TManager::StartDisplayAllLayers()
{
    return Start(ExecutedAtOnce(WithExtra(Row("TCaDisplayAllLayeCommand", S | V, true, VP), ShowAllLayersFirst)));
}
bool TManager::StartDisplaySelectedLayers() { return Start(Row("TCaDisplaySelectedLayeCommand", S | V, true, VP)); }
bool TManager::StartHideAllLayers() { return Start(ExecutedAtOnce(Row("TCaHideAllLayeCommand", S | V, true, VP))); }
bool TManager::StartHideCADEntity()
{
    return Start(ExecutedAtOnce(Row("TCaHideSelectedEntityCommand", S | V, true, VP)));
}
bool TManager::StartHideSelectedLayers() { return Start(Row("TCaHideSelectedLayeCommand", S | V, true, VP)); }
bool TManager::StartCADTextTrans() { return Start(Row("TCaCADTextTransCommand", S | V, true, VP)); }
bool TManager::StartBoardBearingRecognition()
{
    return Start(Row("TCaBoardCompBearingDistinguishCommand", S | A | C | V, false, T));
}
bool TManager::StartBoardSupportSteelRecognition()
{
    return Start(Row("TCaBoardSupporSteelDistinguishCommand", S | A | C | V, false, T));
}
bool TManager::StartByThreePoints()
{
    return Start(WithExtra(Row("TCaByThreePointsCommand", V, true, T), RememberCommandName));
}
bool TManager::StartByUpliftPoint()
{
    return Start(WithExtra(Row("TCaByUpliftPointCommand", V, true, T), RememberCommandName));
}
bool TManager::StartSlopeBoardByQuotiety()
{
    return Start(WithExtra(Row("TCaSlopeBoardByQuotietyCommand", V, true, T), RememberCommandName));
}
bool TManager::StartBatchSlopeBoardByBG()
{
    return Start(WithExtra(Row("TCaBatchDefSlopeBoardByBGCommand", V, true, T), RememberCommandName));
}
bool TManager::StartBatchSlopeBoardBySlope()
{
    return Start(WithExtra(Row("TCaBatchDefSlopeBoardBySlopeCommand", V, true, T), RememberCommandName));
}
bool TManager::StartFlipCopy() { return Start(Row("TCaFlipCopyCommand", S | A | V, false, T)); }
bool TManager::StartCopyCADEntity() { return Start(Row("TCaCopyCADEntityCommand", V, true, VP)); }
bool TManager::StartModifyCADEntityLayer() { return Start(Row("TCaModifyCADEntityLayerCommand", V, true, T)); }
bool TManager::StartMoveCADEntity() { return Start(Row("TCaMoveCADEntityCommand", V, true, VP)); }
bool TManager::StartMoveShapes()
{
    return Start(WithExtra(Row("TCaMoveShapesCommand", S | A | V, false, T), RollbackWhenFinished));
}
bool TManager::StartDragShapeLine() { return Start(Row("TCaDragShapeLineCommand", S | L | V, false, T)); }
bool TManager::StartDragShapePoint()
{
    return Start(
        WithExtra(Row("TCaDragShapePointCommand", S | L | V, false, TProfile::TransactionKeepEnd), RollbackWhenFinished));
}
bool TManager::StartLineCutBoard() { return Start(Row("TCaLineCutBoardCommand", S | A | V, false, T)); }
bool TManager::StartAddCADLine() { return Start(Row("TCaAddCADLineCommand", V, true, VP)); }
bool TManager::StartAlignBySingleSide() { return Start(Row("TCaAlignBySingleSideCommand", V, false, T)); }
bool TManager::StartDeleteCADEntity() { return Start(Row("TCaCADEntityDeleteCommand", V, true, VP)); }
bool TManager::StartDeleteHangSteel()
{
    return Start(Viewless(Row("TCaDeleteHangSteelShapeCommand", S | V, false, TKeepFinish)));
}
bool TManager::StartBreakGirder() { return Start(Row("TCaBreakGirderCommand", S | V, false, T)); }
bool TManager::StartGirderLabelInput()
{
    if (FMediator && FMediator->GetCurrentCommand() && IsA(*FMediator->GetCurrentCommand(), "TCaGirderLabelInputCommand"))
        return true;
    return Start(Row("TCaGirderLabelInputCommand", S | V, false, T));
}
bool TManager::StartLintelDisposition()
{
    return Start(Viewless(Row("TCaLintelDispositionCommand", S | V, false, TProfile::DisposeKeepFinish)));
}
bool TManager::StartDisposeByBoard() { return StartPlacement("TCaDisposeByBoardCommand", S | A | V); }
bool TManager::StartDisposeByGirder() { return StartPlacement("TCaDisposeByGirderCommand", S | A | V); }
bool TManager::StartDisposeByLine() { return StartPlacement("TCaDisposeByLineCommand", S | A | V); }
bool TManager::StartAutoDisposeHangSteel()
{
    return Start(Row("TCaGirderHangSteelDisposeCommand", V, true, TKeepFinish));
}
bool TManager::StartMergeGirders() { return Start(Row("TCaMergeGirdersCommand", V, true, T)); }
bool TManager::StartCADAGirderSheet() { return Start(Row("TCaCADAGirderSheetDistinguishCommand", V, true, T)); }
bool TManager::StartAxisNetRecognition() { return Start(Row("TCaAxisNetDistinguishCommand", V, true, T)); }
bool TManager::StartPillarRecognition()
{
    return Start(WithExtra(Row("TCaPillarDistinguishCommand", V, true, T), PlacementBrackets));
}
bool TManager::StartAbnormityPillarSample()
{
    return Start(Row("TCaAbnormityPillarSampleDistinguishCommand", V, true, T));
}
bool TManager::StartCADPillarSheet() { return Start(Row("TCaCADPillarSheetDistinguishCommand", V, true, T)); }
bool TManager::StartGirderRecognition() { return Start(Row("TCaGirderDistinguishCommand", V, true, T)); }
bool TManager::StartCADLGirderSheet() { return Start(Row("TCaCADLGirderSheetDistinguishCommand", V, true, T)); }
namespace {

// The command of the class when the program has it (a class still waiting is
// reported by the start).
TCaBaseCommand* FindRegisteredCommand(std::string_view ClassName)
{
    return GetCommandFactory().IndexOf(ClassName) >= 0 ? GetCommandList().GetCommand(ClassName) : nullptr;
}

bool StartWithMatched(TManager& Manager, std::string_view ClassName, const std::vector<TCaMatchedEntity>* Entities)
{
    if (auto* command = dynamic_cast<TCaDistinguishAbnormityPillarBaseCommand*>(FindRegisteredCommand(ClassName)))
        command->SetMatchedEntities(Entities);
    return Manager.Start(Row(ClassName, V, true, T));
}

} // namespace

bool TManager::StartPillarByName(const std::vector<TCaMatchedEntity>* Entities)
{
    return StartWithMatched(*this, "TCaDistinguishPillarByNameCommand", Entities);
}
bool TManager::StartAbnormityPillarByPoint(const std::vector<kvld::cad::TCadEntity>* Labels,
                                           const std::vector<TArrayGPointF>* Areas)
{
    constexpr std::string_view name = "TCaAbnormityPillarDistinguishByPointCommand";
    if (auto* command = dynamic_cast<TCaAbnormityPillarDistinguishByPointCommand*>(FindRegisteredCommand(name))) {
        command->SetLabels(Labels);
        command->SetClosedAreas(Areas);
    }
    return Start(Row(name, V, true, T));
}
bool TManager::StartPillarByRect(const std::vector<TCaMatchedEntity>* Entities)
{
    return StartWithMatched(*this, "TCaDistinguishPillarByRectCommand", Entities);
}
bool TManager::StartPillarByAuto(const std::vector<TCaMatchedEntity>* Entities)
{
    return StartWithMatched(*this, "TCaDistinguishPillarByAutoCommand", Entities);
}
bool TManager::StartMatchedRecognition(std::string_view ClassName, const std::vector<TCaMatchedEntity>* Entities)
{
    return StartWithMatched(*this, ClassName, Entities);
}
bool TManager::StartDLJCByRect(const std::vector<GLineSeg>& Segments,
                               const std::vector<kvld::cad::TCadEntity>* Texts,
                               const std::vector<kvld::cad::TCadEntity>* Entities)
{
    constexpr std::string_view name = "TCaDistinguishDLJCByRectCommand";
    if (auto* command = dynamic_cast<TCaDistinguishDLJCByRectCommand*>(FindRegisteredCommand(name)))
        command->SetExtraction(Segments, Texts, Entities);
    return Start(Row(name, V, true, T));
}
namespace {

template <class TPickup>
bool StartPickup(TManager& Manager, std::string_view ClassName, kvld::TPillarExtraction* Extraction,
                 unsigned char Mode, bool ShowExtracted)
{
    if (auto* command = dynamic_cast<TPickup*>(FindRegisteredCommand(ClassName))) {
        command->Bind(Extraction, Mode, ShowExtracted);
        if constexpr (std::is_same_v<TPickup, TCaPickupPillarLinesCommand>)
            command->SetMode(Mode);
    }
    return Manager.Start(Row(ClassName, V, true, T));
}

} // namespace
bool TManager::StartPickupPillarLines(kvld::TPillarExtraction* Extraction, unsigned char Mode, bool ShowExtracted)
{
    return StartPickup<TCaPickupPillarLinesCommand>(*this, "TCaPickupPillarLinesCommand", Extraction, Mode,
                                                    ShowExtracted);
}
bool TManager::StartPickupPillarText(kvld::TPillarExtraction* Extraction, unsigned char Mode, bool ShowExtracted)
{
    return StartPickup<TCaPickupPillarTextCommand>(*this, "TCaPickupPillarTextCommand", Extraction, Mode,
                                                   ShowExtracted);
}
bool TManager::StartCADDLJCSheet() { return Start(Row("TCaCADDLJCSheetDistinguishCommand", V, true, T)); }
bool TManager::StartChangeLeftRightLabel() { return Start(Row("TCaChangeLeftRightLableCommand", S | A | V, false, T)); }
bool TManager::StartChangeSpanBoardSteelLeftRightLabel()
{
    return Start(Row("TCaChangeSpanBoardSteelLeftRightLableCommand", S | A | V, false, T));
}
bool TManager::StartWinDoorRecognition() { return Start(Row("TCaWinDoorDistinguishCommand", V, true, T)); }
bool TManager::StartWallRecognition() { return Start(Row("TCaWallDistinguishCommand", V, false, T)); }
bool TManager::StartCADWallSheet() { return Start(Row("TCaCADWallSheetDistinguishCommand", V, true, T)); }
bool TManager::StartPruneCADEntity() { return Start(Row("TCaCADEntityPruneCommand", V, true, VP)); }
