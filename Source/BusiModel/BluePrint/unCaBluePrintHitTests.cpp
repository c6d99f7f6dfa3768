// What a click or a selection finds among the sheet's lists, in the order
// the plan view relies on: the selection first, so that a selected shape
// lying under another one stays the one clicked.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaLabel.h"
#include "BusiModel/Shapes/unCaShapeList.h"

namespace {

// Both are compared with Shift as whole values, not bit by bit, so any other combination counts as
// neither.
constexpr int kCtrlClick = 12;
constexpr int kPlainClick = 8;

template <class T> std::vector<T*> SelectedOf(const TCaShapeList& List, bool VisibleOnly = false)
{
    std::vector<T*> selected;
    for (int i = 0; i < List.GetCount(); ++i)
        if (auto* shape = dynamic_cast<T*>(List.GetItem(i));
            shape && shape->GetSelected() && (!VisibleOnly || shape->GetVisible()))
            selected.push_back(shape);
    return selected;
}

} // namespace

// Free shapes come before those that are parasitic or not added, each group in list order. With A
// free, B parasitic and C free, all selected, the result is A, C, B. FindShapeAt tests in this
// order, so a free shape wins over a parasitic one at the same spot.
std::vector<TCaDigitizerShape*> TCaBluePrint::GetSelectedShapes()
{
    std::vector<TCaDigitizerShape*> first;
    std::vector<TCaDigitizerShape*> last;
    if (!FShapeList)
        return first;
    for (TCaDigitizerShape* shape : SelectedOf<TCaDigitizerShape>(*FShapeList))
        (shape->IsParasitic() || !shape->GetIsAdded() ? last : first).push_back(shape);
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

std::vector<TCaBaseShape*> TCaBluePrint::GetAllSelected()
{
    std::vector<TCaBaseShape*> all;
    std::vector<TCaBaseShape*> hosted;
    if (FShapeList)
        for (TCaDigitizerShape* shape : SelectedOf<TCaDigitizerShape>(*FShapeList)) {
            if (shape->IsParasitic())
                hosted.push_back(shape);
            else
                all.insert(all.begin(), shape);
        }
    all.insert(all.end(), hosted.begin(), hosted.end());
    for (TCaRegionShape* region : GetSelectedRegionShapes())
        all.push_back(region);
    for (TCaNote* note : FNoteList.GetSelectedNotes())
        all.push_back(note);
    for (TCaAssistantShape* assistant : GetSelectedAssistant())
        all.push_back(assistant);
    return all;
}

std::vector<TCaRegionShape*> TCaBluePrint::GetSelectedRegionShapes() { return SelectedOf<TCaRegionShape>(FRegionShapes); }

std::vector<TCaAssistantShape*> TCaBluePrint::GetSelectedAssistant()
{
    // An assistant shape that is selected but hidden is left out.
    return SelectedOf<TCaAssistantShape>(FAssistantShapes, true);
}

TCaBaseShape* TCaBluePrint::FindShapeAt(int Shift, double X, double Y, double Scale)
{
    // The loop runs over a copy of the selection, so deselecting shapes on the way does not
    // disturb it. It stops at the first hit, and the selected shapes behind that one keep their
    // state.
    for (TCaDigitizerShape* shape : GetSelectedShapes()) {
        if (Shift != kCtrlClick)
            shape->UnselectAllPoints();
        // This comes before the hit test, so the shape that is hit has been deselected as well by
        // the time it becomes the current one.
        if (Shift == kPlainClick && shape->GetSelected())
            shape->SetSelected(false);
        if (shape->HitTest(X, Y, Scale) != 0) {
            SetCurrentShape(shape);
            return shape;
        }
    }
    TCaBaseShape* hit = FAssistantShapes.FindShapeAt(X, Y, Scale);
    if (!hit && FShapeList)
        hit = FShapeList->PickAt(X, Y, Scale);
    // Regions are asked only when no assistant or plan shape was hit; a region's whole inside
    // counts as a hit here and would otherwise hide the shapes drawn within it.
    if (!hit)
        for (TCaRegionShape* region : GetSelectedRegionShapes()) {
            if (Shift != kCtrlClick)
                region->UnselectAllPoints();
            if (region->HitTestInsideAt(X, Y, Scale)) {
                SetCurrentShape(region);
                return region;
            }
        }
    if (!hit)
        hit = FRegionShapes.FindAt(X, Y, Scale);
    // A click that hits nothing leaves the current shape as it was.
    if (hit)
        SetCurrentShape(hit);
    return hit;
}

TCaNote* TCaBluePrint::FindNoteAt(int Shift, double X, double Y, double Scale)
{
    // Selected notes passed over before the hit are deselected unless Ctrl is held. The hit one is
    // returned at once, with the current shape unchanged.
    for (TCaNote* note : FNoteList.GetSelectedNotes()) {
        if (note->HitTestBody(X, Y, Scale))
            return note;
        if (Shift != kCtrlClick)
            note->SetSelected(false);
    }
    TCaNote* note = FNoteList.FindAt(X, Y, Scale);
    // A note found here takes the place of the current shape, but a label leaves that shape
    // current.
    if (note && !dynamic_cast<TCaLabel*>(note))
        SetCurrentShape(nullptr);
    return note;
}
