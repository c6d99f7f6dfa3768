#include "BusiModel/View3D/kvldRenderClasses.h"

#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"
#include "BusiModel/View3D/unCaBoard3DRender.h"
#include "BusiModel/View3D/unCaGirder3DRender.h"
#include "BusiModel/View3D/unCaLintel3DRender.h"
#include "BusiModel/View3D/unCaPillar3DRender.h"
#include "BusiModel/View3D/unCaWall3DRender.h"

#include <array>

namespace kvld {

namespace {

// In the order the render list keeps them.
const std::array<TCa3DObjectRenderClass, 24> kRenderClasses{{
    {"TCaConcretPillar_Rectangle", &TCaConcretPillar_Rectangle::Make},
    {"TCaStructPillar_Rectangle", &TCaStructPillar_Rectangle::Make},
    {"TCaStonePillar_Rectangle", &TCaStonePillar_Rectangle::Make},
    {"TCaBrickPillar_Rectangle", &TCaBrickPillar_Rectangle::Make},
    {"TCaHiddenPillar_Rectangle", &TCaHiddenPillar_Rectangle::Make},
    {"TCaFrameGirder_Rectangle", &TCaFrameGirder_Rectangle::Make},
    {"TCaFrameGirder_NotRect", &TCaFrameGirder_NotRect::Make},
    {"TCaNotFrameGirder_Rectangle", &TCaNotFrameGirder_Rectangle::Make},
    {"TCaNotFrameGirder_NotRect", &TCaNotFrameGirder_NotRect::Make},
    {"TCaIndeGirder_Rectangle", &TCaIndeGirder_Rectangle::Make},
    {"TCaIndeGirder_NotRect", &TCaIndeGirder_NotRect::Make},
    {"TCaGuoGirder_Rectangle", &TCaGuoGirder_Rectangle::Make},
    {"TCaGuoGirder_NotRect", &TCaGuoGirder_NotRect::Make},
    {"TCaRoofFrameGirder_Rectangle", &TCaRoofFrameGirder_Rectangle::Make},
    {"TCaRoofFrameGirder_NotRect", &TCaRoofFrameGirder_NotRect::Make},
    {"TCaLGirder_Rectangle", &TCaLGirder_Rectangle::Make},
    {"TCaLGirder_NotRect", &TCaLGirder_NotRect::Make},
    {"TCaAGirder_Rectangle", &TCaAGirder_Rectangle::Make},
    {"TCaAGirder_NotRect", &TCaAGirder_NotRect::Make},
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
