#include "BusiModel/SteelCalcKinds/unCaBoardBearingSteelParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <span>

KVLD_DEFINE_CLASS(TCaBoardCompBearingSteelParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaBoardCompBearingSteelParameterizeShape>, {})
KVLD_DEFINE_CLASS(TCaSpanBoardCompSteelParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaSpanBoardCompSteelParameterizeShape>, {})

namespace {

struct TBarParam {
    const char* Code;
    TCaParamType Type;
    const char* Default;
};

// The parameters of a support-crossing bar, in their order; the two kinds
// differ only in how they place the labelled lengths.
void AddBarParams(TCaCompSteelParamList& List, std::span<const TBarParam> PlacementParams)
{
    const TBarParam head[] = {
        {"钢筋信息", ptText, "B12@250"}, {"左标注", ptNumber, "900"}, {"右标注", ptNumber, "1200"},
        {"左弯折", ptText, "0"},         {"右弯折", ptText, "0"},     {"马凳筋排数", ptText, "1/1"},
    };
    const TBarParam tail[] = {{"分布钢筋", ptText, "A6@250"}, {"钢筋锚固", ptText, "0"}, {"钢筋搭接", ptText, "0"}};
    for (const auto part : {std::span<const TBarParam>(head), PlacementParams, std::span<const TBarParam>(tail)})
        for (const TBarParam& param : part)
            List.AddParam(param.Code, param.Code, param.Default, "钢筋属性", param.Type, etEditBox, "");
}

} // namespace

TCaBoardCompBearingSteelParameterizeShape::TCaBoardCompBearingSteelParameterizeShape() { FName = "板负筋"; }

bool TCaBoardCompBearingSteelParameterizeShape::InitSteelParams()
{
    const TBarParam placement[] = {{"非单边标注含支座", ptText, "是"}, {"单边标注位置", ptText, "支座内边线"}};
    AddBarParams(*GetSteelParamList(), placement);
    return true;
}

void TCaBoardCompBearingSteelParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("板")->FindOrAddSubClass("板负筋");
}

std::string TCaBoardCompBearingSteelParameterizeShape::GetStorageFileName() const
{
    return "板负筋" + std::string(kvld::kShapeFileExt);
}

TCaSpanBoardCompSteelParameterizeShape::TCaSpanBoardCompSteelParameterizeShape() { FName = "跨板受力筋"; }

bool TCaSpanBoardCompSteelParameterizeShape::InitSteelParams()
{
    const TBarParam placement[] = {{"标注长度位置", ptText, "支座内边线"}};
    AddBarParams(*GetSteelParamList(), placement);
    return true;
}

void TCaSpanBoardCompSteelParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("板")->FindOrAddSubClass("跨板受力筋");
}

std::string TCaSpanBoardCompSteelParameterizeShape::GetStorageFileName() const
{
    return "跨板受力筋" + std::string(kvld::kShapeFileExt);
}
