// The form's part in the board's shape operations: the dialogs they open and
// the checked states of their actions.
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/BoardDialogs/fmContinueWith.h"
#include "Forms/Merge/fmMergePipe.h"
#include "Forms/Properties/fmLocateSubsection.h"
#include "Forms/Sheets/fmCopyToOtherFloor.h"
#include "Forms/Sheets/fmShowSameFloor.h"
#include "Forms/Summaries/fmCustomShowSubtotal.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"

#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <QAction>

// Installs the callbacks through which the board reaches this form's dialogs and action states.
// They hold a plain this and look up shape, sheet and project when they run, so nothing has to be
// selected or open at wiring time, but none may be called once the form is gone.
void TfrmImage::WireShapeOperations()
{
    kvld::TImageBoard& board = *FBoard;
    board.OnChooseContinueComponent = [this]() -> TCaBaseComponent* {
        TfrmContinueWith dialog(this);
        // A tree that can't be filled ends here without the dialog being shown, and the caller
        // gets the same nullptr as for a cancel.
        if (!dialog.FillTree(kvld::TImageBoard::CurrentProject()) || dialog.exec() != QDialog::Accepted)
            return nullptr;
        return dialog.GetComponent();
    };
    board.OnChooseMergeOption = [this](const std::vector<TCaDigitizerShape*>& Starts,
                                       const std::vector<TCaDigitizerShape*>& Ends) -> std::optional<int> {
        TfrmMergePipe dialog(this);
        // The empty optional keeps "no choice" apart from a valid option with index 0.
        if (!dialog.Setup(Starts, Ends) || dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.GetSelectedIndex();
    };
    board.OnLocateBreakPoint = [this](int& Index, double& X, double& Y) -> std::optional<double> {
        return LocateBreakPoint(Index, X, Y);
    };
    board.SetActionHandler("actSummaryQty", [this] { ShowSelectedQuantities(); });
    board.SetActionHandler("actShowSameFloor", [this] { ShowSameFloorDialog(); });
    board.SetActionHandler("actCopyToOtherFloor", [this] { actCopyToOtherFloorExecute(); });
    board.IsActionChecked = [this](std::string_view Name) {
        // An unknown action name reads as unchecked.
        const QAction* action = FActions->Find(Name);
        return action && action->isChecked();
    };
    board.SetActionChecked = [this](std::string_view Name, bool Checked) { FActions->SetChecked(Name, Checked); };
}

namespace {

// The line a split is measured on: the shape's calculation line, else, while
// the calculation has built no stretch for the shape, its own vertices from
// end to end; nullptr below two vertices.
std::unique_ptr<TCaMultiPolygonLine> BreakLineOf(TCaDigitizerShape& Shape)
{
    if (std::unique_ptr<TCaMultiPolygonLine> line = Shape.GetCalculationLine())
        return line;
    // Two vertices are the least that make a segment; with one, EndIndex below would become -1.
    TCaPointList* points = Shape.GetPointList();
    if (!points || points->GetCount() < 2)
        return nullptr;
    // The caller's working copy: outside the undo pages.
    kvld::TUndoSuspendScope suspended;
    auto line = kvld::MakeObject<TCaMultiPolygonLine>();
    line->SetOwner(&Shape);
    const GPointF first = points->GetPoint(0)->GetGPointF();
    const GPointF last = points->GetPoint(points->GetCount() - 1)->GetGPointF();
    line->SetStartX(first.X);
    line->SetStartY(first.Y);
    line->SetEndX(last.X);
    line->SetEndY(last.Y);
    line->StartIndex = 0;
    // Counts segments, not vertices: four vertices 0 to 3 have segments starting at 0, 1 and 2, so
    // EndIndex is 2.
    line->EndIndex = points->GetCount() - 2;
    line->BuildFromPolyline(points);
    return line;
}

} // namespace

// X and Y go in as the point the dialog is set up with. This method writes Index, X and Y only
// after the dialog is accepted and returns the split ratio; an empty result means no line or a
// cancel.
std::optional<double> TfrmImage::LocateBreakPoint(int& Index, double& X, double& Y)
{
    // The cast gives null for no current shape as well as for another kind of shape, so both end
    // in the message below, as does a shape without a usable line.
    auto* shape = dynamic_cast<TCaDigitizerShape*>(FBoard->GetMediator().GetCurrentShape());
    std::unique_ptr<TCaMultiPolygonLine> line = shape ? BreakLineOf(*shape) : nullptr;
    if (!line) {
        FBoard->ShowInfo("目前只支持线式面构件断开！");
        return std::nullopt;
    }
    // Declared after the line, the dialog is destroyed before it, so the line it was set up with
    // lasts as long as it does.
    TfrmLocateSubsection dialog(this);
    dialog.Setup(*line, X, Y);
    FBoard->BeginModalDialog();
    // The answer is kept first so that EndModalDialog runs on both outcomes.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    FBoard->EndModalDialog();
    if (!accepted)
        return std::nullopt;
    X = dialog.Logic().GetSplitPoint().X;
    Y = dialog.Logic().GetSplitPoint().Y;
    Index = dialog.Logic().GetSplitIndex();
    return dialog.Logic().GetSplitRatio();
}

// May be null: the window is made by the first ShowSelectedQuantities that finds a sheet and a
// project.
TfrmCustomShowSubtotal* TfrmImage::QuantityWindow() const { return FQuantityWindow.data(); }

void TfrmImage::ShowSelectedQuantities()
{
    TCaBluePrint* sheet = FBoard->GetMediator().GetBluePrint();
    TCaProject* project = kvld::TImageBoard::CurrentProject();
    if (!sheet || !project)
        return;
    if (!FQuantityWindow)
        FQuantityWindow = new TfrmCustomShowSubtotal(this);
    // One window serves every call, so it is refilled with the current selection before it is
    // shown.
    FQuantityWindow->ShowShapes(project, sheet->GetSelectedShapes());
    FBoard->BeginModalDialog();
    FQuantityWindow->exec();
    FBoard->EndModalDialog();
}

void TfrmImage::ShowSameFloorDialog()
{
    TCaBluePrint* sheet = FBoard->GetMediator().GetBluePrint();
    TfrmShowSameFloor dialog(this);
    // The sheet is passed on untested, null included; Setup decides whether there is anything to
    // show.
    if (!dialog.Setup(sheet))
        return;
    FBoard->BeginModalDialog();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    FBoard->EndModalDialog();
    if (!accepted)
        return;
    // The list is saved with the sheet; the background shows the new choice.
    if (TCaProject* project = kvld::TImageBoard::CurrentProject())
        project->SetDirty(true);
    FBoard->RefreshView();
}

// Replaces the dialog used by actCopyToOtherFloorExecute without deleting the former one; after a
// null the next run makes its own.
void TfrmImage::LendCopyToOtherFloorDialog(TfrmCopyToOtherFloor* Dialog) { FCopyToOtherFloor = Dialog; }

TfrmCopyToOtherFloor* TfrmImage::CopyToOtherFloorDialog() const { return FCopyToOtherFloor.data(); }

void TfrmImage::actCopyToOtherFloorExecute()
{
    if (!FCopyToOtherFloor)
        FCopyToOtherFloor = new TfrmCopyToOtherFloor(this);
    // Repeated on each run, because the dialog is kept while the sheets may have changed in
    // between.
    if (!FCopyToOtherFloor->PrepareTargets(&FBoard->GetMediator())) {
        FBoard->ShowInfo("请先对要复制到的图纸关联楼层、设置比例尺并布置轴网！");
        return;
    }
    FCopyToOtherFloor->SetMessageSink(FBoard.get());
    FBoard->BeginModalDialog();
    FCopyToOtherFloor->exec();
    FBoard->EndModalDialog();
    // Repaints whatever the dialog's outcome, since exec's result is not looked at.
    FBoard->RefreshView();
}
