/*
 * Carries out the merge's requests through the drawing mediator, on the sheet passed in. Beginning
 * a component's shape creates the shape and its section, then links them; the other calls are
 * handed straight on.
 */
#include "BusiModel/Commands/PlanView/kvldMergeMediator.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

TCaDigitizerShape* kvld::TMergeMediator::BeginComponentShape(TCaBluePrint& Sheet, TCaBluePrintComponent& Component,
                                                             bool Added)
{
    TCaDigitizerShape* shape = FMediator.CreateShapeForDigitizerType(&Sheet, Component.GetDigitizerType());
    TCaSectionShape* section = shape ? FMediator.CreateSectionShape(&Component) : nullptr;
    // Without a section there is no instance, so a shape already created is taken off the sheet
    // again and the caller gets null.
    if (!section) {
        if (shape)
            Sheet.RemoveShape(shape);
        return nullptr;
    }
    // Both flags are cleared together and before linking, so section and shape agree. With Added
    // true they keep the values they were created with.
    if (!Added) {
        section->SetIsAdded(false);
        shape->SetIsAdded(false);
    }
    FMediator.LinkSectionToShape(section, shape);
    return shape;
}

void kvld::TMergeMediator::CreateFloorComponents(TCaProject& Project, TCaBluePrint& Sheet,
                                                 TCaBluePrintComponent& Component)
{
    FMediator.CreateFloorComponents(&Project, &Sheet, &Component);
}

std::vector<TCaBaseShape*> kvld::TMergeMediator::SelectShapesOnSameFloor(TCaBluePrint& Sheet, const GPointF& P,
                                                                         double Tolerance)
{
    std::vector<TCaBaseShape*> shapes;
    // The mediator fills the local list, which is returned by value.
    FMediator.SelectShapesOnSameFloor(&Sheet, P, false, shapes, Tolerance);
    return shapes;
}
