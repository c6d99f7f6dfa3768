/*
 * Decides whether two placed shapes overlap in a way worth reporting, and gathers the components
 * of such neighbours from a shape's intersection links.
 */
#include "BusiModel/Rules/kvldShapeOverlaps.h"

#include "BusiModel/Rules/unCaCompOverLapCheckerFactory.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"

#include <memory>

namespace kvld {

bool IsOverlapReported(TCaDigitizerShape& Shape, TCaDigitizerShape& Other)
{
    // The first shape alone selects the checker, so swapping the arguments may change the answer;
    // without a checker nothing is reported.
    const std::unique_ptr<TCaCompOverLapChecker> checker =
        GetCompOverLapCheckerFactory().CreateChecker(Shape.GetCompCategory(), Shape.GetCompSubClass());
    return checker && checker->Check(&Shape, &Other);
}

bool CollectOverlappingComponents(TCaDigitizerShape& Shape, std::vector<TObject*>& List)
{
    if (TCaIntersectShapeList* links = Shape.GetIntersectShapes())
        for (int i = 0; i < links->GetCount(); ++i)
            if (TCaDigitizerShape* other = links->GetShape(i); other && IsOverlapReported(Shape, *other))
                if (TObject* component = other->GetPrjComponent())
                    List.push_back(component);
    // List is appended to, not cleared, so entries passed in also make this true.
    return !List.empty();
}

} // namespace kvld
