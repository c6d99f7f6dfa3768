#include "BusiModel/FoundationShapes/unCaRectSixPegStageParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaRectSixPegStageParameterizeShape, TCaRectPileCapParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectSixPegStageParameterizeShape>, {})

TCaRectSixPegStageParameterizeShape::TCaRectSixPegStageParameterizeShape() { FName = "矩形(六桩)"; }

std::string TCaRectSixPegStageParameterizeShape::GetStorageFileName() const
{
    return "矩形六桩桩承台" + std::string(kvld::kShapeFileExt);
}

std::vector<kvld::TShapeNumberDef> TCaRectSixPegStageParameterizeShape::Params() const
{
    return RowParams("550", "1050");
}

std::vector<kvld::TShapeNumberDef> TCaRectSixPegStageParameterizeShape::Results() const { return RowResults(); }

std::vector<kvld::TShapePointDef> TCaRectSixPegStageParameterizeShape::Outline() const { return RowOutline(); }

std::vector<kvld::TShapePointDef> TCaRectSixPegStageParameterizeShape::Piles() const
{
    return RowPiles({TRowPile::Corner1, TRowPile::Corner2, TRowPile::PlusRowMiddle, TRowPile::Corner3,
                     TRowPile::Corner4, TRowPile::MinusRowMiddle});
}

kvld::TCapSketch TCaRectSixPegStageParameterizeShape::Sketch() const
{
    return RowSketch(120, 3.0 / 27, 3.0 / 17,
                     {{3.0 / 27, 3.0 / 17},
                      {3.0 / 27, 14.0 / 17},
                      {0.5, 14.0 / 17},
                      {24.0 / 27, 14.0 / 17},
                      {24.0 / 27, 3.0 / 17},
                      {0.5, 3.0 / 17}});
}
