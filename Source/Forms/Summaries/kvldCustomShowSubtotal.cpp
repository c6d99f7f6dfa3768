/*
 * Turns selected shapes into a list of quantity summaries and hands that list to a view.
 * ShowShapes follows each shape's ID path to a project component and adds that component's floor
 * components to the list, then makes the project its owner before the view shows it. FormClose
 * undoes this, but keeps the list object for the next showing.
 */
#include "Forms/Summaries/kvldCustomShowSubtotal.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "Platform/Core/TObject.h"

#include <string>

namespace kvld {

TCustomShowSubtotal::TCustomShowSubtotal(ICompSubtotalView& View)
    : FView(View), FSummaries(MakeObject<TCaCompSummaryList>())
{
}

TCustomShowSubtotal::~TCustomShowSubtotal() = default;

void TCustomShowSubtotal::ShowShapes(TCaProject* Project, const std::vector<TCaDigitizerShape*>& Shapes)
{
    if (!Project)
        return;
    for (TCaDigitizerShape* shape : Shapes) {
        // A null shape is skipped, as is a path that leads to nothing or to another kind of
        // object.
        auto* component =
            shape ? dynamic_cast<TCaBluePrintComponent*>(Project->FindByIDPath(shape->GetComponentIdPath())) : nullptr;
        if (!component)
            continue;
        for (TCaComponent* floorComponent : component->GetFloorComponents()) {
            // Adding moves a component out of the summary it names; this
            // list only shows quantities, so the component keeps its own.
            const std::string ownSummary = floorComponent->GetCompSummaryIDPath();
            FSummaries->AddComponent(floorComponent);
            floorComponent->SetCompSummaryIDPath(ownSummary);
        }
    }
    FSummaries->SetOwner(Project);
    FView.ShowSummaries(*FSummaries, *Project);
}

void TCustomShowSubtotal::FormClose()
{
    FSummaries->SetOwner(nullptr);
    FSummaries->Clear();
}

} // namespace kvld
