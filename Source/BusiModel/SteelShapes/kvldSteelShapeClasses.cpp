/*
 * Fills the shape registries for section steel: the digitizer shape, the long bars and line shapes
 * through their own helpers, then the graphics and extended data of the hoops. Each hoop form,
 * rectangle, line or arc, has an entry in both of the last two factories.
 */
#include "BusiModel/SteelShapes/kvldSteelShapeClasses.h"

#include "BusiModel/Shapes/unCaShapeFactory.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/SteelShapes/unCaArcHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaLineHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"

void kvld::RegisterSteelShapeClasses()
{
    RegisterShapeClass(TCaCustomSteelDigitizerShape::StaticClassInfo());
    RegisterLongSteelClasses();
    RegisterSteelLineShapeClasses();
    TCaShapeGraphicFactory& graphics = GetShapeGraphicFactory();
    // SteelGraphicClassOf supplies the graphic class that belongs to the named shape, so the shape
    // type itself is not what is entered here.
    graphics.RegisterClass(SteelGraphicClassOf<TCaRectangleHoopSteelShape>());
    graphics.RegisterClass(SteelGraphicClassOf<TCaLineHoopSteelShape>());
    graphics.RegisterClass(SteelGraphicClassOf<TCaArcHoopSteelShape>());
    TCaExtendShapeDataFactory& data = GetExtendShapeDataFactory();
    // The general hoop data is entered beside its three particular forms.
    data.RegisterClass(TCaHoopSteelExtendShapeData::StaticClassInfo());
    data.RegisterClass(TCaRectangleHoopSteelExtendShapeData::StaticClassInfo());
    data.RegisterClass(TCaLineHoopSteelExtendShapeData::StaticClassInfo());
    data.RegisterClass(TCaArcHoopSteelExtendShapeData::StaticClassInfo());
}
