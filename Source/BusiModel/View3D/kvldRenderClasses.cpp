#include "BusiModel/View3D/kvldRenderClasses.h"

#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"
#include "BusiModel/View3D/unCaBoard3DRender.h"
#include "BusiModel/View3D/unCaPillar3DRender.h"
#include "BusiModel/View3D/unCaWall3DRender.h"

#include <array>

namespace kvld {

namespace {

// In the order the render list keeps them.
const std::array<TCa3DObjectRenderClass, 10> kRenderClasses{{
    {"TCaConcretPillar_Rectangle", &TCaConcretPillar_Rectangle::Make},
    {"TCaStructPillar_Rectangle", &TCaStructPillar_Rectangle::Make},
    {"TCaStonePillar_Rectangle", &TCaStonePillar_Rectangle::Make},
    {"TCaBrickPillar_Rectangle", &TCaBrickPillar_Rectangle::Make},
    {"TCaHiddenPillar_Rectangle", &TCaHiddenPillar_Rectangle::Make},
    {"TCaConcretBoard", &TCaConcretBoard::Make},
    {"TCaConcretWall", &TCaConcretWall::Make},
    {"TCaBrickWall", &TCaBrickWall::Make},
    {"TCaFillWall", &TCaFillWall::Make},
    {"TCaLiftWall", &TCaLiftWall::Make},
}};

} // namespace

void RegisterRenderClasses()
{
    for (const TCa3DObjectRenderClass& renderClass : kRenderClasses)
        Get3DObjectRenderFactory().Register(renderClass);
}

void UnregisterRenderClasses()
{
    for (const TCa3DObjectRenderClass& renderClass : kRenderClasses)
        Get3DObjectRenderFactory().Unregister(renderClass);
}

} // namespace kvld
