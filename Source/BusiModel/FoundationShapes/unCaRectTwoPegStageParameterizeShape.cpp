#include "BusiModel/FoundationShapes/unCaRectTwoPegStageParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaRectTwoPegStageParameterizeShape, TCaRectPileCapParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectTwoPegStageParameterizeShape>, {})

TCaRectTwoPegStageParameterizeShape::TCaRectTwoPegStageParameterizeShape() { FName = "矩形(二桩)"; }

std::string TCaRectTwoPegStageParameterizeShape::GetStorageFileName() const
{
    return "矩形二桩桩承台" + std::string(kvld::kShapeFileExt);
}

std::vector<kvld::TShapeNumberDef> TCaRectTwoPegStageParameterizeShape::Params() const
{
    return {{"b", "mm", "350"}, {"d", "mm", "300"}, {"e", "mm", "550"}, {"h", "mm", "800"}};
}

std::vector<kvld::TShapeNumberDef> TCaRectTwoPegStageParameterizeShape::Results() const
{
    using kvld::Refs;
    return {{"体积", "mm3", Refs("4*([pm!d]+[pm!e])*[pm!b]*[pm!h]")},
            {"侧面积", "mm2", Refs("4*([pm!d]+[pm!e]+[pm!b])*[pm!h]")},
            {"长", "mm", Refs("2*([pm!d]+[pm!e])")},
            {"宽", "mm", Refs("2*([pm!b])")},
            {"高", "mm", Refs("[pm!h]")}};
}

std::vector<kvld::TShapePointDef> TCaRectTwoPegStageParameterizeShape::Outline() const
{
    using kvld::Refs;
    return {{Refs("[JD!X]-([pm!d]+[pm!e])"), Refs("[JD!Y]-[pm!b]")},
            {Refs("[JD!X]-([pm!d]+[pm!e])"), Refs("[JD!Y]+[pm!b]")},
            {Refs("[JD!X]+([pm!d]+[pm!e])"), Refs("[JD!Y]+[pm!b]")},
            {Refs("[JD!X]+([pm!d]+[pm!e])"), Refs("[JD!Y]-[pm!b]")}};
}

std::vector<kvld::TShapePointDef> TCaRectTwoPegStageParameterizeShape::Piles() const
{
    using kvld::Refs;
    return {{Refs("[JD!X]-[pm!e]"), Refs("[JD!Y]")}, {Refs("[JD!X]+[pm!e]"), Refs("[JD!Y]")}};
}

kvld::TCapSketch TCaRectTwoPegStageParameterizeShape::Sketch() const
{
    return {100,
            {{0.25, 0.5}, {0.75, 0.5}},
            {{kvld::TDimSide::Left, {0, 0.5, 1}, {"b", "b"}},
             {kvld::TDimSide::Below, {0, 0.25, 0.5, 0.75, 1}, {"d", "e", "e", "d"}}},
            "h为基础高度"};
}
