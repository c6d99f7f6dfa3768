/*
 * Removes placed shapes from a sheet, or from all sheets of its floor, together with what depends
 * on them. The order matters: affected components are gathered while the shapes still exist, their
 * sections are copied for editing, references to points are cleared, and only then do the shapes
 * go, hosted ones before hosts. Components left without sections are dropped from the project
 * last.
 */
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/LineArea/unCaDigitizerShapeList.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>
#include <iterator>

namespace kvld {

void RemovePlacedShapes(TCaProject* Project, TCaBluePrint& Sheet, const std::vector<TCaDigitizerShape*>& Shapes)
{
    // A shape takes its section out of its component's section list, which
    // lives outside the undo pages.
    std::vector<TCaBluePrintComponent*> components;
    // Each component is listed once, however many of the shapes share it, so its sections are
    // copied once.
    for (TCaDigitizerShape* shape : Shapes)
        if (TCaBluePrintComponent* component = ComponentOf(shape);
            component && std::find(components.begin(), components.end(), component) == components.end())
            components.push_back(component);
    // A point shape's ID names adjustments of the lines on its sheet, which go
    // with it: their components' sections are edited as copies too.
    auto* planShapes = dynamic_cast<TCaDigitizerShapeList*>(Sheet.GetShapeList());
    // Only the shapes that other shapes refer to, kept for the clearing step after the copies are
    // made.
    std::vector<TCaDigitizerShape*> points;
    for (TCaDigitizerShape* shape : Shapes)
        if (const auto referrers = planShapes && SheetHolds(Sheet, shape) ? planShapes->PointReferrers(shape)
                                                                          : std::vector<TCaDigitizerShape*>();
            !referrers.empty()) {
            points.push_back(shape);
            for (TCaDigitizerShape* line : referrers)
                if (TCaBluePrintComponent* component = ComponentOf(line);
                    component && std::find(components.begin(), components.end(), component) == components.end())
                    components.push_back(component);
        }
    // Has to precede both the clearing of references and the removals, since these change the
    // sections.
    for (TCaBluePrintComponent* component : components)
        component->CopySectionsForEdit();
    for (TCaDigitizerShape* point : points)
        planShapes->RemovePointReferences(point);
    // Hosts wait until the hosted shapes are gone. For wall A, door B, wall C, the door goes
    // first, then C, then A.
    std::vector<TCaDigitizerShape*> hosts;
    for (auto shape = Shapes.rbegin(); shape != Shapes.rend(); ++shape) {
        // A removal may take other shapes with it. The sheet test only compares pointers, so it
        // comes before the first call on the shape; it also skips a shape listed twice.
        if (!SheetHolds(Sheet, *shape))
            continue;
        if (!(*shape)->IsParasitic())
            hosts.push_back(*shape);
        else
            Sheet.RemoveShape(*shape);
    }
    // From the last to the first: removed in that order.
    for (TCaDigitizerShape* host : hosts)
        if (SheetHolds(Sheet, host))
            Sheet.RemoveShape(host);
    // Without a project the shapes still go, but no component is dropped. Being listed is checked
    // before the section count, so only a component the project still holds is asked for its
    // sections.
    TCaBluePrintComponentList* placed = Project ? Project->GetBluePrintComponentList() : nullptr;
    for (TCaBluePrintComponent* component : components)
        if (placed && placed->IndexOf(component) >= 0 && component->GetSectionShapeList()->GetCount() == 0)
            Project->RemoveBluePrintComponent(component);
}

// A null Sheet yields no floor sheets and the result 0. Shapes that no sheet of the floor holds
// are ignored and not counted.
int RemoveShapesFromFloorSheets(TCaBluePrint* Sheet, const std::vector<TCaDigitizerShape*>& Shapes)
{
    auto* project = Sheet ? dynamic_cast<TCaProject*>(Sheet->GetRoot()) : nullptr;
    int removed = 0;
    for (TCaBluePrint* sheet : FloorSheetsOf(Sheet)) {
        // Each sheet gets only its own shapes. Shapes may by now contain pointers removed with an
        // earlier sheet, which the test compares without following.
        std::vector<TCaDigitizerShape*> held;
        std::copy_if(Shapes.begin(), Shapes.end(), std::back_inserter(held),
                     [sheet](TCaDigitizerShape* Shape) { return SheetHolds(*sheet, Shape); });
        RemovePlacedShapes(project, *sheet, held);
        removed += static_cast<int>(held.size());
    }
    return removed;
}

} // namespace kvld
