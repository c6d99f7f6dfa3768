// The board's direct operations on the current sheet: starting and continuing
// digitizing, vertex edits, order, hiding and locking of shapes. The checks
// that decide whether one applies are the mediator's.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/kvldBoardDialogsIntf.h"
#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

#include <optional>

namespace kvld {

namespace {

// The undo space of the board's steps.
constexpr std::uint32_t kBoardSpace = 1;
constexpr std::uint8_t kDigitizingMode = 1;

// Null for a null shape and for one of another class, so callers test the result once for both.
TCaDrawingShape* DrawingShapeOf(TCaBaseShape* Shape) { return dynamic_cast<TCaDrawingShape*>(Shape); }

} // namespace

// Binds action names to the board in three ways: a table for methods that need nothing else,
// lambdas for actions with a check mark or a guard, and the operations offered to the feedback.
// All of the lambdas keep the plain board pointer, so the board has to outlive them.
void TImageBoard::InstallShapeOperations()
{
    struct THandler {
        std::string_view Name;
        void (TImageBoard::*Run)();
    };
    // The names are the keys passed to SetActionHandler, so their spelling has to stay as it is,
    // odd capitals included. A further action served by a method without arguments or result needs
    // just a row here.
    static constexpr THandler kHandlers[] = {
        {"actNewSection", &TImageBoard::BeginNewSection},
        {"actNewRegionShape", &TImageBoard::BeginNewRegionShape},
        {"actSubstractSection", &TImageBoard::BeginSlabHole},
        {"actAddPoint", &TImageBoard::AddPointAtMouse},
        {"actAddMorePoint", &TImageBoard::AddMorePoints},
        {"actDeletePoint", &TImageBoard::DeleteSelectedPoint},
        {"actBringtoFront", &TImageBoard::BringToFront},
        {"actSendtoBack", &TImageBoard::SendToBack},
        {"actHide", &TImageBoard::HideCurrentShape},
        {"actLock", &TImageBoard::LockCurrentShape},
        {"actSelectAll", &TImageBoard::SelectAll},
        {"actDeleteSection", &TImageBoard::DeleteSection},
        {"actDeleteObjects", &TImageBoard::DeleteSelectedObjects},
        {"actHideLabel", &TImageBoard::HideCurrentLabel},
        {"actEditLabel", &TImageBoard::EditCurrentLabel},
        {"actEditNote", &TImageBoard::EditCurrentNote},
        {"actHideNote", &TImageBoard::HideAllNotes},
        {"actProperty", &TImageBoard::ShowProperties},
        {"actCutLineAreaShape", &TImageBoard::CutLineAreaShape},
        {"actCushionEntireOutStep", &TImageBoard::CushionEntireOutStep},
        {"actCushionSideOutStep", &TImageBoard::CushionSideOutStep},
        {"actMerge", &TImageBoard::MergePipes},
        {"actDeleteAxisNetList", &TImageBoard::DeleteAxisNetList},
        {"actCanCelAxisMove", &TImageBoard::CancelAxisMove},
        {"actArcProperties", &TImageBoard::ArcPointProperties},
    };
    for (const THandler& handler : kHandlers)
        SetActionHandler(handler.Name, [this, run = handler.Run] { (this->*run)(); });
    // The note check comes first, so no question is asked when it refuses; DeleteSelectedObjects
    // asks for confirmation itself.
    SetActionHandler("actDeleteNote", [this] {
        if (!FMediator->CanDeleteNote())
            return;
        DeleteSelectedObjects();
        FMediator->SetProjectDirty();
    });
    SetActionHandler("actContinueWith", [this] { ContinueWith(); });
    // Both callbacks are optional: without IsActionChecked an action counts as unchecked, and
    // without SetActionChecked a new state is simply not passed on. The handlers below capture
    // these two lambdas by copy, because they are locals and the handlers are called after this
    // method has returned.
    const auto checked = [this](std::string_view Name) { return IsActionChecked && IsActionChecked(Name); };
    const auto setChecked = [this](std::string_view Name, bool Checked) {
        if (SetActionChecked)
            SetActionChecked(Name, Checked);
    };
    // An empty result means the vertex was refused, and the mark is then left alone.
    SetActionHandler("actArcPoint", [this, checked, setChecked] {
        if (const std::optional<bool> arc = ToggleArcPoint(checked("actArcPoint")))
            setChecked("actArcPoint", *arc);
    });
    SetActionHandler("actShowLabel", [this, checked] { ShowLabels(checked("actShowLabel")); });
    SetActionHandler("actDisPlayAxisNetList",
                     [this, setChecked] { setChecked("actDisPlayAxisNetList", ToggleAxisNetDisplay()); });
    // These let the feedback start a drawing, begin a hole, remove a shape or resize a hole
    // through the board instead of reaching for the mediator itself.
    FeedbackOperations.StartDrawingCurrentSet = [this](bool Flag) { return StartDrawingCurrentSet(Flag); };
    FeedbackOperations.SubtractSection = [this] { BeginSlabHole(); };
    FeedbackOperations.RemoveShapeNow = [this](TCaBaseShape* Shape) { RemoveShapeNow(Shape); };
    FeedbackOperations.ResizeRoundHole = [this](const GPointF& Centre, TCaDigitizerShape& Shape, double Radius) {
        return FMediator->ResizeRoundHole(Centre, &Shape, Radius);
    };
    FeedbackOperations.ResizeRectHole = [this](const GPointF& Point, TCaDigitizerShape& Shape, double XSize,
                                               double YSize) {
        return FMediator->ResizeRectHole(Point, &Shape, XSize, YSize);
    };
}

// The result tells whether library drawing began. A placing command that fails to start afterwards
// does not turn it into false.
bool TImageBoard::StartDrawingCurrentSet(bool Flag)
{
    // The set is read before StopDrawing and put back after it, so that the new drawing begins
    // with the same set even if stopping clears the current one.
    TCaComponentSet* definition = FMediator->GetCurrentComponentSet();
    StopDrawing();
    FMediator->SetCurrentComponentSet(definition);
    const bool started = FMediator->BeginLibraryDrawing();
    if (started) {
        // This comes before the placing command starts, because it can lay out and show the
        // related forms. Called later, it would bring back the windows that HideAll has just
        // removed.
        if (OnDrawStarted)
            OnDrawStarted(Flag);
        // The set names its own placing command. An empty name, which also stands for no set,
        // starts none and leaves plain library drawing.
        const std::string command = definition ? definition->GetCurCommandName() : std::string();
        // Placing hidden pillars along the walls wants the plan free of tool windows.
        if (!command.empty() && FManager->StartDisposeCommand(command, true))
            if (const TCaBaseCommand* running = FMediator->GetCurrentCommand();
                running && running->ClassInfo().InheritsFrom("TCaCovertPillarDisposeBaseCommand"))
                FRelatedForms->HideAll();
        FHost.ActivateBoardPanel();
        FHost.FocusView();
    }
    RefreshAndNotify();
    return started;
}

void TImageBoard::StartDigitizing()
{
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    // A current point shape is ended and followed by the next at once. Other shapes, and no shape
    // at all, go on to BeginContinueDrawing.
    if (TCaImageMediator::IsDigitizerShape(shape) && TCaImageMediator::IsPointShape(shape)) {
        EndShapeAndContinue(true);
        FHost.ActivateBoardPanel();
        return;
    }
    FMediator->BeginContinueDrawing();
    // The mode is read after BeginContinueDrawing, so listeners hear of a start only if the
    // mediator really went into digitizing.
    if (FMediator->GetDrawMode() == kDigitizingMode && OnDrawStarted)
        OnDrawStarted(true);
    FHost.ActivateBoardPanel();
}

// Keeps the mode in which the pause was made. True in a mode outside the list changes nothing, not
// even an earlier pause; false clears the pause in any mode.
void TImageBoard::PauseDigitizing(bool Flag)
{
    using namespace input;
    const std::uint8_t mode = FMediator->GetDrawMode();
    // Only a press that would add a point can be held back.
    if (Flag && IsOneOf(mode, {kDigitizing, kFurtherOutline, kSlabHole, kReadyToDraw, kNewRegion, kRegionPoints}))
        FPausedDrawMode = mode;
    else if (!Flag)
        FPausedDrawMode.reset();
}

void TImageBoard::ContinueDigitizing()
{
    // Asked before the reset, which would make the answer false. The panel is activated only if a
    // pause was really in force.
    const bool paused = IsDigitizingPaused();
    FPausedDrawMode.reset();
    if (paused)
        FHost.ActivateBoardPanel();
}

bool TImageBoard::IsDigitizingPaused() const
{
    // A pause counts only in the mode it was made in. Paused in mode 1 and then moved to mode 13,
    // the board is no longer paused; back in mode 1 without a reset in between, it is again.
    return FPausedDrawMode && *FPausedDrawMode == FMediator->GetDrawMode();
}

// Ends the current shape and begins the next one at its last vertex: after a line that ended at
// (30, 40), the new shape starts with a point at (30, 40).
void TImageBoard::ContinueLastShape()
{
    if (!CanEndShapeByRightClick())
        return;
    // The last vertex, remembered before the shape ends.
    struct TVertex {
        // Class and coordinates are copied out instead of keeping the point, because the point
        // belongs to the shape that is ended below. The class makes the new vertex the same kind
        // as the old one.
        const TClassInfo* Class;
        double X, Y;
    };
    std::optional<TVertex> last;
    auto* drawing = DrawingShapeOf(FMediator->GetCurrentShape());
    TCaPointList* points = TCaImageMediator::IsDigitizerShape(drawing) ? drawing->GetPointList() : nullptr;
    // A shape without points, or one that is not a digitizer shape, leaves last empty. The shape
    // is still ended, but no vertex is carried over.
    if (points && points->GetCount() > 0) {
        const TCaPoint* point = points->GetPoint(points->GetCount() - 1);
        last = TVertex{&point->ClassInfo(), point->GetX(), point->GetY()};
    }
    EndShapeAndContinue(true);
    if (last) {
        FMediator->BeginCollecting();
        // The vertex is added only when a drawing shape is current and digitizing is on. Otherwise
        // the draw mode is ended, so that the board is not left collecting points without a shape
        // to take them.
        if (auto* next = DrawingShapeOf(FMediator->GetCurrentShape());
            next && FMediator->GetDrawMode() == kDigitizingMode)
            next->GetPointList()->AddXY(last->Class, last->X, last->Y);
        else
            FMediator->EndDrawMode(false);
    }
    FHost.FocusView();
}

void TImageBoard::ContinueWith()
{
    if (!CurrentProject() || !FMediator->GetBluePrint() || !OnChooseContinueComponent)
        return;
    // The two modal calls have to stay paired around the callback. The choice is acted on only
    // after EndModalDialog, and null means that nothing was chosen.
    BeginModalDialog();
    TCaBaseComponent* chosen = OnChooseContinueComponent();
    EndModalDialog();
    if (chosen)
        ContinueWithChosen(chosen);
}

bool TImageBoard::ContinueWithChosen(TCaBaseComponent* Chosen)
{
    // Project and sheet are read and tested again here, so the method also serves a caller that
    // brings a component without going through ContinueWith.
    TCaProject* project = CurrentProject();
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    auto* component = dynamic_cast<TCaComponent*>(Chosen);
    if (!project || !sheet || !component)
        return false;
    auto* sheetComponent = dynamic_cast<TCaBluePrintComponent*>(component->GetBluePrintComponentObj());
    // A project component without a counterpart on the sheet gets one now. It is registered with
    // the project before the drawing continues with it; if none can be made, the method ends with
    // false.
    if (!sheetComponent) {
        sheetComponent = FMediator->CreateBluePrintComponent(project, sheet, component);
        if (!sheetComponent)
            return false;
        FMediator->RegisterComponentSubClass(project, sheetComponent);
    }
    if (!FMediator->ContinueWithComponent(sheetComponent))
        return false;
    FHost.ActivateBoardPanel();
    if (OnRefreshPropertyPanel)
        OnRefreshPropertyPanel();
    return true;
}

void TImageBoard::BeginNewSection()
{
    if (FMediator->BeginNewSection())
        FHost.ActivateBoardPanel();
}

// The region mode is entered without a result to test, whereas a new section or slab hole
// activates the panel only if the mediator agreed.
void TImageBoard::BeginNewRegionShape()
{
    FMediator->EnterNewRegionMode();
    FHost.ActivateBoardPanel();
}

void TImageBoard::BeginSlabHole()
{
    if (FMediator->BeginSlabHole())
        FHost.ActivateBoardPanel();
}

void TImageBoard::AddPointAtMouse()
{
    auto* shape = DrawingShapeOf(FMediator->GetCurrentShape());
    // A negative index means that no vertex was hit, and then there is no place in the outline to
    // insert at.
    const int index = FMediator->GetHitPointIndex();
    if (!shape || index < 0)
        return;
    double mx = 0;
    double my = 0;
    // The point goes where the button was pressed, converted to model coordinates. A failed
    // conversion returns before the step opens, so it leaves nothing to undo.
    if (!ImageToModel(MouseDownImage.X, MouseDownImage.Y, mx, my))
        return;
    TTransactionScope step("增加点");
    // The new point follows the hit vertex: with index 2 it goes in at 3, and the point that was
    // there moves on to 4.
    shape->InsertPoint(index + 1, FMediator->GetPointClassFor(shape), mx, my);
    if (auto* placed = dynamic_cast<TCaDigitizerShape*>(shape))
        placed->NotifyChanged();
    // Called while the step is still open, so that what the refresh writes belongs to the same
    // undo.
    FMediator->UpdateProjectViews();
}

void TImageBoard::AddMorePoints()
{
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    // The refusal has to come before the transaction. That one is opened by hand, not by a scope,
    // and stays open when this method returns, so a return placed after it would leave the step
    // open with no digitizing to end it.
    if (!FMediator->CanAddMorePoints(shape))
        return;
    // Committed when the digitizing ends (FinishDrawing).
    TCaUndoRedoManager::GetInstance().BeginTransaction("继续增加点", kBoardSpace);
    FMediator->SyncCurrentComponentSet();
    FHost.SetScreenCursor(kCrossHairCursor);
    FMediator->EnterDigitizingMode();
    FMediator->EnterCollectingState();
}

void TImageBoard::DeleteSelectedPoint()
{
    // 6 is the yes answer, the same value that the deletion operations call kYes.
    if (Confirm("是否删除选中的点？") != 6 || !FMediator->CanDeletePoint())
        return;
    FMediator->DeleteSelectedPoint();
}

// Checked is the state of the action before the change. The result is the new state, or nullopt
// when the vertex is refused, which tells the handler to leave the mark alone.
std::optional<bool> TImageBoard::ToggleArcPoint(bool Checked)
{
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    if (!FMediator->CanSetArcPoint(shape))
        return std::nullopt;
    const bool arc = !Checked;
    TCaPointList* points = shape->GetPointList();
    const int index = FMediator->GetHitPointIndex();
    // The ends of an open line cannot be arcs: with five vertices, indexes 0 and 4 are refused and
    // 1 to 3 accepted. An area shape has no ends, so any of its vertices may be one, and turning
    // an arc off is not held to this rule.
    if (arc && !TCaImageMediator::IsAreaShape(shape)) {
        // A refused vertex keeps the action as it was.
        if (index == 0) {
            ShowInfo("第一个点无法转成弧形点！");
            return std::nullopt;
        }
        if (points && index == points->GetCount() - 1) {
            ShowInfo("最后一个点无法转成弧形点！");
            return std::nullopt;
        }
    }
    // The index is tested against the list because a hit index can be negative and GetPoint is to
    // be called only with a place that exists.
    auto* vertex = points && index >= 0 && index < points->GetCount()
                       ? dynamic_cast<TCaDigitizerPoint*>(points->GetPoint(index))
                       : nullptr;
    TTransactionScope step("增加弧形点");
    if (vertex)
        vertex->SetArc(arc);
    FMediator->UpdateProjectViews();
    return arc;
}

void TImageBoard::ArcPointProperties()
{
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    if (!FBoardDialogs || !FMediator->IsArcPointSelected(shape))
        return;
    // The selected vertex, which the action's visibility asked about.
    TCaPointList* points = shape->GetPointList();
    TCaDigitizerPoint* vertex = nullptr;
    // The walk stops at the first selected digitizer point. A selected point of another class
    // fails the cast, leaves vertex null and so does not end the search.
    for (int i = 0; points && !vertex && i < points->GetCount(); ++i)
        if (points->GetPoint(i)->GetSelected())
            vertex = dynamic_cast<TCaDigitizerPoint*>(points->GetPoint(i));
    if (!vertex)
        return;
    // The dialog writes the split on OK; a cancelled one leaves no step.
    TTransactionScope step("弧形点属性", TTransactionScope::TUnchanged::Dropped);
    if (FBoardDialogs->ShowArcProperties(vertex))
        FMediator->UpdateProjectViews();
}

namespace {

// The shape moves to the first or last place of its list in its own step.
void MoveInItsList(TCaImageMediator& Mediator, bool ToFront, IImageBoardHost& Host)
{
    TCaBaseShape* shape = Mediator.GetCurrentShape();
    // Each direction has its own test. A refusal returns before the step opens, and so does a
    // shape that is not found in an owning list.
    if (!(ToFront ? Mediator.CanBringToFront(shape) : Mediator.CanSendToBack(shape)))
        return;
    auto* list = dynamic_cast<TCaShapeList*>(shape->GetOwner());
    const int index = list ? list->IndexOf(shape) : -1;
    if (index < 0)
        return;
    TTransactionScope step(ToFront ? "图元置顶" : "图元置底");
    shape->SetSelected(false);
    // In a list of five, to the front means index 4 and to the back index 0.
    list->Move(index, ToFront ? list->GetCount() - 1 : 0);
    Host.InvalidateView();
}

} // namespace

void TImageBoard::BringToFront() { MoveInItsList(*FMediator, true, FHost); }

void TImageBoard::SendToBack() { MoveInItsList(*FMediator, false, FHost); }

// Opens no transaction scope, unlike the reordering, and marks the project as changed by hand. The
// observers are told as well, which locking does not do.
void TImageBoard::HideCurrentShape()
{
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    if (!shape || !FMediator->CanHide(shape))
        return;
    shape->SetVisible(false);
    FMediator->SetProjectDirty();
    if (TCaProject* project = CurrentProject())
        project->NotifyObservers(this);
    RefreshView();
}

void TImageBoard::LockCurrentShape()
{
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    if (!shape || !FMediator->CanLock(shape))
        return;
    // One action serves both ways: a shape already locked is unlocked, provided CanLock agrees.
    shape->SetLocked(!shape->GetLocked());
    FMediator->SetProjectDirty();
    RefreshView();
}

// Null and objects that are not steel shapes give false, so a list item can be passed without a
// test.
bool TImageBoard::IsHangOrAdditionalSteel(TObject* Shape)
{
    auto* steel = dynamic_cast<TCaSteelDigitizerShape*>(Shape);
    return steel && TCaImageMediator::IsHangingSteel(*steel);
}

void TImageBoard::ToggleHangSteelVisibility()
{
    if (FMediator->GetCurrentCommand())
        FMediator->EndCurrentCommand();
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return;
    // The sheet's flag is read once before the loop, and each matching shape gets its opposite
    // whatever its own state. With the flag true all of them end up hidden, including those that
    // were hidden singly.
    const bool shown = sheet->ShowHangSteel;
    bool any = false;
    TCaBaseItemList* steel = sheet->GetSteelShapeList();
    for (int i = 0; steel && i < steel->GetCount(); ++i)
        if (TObject* item = steel->GetItem(i); IsHangOrAdditionalSteel(item)) {
            if (auto* shape = dynamic_cast<TCaBaseShape*>(item))
                shape->SetVisible(!shown);
            any = true;
        }
    // The flag turns only if such a shape was found, so a sheet without any keeps its state for
    // the next call.
    if (any)
        sheet->ShowHangSteel = !shown;
    RefreshAll();
}

} // namespace kvld
