// The small steps around the board's placement clicks: when the open undo
// step of a click is committed or dropped, when a right click ends the shape
// or region being drawn, the rubber-band selection, and a shape begun on
// another sheet taken over by the current one.
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaShapePoint.h"

#include <exception>

namespace kvld {

using namespace input;

// Ends the mediator's draw mode first and then runs the common ending. Double clicks pass 1 and
// right clicks 0, and any value other than 0 reaches EndDrawMode as true.
void TImageBoard::FinishDrawing(int Mode, bool Notify)
{
    FMediator->EndDrawMode(Mode != 0);
    FinishDrawing(Notify);
}

// The answer says whether the click may go on with the shape; nothing is changed here. No shape at
// all, or a shape without an owning sheet, may pass, while a missing current sheet refuses.
bool TImageBoard::AdoptShapeFromOtherSheet(TCaBaseShape* Shape)
{
    if (!Shape)
        return true;
    TCaBluePrint* current = FMediator->GetBluePrint();
    if (!current)
        return false;
    TCaBluePrint* owner = TCaImageMediator::GetShapeBluePrint(Shape);
    if (!owner || owner == current)
        return true;
    // Taking a shape over from another sheet is the shape dialogs' step;
    // until then the click does not go on with it.
    return false;
}

// Commits the open step once the placed shape needs no further click; otherwise the step stays
// open so that the following clicks join it. With no current shape there is nothing left to wait
// for, and the step is committed as well.
void TImageBoard::CommitFinishedPlacement()
{
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    bool complete = shape == nullptr;
    if (auto* placed = dynamic_cast<TCaDigitizerShape*>(shape)) {
        const TCaComponentSet* definition = FMediator->GetComponentSetOfShape(shape);
        const std::string category = definition ? definition->GetCompCategory() : std::string();
        // An area of category 柱 is complete with its placement, and a point graphic is complete in
        // any category. A line area of category 梁 needs two points: after the first click the
        // count is 1 and the step stays open, after the second it is 2 and the step is committed.
        complete = (GraphicOf<TCaShapeArea>(shape) && category == "柱") ||
                   (GraphicOf<TCaShapeLineArea>(shape) && placed->GetPointCount() > 1 && category == "梁") ||
                   GraphicOf<TCaShapePoint>(shape) != nullptr;
    }
    if (complete)
        CommitDrawingStep();
}

// Does nothing when no step is open, so callers need not test for one.
void TImageBoard::CancelOpenTransaction()
{
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    if (store.GetOpenTransactionSerial(kDrawingSpace) == 0)
        return;
    store.RollbackTransaction(kDrawingSpace);
    if (TCaBluePrint* sheet = FMediator->GetBluePrint()) {
        // The rollback may have taken back the very shape that is current or selected, so both
        // references are dropped before the observers are told and read the model again.
        FMediator->SetCurrentShape(nullptr);
        sheet->UnselectAllShapes();
    }
    if (TCaProject* project = CurrentProject())
        project->NotifyObservers(this);
}

// The press corner is already kept in image coordinates, so the release corner is brought into the
// same system. Mixing in screen values would give a wrong rectangle as soon as the view is
// scrolled or zoomed.
void TImageBoard::SelectInRubberBand(int X, int Y, int Shift)
{
    const TImagePoint corner = ScreenToImage(X, Y);
    try {
        FMediator->SelectInRect(Shift, MouseDownImage.X, MouseDownImage.Y, corner.X, corner.Y);
    } catch (const std::exception&) {
        // A rectangle that cannot be tested selects nothing.
    }
}

// RightMouseUp asks this after the command has had its release, and a command found here gets no
// popup menu.
bool TImageBoard::IsModelessCommandRunning() const
{
    const TCaBaseCommand* command = FMediator->GetCurrentCommand();
    if (!command)
        return false;
    // Matched by class name along the inheritance chain, so a command derived from a listed class
    // counts too. The names are plain strings that the compiler does not check: renaming a command
    // class means changing its entry here, or the command silently drops out of the list.
    static constexpr std::string_view kModeless[] = {
        "TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand",
        "TCaWorkspaceCommand",
        "TCaGirderDistinguishCommand",
        "TCaWinDoorDistinguishCommand",
        "TCaWallDistinguishCommand",
        "TCaPillarDistinguishCommand",
        "TCaPillarSampleDistinguishCommand",
        "TCaAbnormityPillarSampleDistinguishCommand",
        "TCaWorkspaceDistinguishCommand",
        "TCaDeleteHangSteelShapeCommand",
        "TCaDisposeSupportSteelByUserCommand",
        "TCaBoardSupporSteelDistinguishCommand",
        "TCaBoardCompBearingDistinguishCommand",
        "TCaCovertPillarDisposeByWallCommand",
        "TCaCADEditBaseCommand",
        "TCaDistinguishPillarByRectCommand",
        "TCaDistinguishPillarByAutoCommand",
        "TCaDistinguishPillarByNameCommand",
        "TCaAbnormityPillarDistinguishByPointCommand",
        "TCaByThreePointsCommand",
        "TCaByUpliftPointCommand",
        "TCaSlopeBoardByQuotietyCommand",
        "TCaDragShapeLineCommand",
        "TCaBatchDefSlopeBoardByBGCommand",
        "TCaBatchDefSlopeBoardBySlopeCommand",
        "TCaGirderLabelInputCommand",
        "TCaDisposeByBoardCommand",
        "TCaDisposeByGirderCommand",
        "TCaDisposeByLineCommand",
        "TCaDistinguishZCTByRectCommand",
        "TCaDistinguishZCTByPointCommand",
        "TCaAutoGenBoardByMultiSelectGirdersCommand",
        "TCaDisposeBoardBearingSteelByAutoCommand",
        "TCaDisposeSupportSteelBySameNameBoardCommand",
        "TCaDistinguishDLJCByRectCommand",
        "TCaDistinguishDLJCByAutoCommand",
        "TCaCADDLJCSheetDistinguishCommand",
        "TCaMergeGirdersCommand",
        "TCaBreakGirderCommand",
    };
    return InheritsOneOf(*command, kModeless);
}

} // namespace kvld
