/*
 * Tells the placed instances of a template that their geometry changed, so that their drawn shapes
 * can follow.
 */
#include "BusiModel/ComponentSets/kvldPlacedShapesRefresh.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

namespace kvld {

namespace {
// The change kind a shape's geometry is announced with.
constexpr int kKindGeometry = 6;
} // namespace

void RefreshPlacedShapes(TCaTemplateComponent& Template)
{
    for (TObject* instance : Template.GetInstances()) {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(instance);
        if (!component)
            continue;
        // Set before the shape is notified, and also for a component without a placed shape.
        component->IncludeChangeKind(kKindGeometry);
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(component->GetAddedDigitizerShape()))
            shape->NotifyParamChanged();
    }
}

} // namespace kvld
