/*
 * Takes a snapshot of what the placed components hold before an undo or redo and hands it, with a
 * second one taken afterwards, to the project's component list. The two hooks work as a pair
 * through FBefore, which stays empty when there is no open project or no placed list.
 */
#include "BusiModel/Project/kvldStoreyComponentFollow.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"

namespace kvld {

namespace {

TCaProject* OpenProject()
{
    TAppContext* context = AppContext();
    TCaDocument* document = context ? context->GetDocument() : nullptr;
    return document ? document->GetProject() : nullptr;
}

} // namespace

void TStoreyComponentFollow::PrepareUndoRedo(std::string_view)
{
    TCaProject* project = OpenProject();
    TCaBluePrintComponentList* placed = project ? project->GetBluePrintComponentList() : nullptr;
    FBefore = placed ? PlacedStoreyComponents(*placed) : TStoreyComponents();
}

void TStoreyComponentFollow::RefreshAfterUndoRedo(std::string_view)
{
    TCaProject* project = OpenProject();
    TCaBluePrintComponentList* placed = project ? project->GetBluePrintComponentList() : nullptr;
    if (placed && project->GetComponentList())
        FollowPlacedStoreyComponents(*project->GetComponentList(), FBefore, PlacedStoreyComponents(*placed));
    // A snapshot serves one undo or redo; the next one starts from its own.
    FBefore.clear();
}

} // namespace kvld
