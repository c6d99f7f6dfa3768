#include "BusiModel/SectionShapes/kvldSectionShapeClasses.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/SectionShapes/unCaAShapedGirderParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaBasedgzdfjParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaBasedgzdfjbbParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaBasebdgzdfjParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaBasebdgzdfjbbParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaBoardCompSteelParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaEmptyParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaFBShapedGirderParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaIIShapedGirderParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaIShapedGirderParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaLShapedGirderParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaLcFormParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleAntiWaterParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleBaseParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaCubeParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleWindowParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRoundHoleParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaTShapedGirderParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaWallCompParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaZShapedPillarParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaCrissCrossPillarParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaLeShapedParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaLFormParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaOneFormParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaConcreteBaseAParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaConcreteBaseBParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaConcreteBaseCParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaConcreteBaseDParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaTrapeZoidParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectanglePegParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRoundPegParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaTriangleDoorParameterizeShape.h"

namespace kvld {

namespace {

// The rectangle girder class is registered here, ahead of the girder shapes
// that come later, so shape files naming it get the water-stop form.
const TClassInfo* const kClasses[] = {
    &TCaCustomParameterizeShape::StaticClassInfo(),
    &TCaRectangleParameterizeShape::StaticClassInfo(),
    &TCaLcFormParameterizeShape::StaticClassInfo(),
    &TCaRectangleBaseParameterizeShape::StaticClassInfo(),
    &TCaCubeParameterizeShape::StaticClassInfo(),
    &TCaRoundParameterizeShape::StaticClassInfo(),
    &TCaRectangleWindowParameterizeShape::StaticClassInfo(),
    &TCaRectangleAntiWaterParameterizeShape::StaticClassInfo(),
    &TCaRectangleBaseGirderParameterizeShape::StaticClassInfo(),
    &TCaRoundHoleParameterizeShape::StaticClassInfo(),
    &TCaLShapedGirderParameterizeShape::StaticClassInfo(),
    &TCaTShapedGirderParameterizeShape::StaticClassInfo(),
    &TCaIShapedGirderParameterizeShape::StaticClassInfo(),
    &TCaFBShapedGirderParameterizeShape::StaticClassInfo(),
    &TCaAShapedGirderParameterizeShape::StaticClassInfo(),
    &TCaIIShapedGirderParameterizeShape::StaticClassInfo(),
    &TCaZShapedPillarParameterizeShape::StaticClassInfo(),
    &TCaBasedgzdfjParameterizeShape::StaticClassInfo(),
    &TCaBasedgzdfjbbParameterizeShape::StaticClassInfo(),
    &TCaBasebdgzdfjParameterizeShape::StaticClassInfo(),
    &TCaBasebdgzdfjbbParameterizeShape::StaticClassInfo(),
    &TCaWallCompParameterizeShape::StaticClassInfo(),
    &TCaBoardCompSteelParameterizeShape::StaticClassInfo(),
    &TCaEmptyParameterizeShape::StaticClassInfo(),
    &TCaCrissCrossPillarParameterizeShape::StaticClassInfo(),
    &TCaLeShapedParameterizeShape::StaticClassInfo(),
    &TCaLFormParameterizeShape::StaticClassInfo(),
    &TCaOneFormParameterizeShape::StaticClassInfo(),
    &TCaConcreteBaseAParameterizeShape::StaticClassInfo(),
    &TCaConcreteBaseBParameterizeShape::StaticClassInfo(),
    &TCaConcreteBaseCParameterizeShape::StaticClassInfo(),
    &TCaConcreteBaseDParameterizeShape::StaticClassInfo(),
    &TCaTrapeZoidParameterizeShape::StaticClassInfo(),
    &TCaRectanglePegParameterizeShape::StaticClassInfo(),
    &TCaRoundPegParameterizeShape::StaticClassInfo(),
    &TCaTriangleDoorParameterizeShape::StaticClassInfo(),
};

} // namespace

std::span<const TClassInfo* const> SectionShapeClasses() { return kClasses; }

void RegisterShapeClassList(std::span<const TClassInfo* const> Classes)
{
    for (const TClassInfo* info : Classes) {
        GetParameterizeShapeFactory().Register(*info);
        // The base-item factory would let a later class of a name win; here
        // too the first one serves it.
        if (!TCaBaseItemFactory::GetInstance().FindClass(info->FName))
            TCaBaseItemFactory::GetInstance().RegisterClass(*info);
    }
}

void UnregisterShapeClassList(std::span<const TClassInfo* const> Classes)
{
    for (const TClassInfo* info : Classes) {
        GetParameterizeShapeFactory().Unregister(*info);
        TCaBaseItemFactory::GetInstance().UnregisterClass(*info);
    }
}

void RegisterSectionShapeClasses() { RegisterShapeClassList(kClasses); }

void UnregisterSectionShapeClasses() { UnregisterShapeClassList(kClasses); }

} // namespace kvld
