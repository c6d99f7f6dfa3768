/*
 * Holds the editor's current command and works out what a click on the canvas selects. The base
 * class swaps, starts, runs and ends the command, asking it first whether the step is possible.
 * The derived class adds the canvas: SelectAt() first offers a click to SelectInSelection(), which
 * deals with elements already selected, and searches the whole canvas only if that declines. Both
 * leave their outcome in FSelectMode and FLastPointIndex. The current shape itself is kept by the
 * canvas, not here.
 */
#include "BusiModel/Commands/SteelFigures/unCaSteelImageMediator.h"

#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/SteelFigures/unCaSelectSteelShapeCommand.h"
#include "BusiModel/SteelShapes/unCaBaseSteelStoreShape.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"

#include <algorithm>

// Setting the command that is already current does nothing, so it is not finished by mistake. The
// new command is stored before the previous one finishes; should Finish() call back into the
// mediator, it finds the new command there.
void TCaBaseSteelImageMediator::SetCurrentCommand(TCaBaseCommand* Command)
{
    if (Command == FCurrentCommand)
        return;
    TCaBaseCommand* previous = FCurrentCommand;
    FCurrentCommand = Command;
    if (previous)
        previous->Finish();
}

bool TCaBaseSteelImageMediator::CanEndCommand() { return FCurrentCommand && FCurrentCommand->CanFinish(); }
bool TCaBaseSteelImageMediator::CanRunCommand() { return FCurrentCommand && FCurrentCommand->CanRun(); }
bool TCaBaseSteelImageMediator::CanStartCommand() { return FCurrentCommand && FCurrentCommand->CanStart(); }

// The result is true even when there is no command or it cannot start, so it does not tell whether
// anything was started.
bool TCaBaseSteelImageMediator::StartCurrentCommand()
{
    if (CanStartCommand())
        FCurrentCommand->Start();
    return true;
}

bool TCaBaseSteelImageMediator::EndCurrentCommand()
{
    if (CanEndCommand()) {
        // The member is cleared before Finish() runs, so a call back from there sees no current
        // command and cannot end the same one twice.
        TCaBaseCommand* ended = FCurrentCommand;
        FCurrentCommand = nullptr;
        ended->Finish();
    }
    return true;
}

bool TCaBaseSteelImageMediator::RunCurrentCommand()
{
    if (CanRunCommand())
        FCurrentCommand->Run();
    return true;
}

// ---- TCaSteelImageMediator -----------------------------------------------------------------

TCaBaseSteelStoreShape* TCaSteelImageMediator::GetCurBaseSteelShape() const
{
    return FSteelCanvas ? FSteelCanvas->GetCurrentShape() : nullptr;
}

// An element still being drawn ends its drawing before the canvas moves on to another one. Passing
// nullptr leaves the canvas without a current shape; passing the current shape again does not end
// its drawing.
void TCaSteelImageMediator::SetCurBaseSteelShape(TCaBaseSteelStoreShape* Shape)
{
    if (!FSteelCanvas || Shape == FSteelCanvas->GetCurrentShape())
        return;
    if (TCaBaseSteelStoreShape* previous = FSteelCanvas->GetCurrentShape();
        previous && previous->GetSteelShapeState() == csDrawing)
        previous->EndDrawing();
    FSteelCanvas->SetCurrentShape(Shape);
}

void TCaSteelImageMediator::Rotate(double Angle)
{
    if (!FSteelCanvas)
        return;
    const std::vector<TCaBaseSteelStoreShape*> selected = FSteelCanvas->GetSelectedShapes();
    for (TCaBaseSteelStoreShape* shape : selected)
        shape->Rotate(Angle);
}

// True for the click and the rubber band alike, as both derive from the class tested here; without
// a current command the cast yields nullptr and the answer is false.
bool TCaSteelImageMediator::IsSelectCommandCurrent() const
{
    return dynamic_cast<TCaBaseSelectSteelShapeCommand*>(GetCurrentCommand()) != nullptr;
}

// A missing canvas counts as an empty spot.
bool TCaSteelImageMediator::NothingAt(int /*Shift*/, double Scale, double X, double Y) const
{
    return !FSteelCanvas || !FSteelCanvas->FindShapeAt(X, Y, Scale);
}

// Handles a click that falls on something already selected and returns true when it has done so;
// false sends SelectAt() on to a fresh search. The canvas must exist, as it is not checked here.
bool TCaSteelImageMediator::SelectInSelection(float X, float Y, bool AddMode, float Scale)
{
    const std::vector<TCaBaseSteelStoreShape*> selected = FSteelCanvas->GetSelectedShapes();
    if (selected.empty())
        return false;
    const auto hit = std::find_if(selected.begin(), selected.end(),
                                  [&](TCaBaseSteelStoreShape* Shape) { return Shape->IsHitAt(X, Y, Scale); });
    TCaBaseSteelStoreShape* found = hit == selected.end() ? nullptr : *hit;
    // Selected notes are asked when just one element is selected or no selected one was hit, and a
    // note that is hit then replaces the shape found. With several selected and one of them hit,
    // that shape stands.
    if (selected.size() == 1 || !found) {
        const std::vector<TCaSteelStoreShapeNote*> notes = FSteelCanvas->GetSelectedNotes();
        const auto note = std::find_if(notes.begin(), notes.end(),
                                       [&](TCaSteelStoreShapeNote* Note) { return Note->IsHitAt(X, Y, Scale); });
        if (note != notes.end())
            found = *note;
    }
    if (!found)
        return false;
    FLastPointIndex = found->GetHitIndex(X, Y, Scale);
    // A vertex that is already picked comes first, whichever selected shape it belongs to. Add
    // mode unpicks it; a plain click leaves the picks as they are, so a group of vertices survives
    // the click.
    for (TCaBaseSteelStoreShape* shape : selected)
        if (TCaSteelStorePoint* vertex = shape->FindSelectedPointAt(X, Y, Scale)) {
            if (AddMode)
                vertex->SetSelected(false);
            FSelectMode = smPoint;
            return true;
        }
    // A plain click beside the element's body, for instance on a vertex not yet picked, drops the
    // earlier picks of all selected elements and notes. Add mode keeps them, and so does a click
    // on the body.
    if (found->GetHitStateAt(X, Y, Scale) != phShape && !AddMode) {
        for (TCaBaseSteelStoreShape* shape : FSteelCanvas->GetSelectedShapes())
            shape->ClearPointSelection();
        for (TCaSteelStoreShapeNote* note : FSteelCanvas->GetSelectedNotes())
            note->ClearPointSelection();
    }
    if (found->HitTest(X, Y, Scale) != phPoint) {
        // In add mode a second click on a selected element takes it out of the selection, and the
        // canvas is left without a current shape.
        if (AddMode) {
            found->SetSelected(false);
            SetCurBaseSteelShape(nullptr);
        } else {
            SetCurBaseSteelShape(found);
        }
        FSelectMode = smShape;
    } else {
        SetCurBaseSteelShape(found);
        FSelectMode = smPoint;
    }
    return true;
}

void TCaSteelImageMediator::SelectAt(double X, double Y, int Shift, double Scale)
{
    if (!FSteelCanvas)
        return;
    // Shift has to equal the add mode value exactly; any other value counts as a plain click.
    const bool addMode = Shift == kSteelAddModeShift;
    const auto x = static_cast<float>(X);
    const auto y = static_cast<float>(Y);
    const auto scale = static_cast<float>(Scale);
    if (SelectInSelection(x, y, addMode, scale))
        return;
    TCaBaseSteelStoreShape* shape = FSteelCanvas->SelectShapeAt(Shift, X, Y, Scale);
    // Notes are searched only where no shape was found, so a shape wins over a note at the same
    // spot.
    TCaSteelStoreShapeNote* note = shape ? nullptr : FSteelCanvas->FindNoteAt(X, Y, Scale);
    FSelectMode = smNone;
    if (note) {
        FSelectMode = smNote;
        const std::vector<TCaSteelStoreShapeNote*> notes = FSteelCanvas->GetSelectedNotes();
        // A plain click on a note outside the selection replaces the selection, while one that is
        // already selected keeps its companions. Clearing has to come before SetSelected(), or the
        // note would lose its own mark.
        if (!addMode && std::find(notes.begin(), notes.end(), note) == notes.end())
            FSteelCanvas->ClearSelection();
        note->SetSelected(true);
        FSteelCanvas->SetCurrentShape(note);
        FHasShapeSelected = true;
        return;
    }
    if (shape) {
        FLastPointIndex = shape->GetHitIndex(x, y, scale);
        // A vertex hit selects its shape without clearing the other selected elements.
        if (shape->GetPointHitState() == phPoint) {
            shape->SetSelected(true);
            FHasShapeSelected = true;
            FSelectMode = smPoint;
        } else {
            const std::vector<TCaBaseSteelStoreShape*> selected = FSteelCanvas->GetSelectedShapes();
            if (!addMode && std::find(selected.begin(), selected.end(), shape) == selected.end()) {
                FSteelCanvas->ClearSelection();
                FSteelCanvas->SetCurrentShape(shape);
            }
            shape->SetSelected(true);
            FHasShapeSelected = true;
            // An index of -1 means that no part was hit: -1 gives smShape, while an index such as
            // 2 gives smLineShape.
            FSelectMode = FLastPointIndex != -1 ? smLineShape : smShape;
        }
    }
    // Reached only after a fresh search that found no note. A click on an empty spot reports
    // nullptr with smNone, so the handler must accept a null shape.
    if (OnAfterSelectShape)
        OnAfterSelectShape(shape, FSelectMode);
}
