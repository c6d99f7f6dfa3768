/*
 * Decides which class a new vertex of a shape gets and makes the two hosted vertex classes known
 * to the point factory. The choice goes from the component to the graphic: a component that is not
 * parasitic settles it before the graphic is looked at. Each point class is registered together
 * with its memento class.
 */
#include "BusiModel/LineArea/unCaParasiticPoint.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include <string_view>

KVLD_DEFINE_CLASS(TCaParasiticPoint, TCaBaseParasiticPoint, kvld::NewModelObject<TCaParasiticPoint>, {})
KVLD_DEFINE_CLASS(TCaParasiticPointMemenTo, TCaBaseParasiticPointMemenTo,
                  kvld::NewOnHeap<TCaParasiticPointMemenTo>, {})

namespace kvld {

const TClassInfo& ParasiticPointClassOf(TCaDigitizerShape& Shape)
{
    auto* component = dynamic_cast<TCaBaseComponent*>(Shape.GetPrjComponent());
    // A shape without a component, or with one of another kind, ends here too, because the cast
    // then gives null.
    if (!component || !component->GetIsParasitic())
        return TCaDigitizerPoint::StaticClassInfo();
    TCaShapeGraphic* graphic = Shape.GetShapeGraphic();
    // The kind is told by the exact class name and not by a cast, so a graphic reporting any other
    // name, or no graphic at all, leads to the plain hosted vertex.
    if (graphic && std::string_view(graphic->ClassName()) == "TCaShapeLineArea")
        return TCaLineAreaParasiticPoint::StaticClassInfo();
    return TCaParasiticPoint::StaticClassInfo();
}

void RegisterLineAreaPointClasses()
{
    TCaPointFactory& points = GetPointFactory();
    points.RegisterPointClass(TCaParasiticPoint::StaticClassInfo(), &TCaParasiticPointMemenTo::StaticClassInfo());
    points.RegisterPointClass(TCaLineAreaParasiticPoint::StaticClassInfo(),
                              &TCaLineAreaParasiticPointMemenTo::StaticClassInfo());
}

void UnregisterLineAreaPointClasses()
{
    // Takes the classes out in the reverse order of their registration, naming the point classes
    // alone.
    TCaPointFactory& points = GetPointFactory();
    points.UnregisterPointClass(TCaLineAreaParasiticPoint::StaticClassInfo());
    points.UnregisterPointClass(TCaParasiticPoint::StaticClassInfo());
}

} // namespace kvld
