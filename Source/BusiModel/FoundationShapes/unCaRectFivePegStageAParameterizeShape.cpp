/*
 * Describes the oblong five-pile cap by choosing the arguments for the row helpers of its base
 * class, which produce the parameters, results, outline, piles and sketch. The pile list and the
 * sketch positions each hold five entries and have to be changed together.
 */
#include "BusiModel/FoundationShapes/unCaRectFivePegStageAParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaRectFivePegStageAParameterizeShape, TCaRectPileCapParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectFivePegStageAParameterizeShape>, {})

TCaRectFivePegStageAParameterizeShape::TCaRectFivePegStageAParameterizeShape() { FName = "矩形(五桩-A)"; }

std::string TCaRectFivePegStageAParameterizeShape::GetStorageFileName() const
{
    return "矩形五桩-A桩承台" + std::string(kvld::kShapeFileExt);
}

std::vector<kvld::TShapeNumberDef> TCaRectFivePegStageAParameterizeShape::Params() const
{
    // The second text is a plain number, so e does not move when c is edited.
    return RowParams("550", "900");
}

std::vector<kvld::TShapeNumberDef> TCaRectFivePegStageAParameterizeShape::Results() const { return RowResults(); }

std::vector<kvld::TShapePointDef> TCaRectFivePegStageAParameterizeShape::Outline() const { return RowOutline(); }

std::vector<kvld::TShapePointDef> TCaRectFivePegStageAParameterizeShape::Piles() const
{
    return RowPiles({TRowPile::Corner1, TRowPile::Corner2, TRowPile::Corner3, TRowPile::Corner4, TRowPile::Centre});
}

kvld::TCapSketch TCaRectFivePegStageAParameterizeShape::Sketch() const
{
    // Positions are fractions of the cap, mirrored about 0.5: 21/24 = 1 - 3/24 and 14/17 = 1 -
    // 3/17.
    return RowSketch(140, 3.0 / 24, 3.0 / 17,
                     {{3.0 / 24, 3.0 / 17},
                      {3.0 / 24, 14.0 / 17},
                      {21.0 / 24, 14.0 / 17},
                      {21.0 / 24, 3.0 / 17},
                      {0.5, 0.5}});
}
