/*
 * Registers a section that sets only its name and pstNone and inherits every method unchanged.
 */
#include "BusiModel/SectionShapes/unCaEmptyParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaEmptyParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaEmptyParameterizeShape>, {})

TCaEmptyParameterizeShape::TCaEmptyParameterizeShape()
{
    FName = "自绘";
    FShapeType = pstNone;
}
