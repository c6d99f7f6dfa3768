#include "BusiModel/LineArea/kvldLineAreaClasses.h"

#include "BusiModel/LineArea/unCaNoteShapeData.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeDefineRegion.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"

void kvld::RegisterLineAreaClasses()
{
    TCaShapeGraphicFactory& graphics = GetShapeGraphicFactory();
    graphics.RegisterClass(GraphicClassOf<TCaShapeArea>());
    graphics.RegisterClass(GraphicClassOf<TCaShapeDefineRegion>());
    graphics.RegisterClass(GraphicClassOf<TCaShapeNote>());
    GetExtendShapeDataFactory().RegisterClass(TCaNoteShapeData::StaticClassInfo());
    RegisterLineAreaPointClasses();
}
