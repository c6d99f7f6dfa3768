#include "BusiModel/LineArea/kvldLineAreaClasses.h"

#include "BusiModel/LineArea/unCaAreaRoundData.h"
#include "BusiModel/LineArea/unCaLineAreaRoundData.h"
#include "BusiModel/LineArea/unCaNoteShapeData.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeAreaRound.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/LineArea/unCaShapeLineAreaRound.h"
#include "BusiModel/LineArea/unCaShapeDefineRegion.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"

void kvld::RegisterLineAreaClasses()
{
    TCaShapeGraphicFactory& graphics = GetShapeGraphicFactory();
    graphics.RegisterClass(GraphicClassOf<TCaShapeArea>());
    graphics.RegisterClass(GraphicClassOf<TCaShapeAreaRound>());
    graphics.RegisterClass(GraphicClassOf<TCaShapeLineArea>());
    graphics.RegisterClass(GraphicClassOf<TCaShapeLineAreaRound>());
    graphics.RegisterClass(GraphicClassOf<TCaShapeDefineRegion>());
    graphics.RegisterClass(GraphicClassOf<TCaShapeNote>());
    graphics.RegisterClass(GraphicClassOf<TCaShapeSteelLine>());
    graphics.RegisterClass(GraphicClassOf<TCaShapeSpanSteelLine>());
    TCaExtendShapeDataFactory& data = GetExtendShapeDataFactory();
    data.RegisterClass(TCaNoteShapeData::StaticClassInfo());
    data.RegisterClass(TCaAreaRoundData::StaticClassInfo());
    data.RegisterClass(TCaLineAreaRoundData::StaticClassInfo());
    RegisterLineAreaPointClasses();
}
