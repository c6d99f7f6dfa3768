/*
 * Describes the square four-pile cap through the row helpers of its base class, which turn a few
 * defaults and a list of piles into the parameters, outline and sketch. With no centre pile, both
 * Piles and Sketch hold the four corners alone.
 */
#include "BusiModel/FoundationShapes/unCaRectFourPegStageParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaRectFourPegStageParameterizeShape, TCaRectPileCapParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectFourPegStageParameterizeShape>, {})

TCaRectFourPegStageParameterizeShape::TCaRectFourPegStageParameterizeShape() { FName = "矩形(四桩)"; }

std::string TCaRectFourPegStageParameterizeShape::GetStorageFileName() const
{
    return "矩形四桩桩承台" + std::string(kvld::kShapeFileExt);
}

std::vector<kvld::TShapeNumberDef> TCaRectFourPegStageParameterizeShape::Params() const
{
    // The formula ties e to c, so editing c keeps the two equal.
    return RowParams("550", "[c]");
}

std::vector<kvld::TShapeNumberDef> TCaRectFourPegStageParameterizeShape::Results() const { return RowResults(); }

std::vector<kvld::TShapePointDef> TCaRectFourPegStageParameterizeShape::Outline() const { return RowOutline(); }

std::vector<kvld::TShapePointDef> TCaRectFourPegStageParameterizeShape::Piles() const
{
    return RowPiles({TRowPile::Corner1, TRowPile::Corner2, TRowPile::Corner3, TRowPile::Corner4});
}

kvld::TCapSketch TCaRectFourPegStageParameterizeShape::Sketch() const
{
    // The near piles lie at 3/17 and the far ones at 14/17 = 1 - 3/17, the same both ways.
    return RowSketch(200, 3.0 / 17, 3.0 / 17,
                     {{3.0 / 17, 3.0 / 17}, {3.0 / 17, 14.0 / 17}, {14.0 / 17, 14.0 / 17}, {14.0 / 17, 3.0 / 17}});
}
