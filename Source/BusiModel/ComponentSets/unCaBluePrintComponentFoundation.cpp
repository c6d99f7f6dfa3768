// What the vertical deduction run reads of a foundation's sheet component:
// the components its section shapes meet and its floor instance on a floor.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"

std::vector<TObject*> TCaBluePrintComponent::CollectSectionIntersectingComponents()
{
    std::vector<TObject*> list;
    if (TCaSectionShapeList* sections = GetSectionShapeList())
        for (int i = 0; i < sections->GetCount(); ++i)
            if (TCaSectionShape* section = sections->Items(i))
                section->CollectIntersectingComponents(list);
    return list;
}

TObject* TCaBluePrintComponent::FindOverlappingFloorComponent(std::string_view Floor)
{
    return FindFloorComponentOverlapping(Floor);
}
