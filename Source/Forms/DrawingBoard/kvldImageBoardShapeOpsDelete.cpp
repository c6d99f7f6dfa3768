// The board's selection, deletion, label, note, cut, merge and axis-net
// operations on the current sheet.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/Foundation/kvldTransactionScope.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/AxisNet/unCaDragAxisNetListCommand.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Placement/unCaOutStep.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaLabel.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaNoteList.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Platform/Core/kvldNumText.h"

#include <exception>
#include <optional>
#include <string>

namespace kvld {

namespace {

constexpr int kYes = 6;

// Every item of the list, shown or not, as a shape.
template <class TVisit> void ForEachShape(TCaShapeList* List, TVisit Visit)
{
    // A null list counts as empty, and items that are not shapes are passed over. Visit must not
    // remove items, since the index runs over the live list; the deletions below collect first and
    // remove afterwards.
    for (int i = 0; List && i < List->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaBaseShape*>(List->GetItem(i)))
            Visit(*shape);
}

} // namespace

void TImageBoard::SelectAll()
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return;
    // Only visible shapes are selected. Hidden ones are not touched, so one that was already
    // selected stays so.
    const auto selectVisible = [](TCaBaseShape& Shape) {
        if (Shape.GetVisible())
            Shape.SetSelected(true);
    };
    // Three lists make up the selection: placed shapes, regions and notes. Assistant shapes are
    // not part of it, although the deletion below removes them when they are selected.
    ForEachShape(sheet->GetShapeList(), selectVisible);
    ForEachShape(&sheet->GetRegionShapeList(), selectVisible);
    ForEachShape(&sheet->GetNoteList(), selectVisible);
    RefreshAndNotify();
}

void TImageBoard::DeleteSection()
{
    if (!FMediator->CanDeleteSection(FMediator->GetCurrentShape()))
        return;
    FMediator->DeleteCurrentShape();
    RefreshView();
}

void TImageBoard::DeleteSelectedObjects()
{
    // LocateBluePrintComponent holds this flag while it runs. The test comes before the question,
    // so a deletion requested in that time ends without a dialog.
    if (DeletionGuard)
        return;
    if (Confirm("是否删除选中的构件？") != kYes)
        return;
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return;
    {
        // Committed also when a removal fails: what went before it stays gone.
        TTransactionScope step("删除选择对象");
        // Placed shapes go first, then regions, notes and assistants. An exception skips the kinds
        // still to come and shows its message, but the code after the handler still brings the
        // current shape and the views up to date.
        try {
            DeleteSelectedDigitizerShapes(*sheet);
            for (TCaRegionShape* region : sheet->GetSelectedRegionShapes())
                sheet->RemoveShape(region);
            DeleteSelectedNotes(*sheet);
            // Collected first, because removing during the walk would shift the places: with item
            // 2 gone, item 3 takes its index while the loop moves on to 3 and misses it.
            std::vector<TCaAssistantShape*> assistants;
            ForEachShape(&sheet->GetAssistantShapeList(), [&assistants](TCaBaseShape& Shape) {
                if (Shape.GetSelected())
                    assistants.push_back(static_cast<TCaAssistantShape*>(&Shape));
            });
            for (TCaAssistantShape* assistant : assistants)
                sheet->RemoveShape(assistant);
        } catch (const std::exception& Error) {
            ShowInfo(Error.what());
        }
        // Taken again from the sheet, since the shape the mediator held may be among those just
        // removed.
        FMediator->SetCurrentShape(sheet->GetCurrentShape());
        // The views refresh (and the project calculates) inside the step:
        // what that writes is undone with the deletion.
        FMediator->UpdateProjectViews();
    }
    RefreshView();
}

void TImageBoard::DeleteSelectedDigitizerShapes(TCaBluePrint& Sheet)
{
    RemovePlacedShapes(FMediator->GetProject(), Sheet, Sheet.GetSelectedShapes());
    // The current shape is asked for after the first removal, not remembered from before, because
    // it may have gone with the others. One that is still there and selected is removed on its
    // own.
    if (TCaBaseShape* current = Sheet.GetCurrentShape(); current && current->GetSelected())
        Sheet.RemoveShape(current);
}

void TImageBoard::DeleteSelectedNotes(TCaBluePrint& Sheet)
{
    std::vector<TCaNote*> notes;
    ForEachShape(&Sheet.GetNoteList(), [&notes](TCaBaseShape& Shape) {
        if (Shape.GetSelected())
            notes.push_back(static_cast<TCaNote*>(&Shape));
    });
    // The notes go from last to first. The mediator lets go of its current note before that note
    // is removed, so it does not keep pointing at one that has left the sheet.
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
        if (FMediator->GetCurrentNote() == *note)
            FMediator->SetCurrentNote(nullptr);
        Sheet.RemoveShape(*note);
    }
}

// Removes without a question and without opening a step of its own; the feedback reaches it
// through FeedbackOperations. A caller that wants the removal to be one undo step has to provide
// the step.
void TImageBoard::RemoveShapeNow(TCaBaseShape* Shape)
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet || !Shape)
        return;
    // The snap point is cleared and an unfinished drawing ended while the shape is still on the
    // sheet. Once it is removed, it should no longer be used here.
    FMediator->ClearSnapPoint();
    if (auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape); drawing && drawing->IsDrawing())
        drawing->EndDraw();
    sheet->RemoveShape(Shape);
    FMediator->SetCurrentShape(nullptr);
    if (OnRefreshPropertyPanel)
        OnRefreshPropertyPanel();
}

void TImageBoard::ShowLabels(bool Checked)
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return;
    for (TCaBaseShape* item : sheet->GetAllSelected()) {
        TCaBaseShape* shape = item;
        // A selected label stands for the shape it belongs to, so selecting either one works.
        // Selected items that lead to no digitizer shape are skipped.
        if (auto* label = dynamic_cast<TCaLabel*>(item))
            shape = label->GetHost();
        auto* placed = dynamic_cast<TCaDigitizerShape*>(shape);
        if (!placed)
            continue;
        // The argument is the opposite of the check mark passed in: a checked action hides the
        // labels and an unchecked one shows them.
        FMediator->ShowShapeLabel(placed, !Checked);
        RefreshAndNotify();
    }
}

void TImageBoard::HideCurrentLabel()
{
    if (!FMediator->CanHideLabel())
        return;
    if (TCaNote* label = FMediator->GetCurrentLabel())
        label->SetVisible(false);
    FMediator->SetProjectDirty();
    if (OnRefreshPropertyPanel)
        OnRefreshPropertyPanel();
    RefreshView();
}

void TImageBoard::EditCurrentLabel()
{
    if (FMediator->CanEditLabel())
        EditLabelDialog(FMediator->GetCurrentLabel());
}

void TImageBoard::EditCurrentNote()
{
    if (FMediator->CanEditNoteText())
        EditNoteDialog(FMediator->GetCurrentLabel());
}

// Hides each note of the sheet, selected or not. It works one way only; calling it again does not
// bring them back.
void TImageBoard::HideAllNotes()
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return;
    ForEachShape(&sheet->GetNoteList(), [](TCaBaseShape& Note) { Note.SetVisible(false); });
    FMediator->SetProjectDirty();
    if (OnRefreshPropertyPanel)
        OnRefreshPropertyPanel();
    RefreshView();
}

void TImageBoard::ResetLocations()
{
    FMediator->ResetSelectedLocations();
    FMediator->SetProjectDirty();
    RefreshAndNotify();
}

void TImageBoard::ShowProperties()
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    // With two or more shapes selected no dialog opens. With one or none, the mediator's current
    // shape decides, and the region dialog is tried only when the shape dialog does not apply.
    if (sheet && sheet->GetSelectedShapes().size() > 1)
        return;
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    if (FMediator->CanEditShapeProperties(shape))
        ShapePropertiesDialog(shape);
    else if (FMediator->CanEditRegionProperties(shape))
        RegionPropertiesDialog(shape);
}

// Turns the mouse-down point into a break position on the current shape and then cuts in one of
// two ways, depending on a program option. Each way opens its step only once the position is
// settled, so a refusal leaves nothing to undo.
void TImageBoard::CutLineAreaShape()
{
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    if (!TCaImageMediator::IsDigitizerShape(shape))
        return;
    double mx = 0;
    double my = 0;
    if (!ImageToModel(MouseDownImage.X, MouseDownImage.Y, mx, my))
        return;
    double x = 0;
    double y = 0;
    int index = -1;
    // mx and my carry the clicked model point in; x, y and index are filled in with the break
    // position and its segment.
    if (!FMediator->FindBreakPoint(x, y, index, mx, my)) {
        ShowInfo("请选择正确的断开位置！");
        return;
    }
    // With the option on, only line area shapes are accepted, and the callback supplies the ratio
    // for the segment; no ratio means no cut. With it off, the shape is cut directly at the
    // position found.
    if (ProgramOptionIsYes("AdjustShapeLine")) {
        if (!TCaImageMediator::IsLineAreaShape(shape)) {
            ShowInfo("目前只支持线式面构件断开！");
            return;
        }
        const std::optional<double> ratio = OnLocateBreakPoint ? OnLocateBreakPoint(index, x, y) : std::nullopt;
        if (ratio) {
            TTransactionScope step("断开");
            FMediator->BreakShapeAtSegment(index, *ratio, x, y);
        }
    } else {
        TTransactionScope step("断开");
        FMediator->BreakShapeAt(x, y);
    }
    // Reached also when no ratio was given, so the selection is cleared even if nothing was cut.
    if (TCaBluePrint* sheet = FMediator->GetBluePrint())
        sheet->UnselectAllShapes();
    RefreshView();
}

void TImageBoard::MergePipes()
{
    std::vector<TCaDigitizerShape*> starts;
    std::vector<TCaDigitizerShape*> ends;
    const double zoom = FProxy->GetZoom();
    // The reach is one over the zoom: at zoom 4 it is 0.25, at zoom 0.5 it is 2. A zoom of zero or
    // less falls back to 1, which avoids dividing by zero.
    if (!FMediator->FindLinesTouching(starts, ends, zoom > 0 ? 1 / zoom : 1, MouseMoveImage.X, MouseMoveImage.Y))
        return;
    BeginModalDialog();
    // Without the callback or without a choice the option is empty, and the method ends before a
    // step is opened.
    const std::optional<int> option = OnChooseMergeOption ? OnChooseMergeOption(starts, ends) : std::nullopt;
    EndModalDialog();
    if (!option)
        return;
    {
        // The views refresh inside the step: what they write is part of it.
        TTransactionScope step("合并");
        FMediator->JoinLines(starts, ends, *option);
        FMediator->UpdateProjectViews();
    }
    RefreshView();
}

namespace {

// The distance asked in the input box; nullopt on Cancel or for no number.
std::optional<double> AskOutStepDistance(TImageBoard& Board)
{
    if (!Board.OnAskOutStepDistance)
        return std::nullopt;
    // The box opens with the text accepted last time, and the callback edits this copy; a
    // cancelled box leaves the remembered text unchanged.
    std::string text = Board.LastOutStepDistance;
    Board.BeginModalDialog();
    const bool accepted = Board.OnAskOutStepDistance(text);
    Board.EndModalDialog();
    if (!accepted)
        return std::nullopt;
    // Remembered before it is parsed, so a text that is not a number appears again in the next box
    // and can be corrected there.
    Board.LastOutStepDistance = text;
    double distance = 0;
    if (!TryStrToFloat(text, distance))
        return std::nullopt;
    return distance;
}

} // namespace

void TImageBoard::CushionEntireOutStep()
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!IsImageLoaded() || !sheet || sheet->GetSelectedShapes().empty())
        return;
    // Asked once, before the step opens: the one distance serves all selected shapes, and a
    // cancelled box leaves nothing to undo.
    const std::optional<double> distance = AskOutStepDistance(*this);
    if (!distance)
        return;
    {
        TTransactionScope step("整体外扩");
        for (TCaDigitizerShape* shape : sheet->GetSelectedShapes()) {
            // Other kinds of shape are left as they are and stay selected, while the widened ones
            // lose their selection.
            if (!FMediator->IsPlainAreaShape(shape))
                continue;
            TCaOutStep().EntireOutStep(shape, *distance);
            shape->SetSelected(false);
            shape->NotifyChanged();
        }
        // The quantities follow inside the step, so that undo restores them.
        RecalculateAndNotify();
    }
}

void TImageBoard::CushionSideOutStep()
{
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    if (!IsImageLoaded() || !shape)
        return;
    const std::optional<double> distance = AskOutStepDistance(*this);
    if (!distance || !FMediator->IsPlainAreaShape(shape))
        return;
    {
        // Kept also when the change fails part way.
        TTransactionScope step("单边外扩");
        try {
            // The exception is caught inside the scope, so the step ends in the normal way after
            // the message. If SideOutStep itself throws, NotifyChanged is skipped.
            TCaOutStep().SideOutStep(shape, *distance);
            if (auto* placed = dynamic_cast<TCaDigitizerShape*>(shape))
                placed->NotifyChanged();
        } catch (const std::exception& Error) {
            ShowInfo(Error.what());
        }
        // Runs after a failure too, so that the quantities match whatever part of the change was
        // made.
        RecalculateAndNotify();
    }
}

// The state is read back from the link after the change, and the handler puts it on the action's
// check mark. Without a link it is false, which clears the mark.
bool TImageBoard::ToggleAxisNetDisplay()
{
    auto* link = FMediator->GetAxisNetListLink();
    if (!link)
        return false;
    link->SetVisible(!link->GetVisible());
    RefreshView();
    return link->GetVisible();
}

void TImageBoard::DeleteAxisNetList()
{
    if (FMediator->GetCurrentCommand())
        FMediator->EndCurrentCommand();
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return;
    // Placed shapes block the deletion before the question is asked. Only this list is tested:
    // regions and notes do not stand in the way.
    if (const TCaShapeList* shapes = sheet->GetShapeList(); shapes && shapes->GetCount() > 0) {
        ShowInfo("该图纸上存在构件图形，请删除构件后再删除轴网。");
        return;
    }
    if (Confirm("确定要删除轴网吗？") != kYes)
        return;
    if (auto* link = dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink())) {
        TTransactionScope step("删除图纸<" + sheet->GetName() + ">轴网");
        link->ResetLink();
    }
    FMediator->SetProjectDirty();
    RefreshAll();
}

void TImageBoard::CancelAxisMove()
{
    // Acts only while the axis net is being dragged; with another command running, or none,
    // nothing happens.
    auto* drag = dynamic_cast<TCaDragAxisNetListCommand*>(FMediator->GetCurrentCommand());
    if (!drag)
        return;
    // The origin is restored while the command is still current, because the command is what knows
    // it. After EndCurrentCommand the drag pointer should not be used any more.
    drag->RestoreOrigin();
    FMediator->EndCurrentCommand();
    RefreshView();
}

} // namespace kvld
