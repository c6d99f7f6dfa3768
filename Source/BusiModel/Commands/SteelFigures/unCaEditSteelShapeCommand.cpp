/*
 * Moves or removes the selected elements of a figure's canvas and enters the figure editor's
 * commands into the command factory. Both commands reach the canvas through SteelImageMediator, so
 * the caller sets it before running them, and for a move also MousePoint and Reference. Without a
 * mediator or a canvas they return false and change nothing. Registration and its reverse walk the
 * same table of class infos, so they cover the same set of commands.
 */
#include "BusiModel/Commands/SteelFigures/unCaEditSteelShapeCommand.h"

#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Commands/SteelFigures/unCaAddSteelShapeCommand.h"
#include "BusiModel/Commands/SteelFigures/unCaSelectSteelShapeCommand.h"
#include "BusiModel/Commands/SteelFigures/unCaSteelImageMediator.h"
#include "BusiModel/SteelShapes/unCaBaseSteelStoreShape.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"

KVLD_DEFINE_CLASS(TCaMoveSteelShapeCommand, TCaBaseCommand, kvld::NewCommandObject<TCaMoveSteelShapeCommand>, {})
KVLD_DEFINE_CLASS(TCaRemoveSteelShapeCommand, TCaBaseCommand, kvld::NewCommandObject<TCaRemoveSteelShapeCommand>, {})

bool TCaMoveSteelShapeCommand::DoExecute()
{
    TCaSteelCanvas* canvas = SteelImageMediator ? SteelImageMediator->GetSteelCanvas() : nullptr;
    if (!canvas)
        return false;
    const std::vector<TCaBaseSteelStoreShape*> selected = canvas->GetSelectedShapes();
    // The offset is the mouse point minus the reference: a mouse point of (120, 80) with a
    // reference of (100, 50) gives dx 20 and dy 30.
    const double dx = MousePoint.X - Reference.X;
    const double dy = MousePoint.Y - Reference.Y;
    if (selected.size() == 1) {
        TCaBaseSteelStoreShape& shape = *selected.front();
        const int picked = shape.GetSelectedPointCount();
        if (picked == 1) {
            // The mouse position has to be stored in the shape before the loop below, because
            // MovePoint() is handed only the vertex index and the reference. The target reaches
            // the shape through its mouse point alone.
            if (TCaSteelStorePoint* mouse = shape.GetMousePoint()) {
                mouse->SetX(MousePoint.X);
                mouse->SetY(MousePoint.Y);
            }
            TCaSteelStorePointList* points = shape.GetSteelPointList();
            for (int i = 0; points && i < points->Count(); ++i)
                if (points->Points(i)->GetSelected())
                    shape.MovePoint(i, Reference.X, Reference.Y);
        } else if (picked == 0) {
            shape.MoveBy(dx, dy);
        }
        // Two or more picked vertices match neither case: the element stays where it is and the
        // command still reports success.
        return true;
    }
    // With several elements selected, picked vertices are not looked at; each element moves as a
    // whole by the same offset. An empty selection passes through here too and returns true.
    for (TCaBaseSteelStoreShape* shape : selected)
        shape->MoveBy(dx, dy);
    return true;
}

bool TCaRemoveSteelShapeCommand::DoExecute()
{
    TCaSteelCanvas* canvas = SteelImageMediator ? SteelImageMediator->GetSteelCanvas() : nullptr;
    if (!canvas)
        return false;
    // The pointers are gathered in a vector of the command's own before the first removal.
    // Removing an element takes it out of the canvas, so the loop must not depend on the canvas's
    // own selection lists while it runs.
    std::vector<TCaBaseSteelStoreShape*> doomed(canvas->GetSelectedDigitizerShapes().begin(),
                                                canvas->GetSelectedDigitizerShapes().end());
    doomed.insert(doomed.end(), canvas->GetSelectedNotes().begin(), canvas->GetSelectedNotes().end());
    doomed.insert(doomed.end(), canvas->GetSelectedAssistantShapes().begin(),
                  canvas->GetSelectedAssistantShapes().end());
    // The canvas forgets its current element or note before freeing it.
    for (TCaBaseSteelStoreShape* shape : doomed)
        canvas->RemoveElement(shape);
    return true;
}

namespace kvld {

namespace {

// A new command of the editor needs its entry here to be registered and unregistered. The abstract
// steps of the hierarchy, such as TCaBaseSelectSteelShapeCommand, are left out; only commands that
// are run themselves are listed.
const TClassInfo* const kSteelFigureCommands[] = {
    &TCaSelectSteelShapeCommand::StaticClassInfo(), &TCaMutiSelectSteelShapeCommand::StaticClassInfo(),
    &TCaAddSteelPointCommand::StaticClassInfo(),    &TCaAddSteelWordCommand::StaticClassInfo(),
    &TCaAddSteelVariableCommand::StaticClassInfo(), &TCaAddSteelLineCommand::StaticClassInfo(),
    &TCaAddSteelArcCommand::StaticClassInfo(),      &TCaAddSteelRoundCommand::StaticClassInfo(),
    &TCaAddSteelArrowCommand::StaticClassInfo(),    &TCaMoveSteelShapeCommand::StaticClassInfo(),
    &TCaRemoveSteelShapeCommand::StaticClassInfo(),
};

} // namespace

void RegisterSteelFigureCommandClasses()
{
    for (const TClassInfo* info : kSteelFigureCommands)
        GetCommandFactory().RegisterClass(*info);
}

void UnregisterSteelFigureCommandClasses()
{
    for (const TClassInfo* info : kSteelFigureCommands)
        GetCommandFactory().UnregisterClass(*info);
}

} // namespace kvld
