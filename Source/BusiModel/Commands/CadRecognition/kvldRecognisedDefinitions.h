#pragma once
// What the recognition commands share when they turn a recognised band (a
// wall, a beam) into model objects: a project definition made from a system
// definition with nothing left behind on failure, the template's line width,
// and a two-point instance drawn on the mediator's sheet.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <functional>
#include <string_view>

class TCaComponentSet;
class TCaDigitizerShape;
class TCaImageMediator;
class TCaProject;
class TCaSysComponentSet;
class TObject;

namespace kvld::recognition {

// "线宽" of the definition's current template; 0 without it.
double TemplateLineWidth(const TCaComponentSet& Set);

// A new definition of the project's list, filled from the system definition,
// bound to the project's current floor mapping and named; Fill completes it
// (section shape, parameters) before it is listed and calculated. nullptr,
// and nothing listed, when any step raises.
TCaComponentSet* AddDefinitionFromSystem(TCaProject& Project, TCaSysComponentSet& SystemSet, std::string_view Name,
                                         const std::function<void(TCaComponentSet&)>& Fill);

// An instance of the definition drawn through the mediator from Start to End
// (model points), offset by half the template's line width; nullptr when
// nothing was placed.
TCaDigitizerShape* PlaceTwoPointShape(TCaImageMediator& Mediator, TCaComponentSet& Set, const GPointF& Start,
                                      const GPointF& End);

// The project recalculated as a part of the recognition's own undo step, its
// observers told when Sender is given. Not the full recalculation, which
// runs outside the undo history and would leave an undo that takes the
// components away but keeps their quantities.
void RecalculateInStep(TCaProject& Project, TObject* Sender = nullptr);

} // namespace kvld::recognition
