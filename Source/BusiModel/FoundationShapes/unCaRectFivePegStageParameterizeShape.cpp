/*
 * Describes the square five-pile cap through the row helpers of its base class, giving them the
 * defaults, the choice of piles and the sketch proportions. Four corner piles and a centre pile
 * appear in both Piles and Sketch, which must agree in number.
 */
#include "BusiModel/FoundationShapes/unCaRectFivePegStageParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaRectFivePegStageParameterizeShape, TCaRectPileCapParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectFivePegStageParameterizeShape>, {})

TCaRectFivePegStageParameterizeShape::TCaRectFivePegStageParameterizeShape() { FName = "矩形(五桩)"; }

std::string TCaRectFivePegStageParameterizeShape::GetStorageFileName() const
{
    return "矩形五桩桩承台" + std::string(kvld::kShapeFileExt);
}

std::vector<kvld::TShapeNumberDef> TCaRectFivePegStageParameterizeShape::Params() const
{
    // The second text is a formula, not a number: when c changes, e takes its value.
    return RowParams("750", "[c]");
}

std::vector<kvld::TShapeNumberDef> TCaRectFivePegStageParameterizeShape::Results() const { return RowResults(); }

std::vector<kvld::TShapePointDef> TCaRectFivePegStageParameterizeShape::Outline() const { return RowOutline(); }

std::vector<kvld::TShapePointDef> TCaRectFivePegStageParameterizeShape::Piles() const
{
    return RowPiles({TRowPile::Corner1, TRowPile::Corner2, TRowPile::Corner3, TRowPile::Corner4, TRowPile::Centre});
}

kvld::TCapSketch TCaRectFivePegStageParameterizeShape::Sketch() const
{
    // Equal fractions both ways keep the sketch square; the far piles lie at 18/21 = 1 - 3/21 and
    // the last one at the middle.
    return RowSketch(200, 3.0 / 21, 3.0 / 21,
                     {{3.0 / 21, 3.0 / 21},
                      {3.0 / 21, 18.0 / 21},
                      {18.0 / 21, 18.0 / 21},
                      {18.0 / 21, 3.0 / 21},
                      {0.5, 0.5}});
}
