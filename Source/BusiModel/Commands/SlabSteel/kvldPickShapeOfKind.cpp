#include "BusiModel/Commands/SlabSteel/kvldPickShapeOfKind.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <vector>

namespace kvld {

TCaDigitizerShape* PickShapeOfKind(TCaImageMediator& Mediator, const GPointF& At, const std::string& SubClass,
                                   const std::string& Category, double Tolerance)
{
    std::vector<TCaBaseShape*> shapes;
    if (!Mediator.CollectShapesAt(At, shapes, true, false, Tolerance))
        return nullptr;
    for (TCaBaseShape* shape : shapes)
        if (auto* found = dynamic_cast<TCaDigitizerShape*>(shape);
            found && found->GetCompCategory() == Category && found->GetCompSubClass() == SubClass) {
            Mediator.SelectShape(found, true);
            return found;
        }
    return nullptr;
}

} // namespace kvld
