// What the rule result lists' collection passes ask of a project component:
// the holes cut out of it, which are the deducted sections of its sheet
// component, each measured by the shape drawn for it.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldFastCast.h"

namespace {

// The sections of the sheet component's list that are not added, in order.
std::vector<ICaPlanSectionShape*> DeductedSections(TCaComponent& Component)
{
    std::vector<ICaPlanSectionShape*> sections;
    auto* list = kvld::FastCast<IList>(Component.GetSectionShapeListIntf());
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto* section = kvld::FastCast<ICaPlanSectionShape>(list->GetItem(i)); section && !section->GetIsAdded())
            sections.push_back(section);
    return sections;
}

} // namespace

int TCaComponent::GetSlabHoleCount() { return static_cast<int>(DeductedSections(*this).size()); }

void TCaComponent::GetSlabHole(int Index, double& Area, double& Perimeter)
{
    Area = 0;
    Perimeter = 0;
    const std::vector<ICaPlanSectionShape*> sections = DeductedSections(*this);
    if (Index < 0 || Index >= static_cast<int>(sections.size()))
        return;
    auto* shape = kvld::FastCast<TCaDigitizerShape>(sections[static_cast<std::size_t>(Index)]->GetDrawShape());
    if (!shape)
        return;
    Area = shape->GetArea();
    if (TCaShapeGraphic* graphic = shape->GetShapeGraphic())
        Perimeter = graphic->GetLength();
}
