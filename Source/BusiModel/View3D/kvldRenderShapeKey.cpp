/*
 * Derives a component's render key from its section shape, its subclass and the slope of its drawn
 * shapes.
 */
#include "BusiModel/View3D/kvldRenderShapeKey.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"

#include <algorithm>
#include <vector>

std::string kvld::RenderShapeKey(TCaComponent& Component)
{
    std::vector<TCaDigitizerShape*> shapes;
    Component.GetDrawnShapes(shapes);
    const auto added = [](const TCaDigitizerShape* s) { return s->GetIsAdded(); };
    // One added shape with the slope flag set is enough; shapes not added don't count.
    const bool sloped = std::any_of(shapes.begin(), shapes.end(), [&](const TCaDigitizerShape* s) {
        return added(s) && s->GetSlopeBoardData() && s->GetSlopeBoardData()->IFE;
    });
    const std::string subClass = Component.GetCompSubClass();
    const TCaBaseParameterizeShape* shape = Component.GetParameterizeShapeObj();
    if (shape) {
        std::string key = shape->ClassName();
        // Other section shapes keep their class name even when sloped.
        if (key == "TCaBoardParameterizeShape")
            key = sloped ? "斜板" : "";
        // Tested last, so it replaces whatever key was found before.
        if (subClass == "砖石条基" || subClass == "砼条基")
            key = "aaa";
        return key;
    }
    std::string key = sloped ? "斜板" : "";
    if ((subClass == "筏板" || subClass == "桩承台") && std::any_of(shapes.begin(), shapes.end(), added))
        key = "aaa";
    return key;
}
