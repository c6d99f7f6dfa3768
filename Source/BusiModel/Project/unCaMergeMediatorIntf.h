#pragma once
// What the project merge asks of the drawing board's mediator when it copies
// placed instances onto a target sheet. The mediator lives with the commands,
// above the project; the merge reaches it through this interface, which the
// board's side implements over its mediator.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

class TCaBaseShape;
class TCaBluePrint;
class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaProject;

class ICaMergeMediator {
public:
    virtual ~ICaMergeMediator() = default;
    // A new plan shape of the component's digitizer type on Sheet and a new
    // section of the component, made its current one, linked to each other;
    // with Added false both are deductions. nullptr when either cannot be made.
    virtual TCaDigitizerShape* BeginComponentShape(TCaBluePrint& Sheet, TCaBluePrintComponent& Component,
                                                   bool Added) = 0;
    // The component's floor instances, one per floor mapped to Sheet.
    virtual void CreateFloorComponents(TCaProject& Project, TCaBluePrint& Sheet, TCaBluePrintComponent& Component) = 0;
    // The plan shapes of the sheets on Sheet's floor hit by the model point P
    // within Tolerance.
    virtual std::vector<TCaBaseShape*> SelectShapesOnSameFloor(TCaBluePrint& Sheet, const GPointF& P,
                                                               double Tolerance) = 0;
};
