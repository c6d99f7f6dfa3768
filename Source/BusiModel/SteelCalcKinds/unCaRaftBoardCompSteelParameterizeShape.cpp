#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompSteelParameterizeShape.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <span>
#include <string_view>

KVLD_DEFINE_CLASS(TCaRaftBoardCompSteelParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRaftBoardCompSteelParameterizeShape>, {})
KVLD_DEFINE_CLASS(TCaRaftBoardCompBearingSteelParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRaftBoardCompBearingSteelParameterizeShape>, {})
KVLD_DEFINE_CLASS(TCaSpanRaftBoardCompSteelParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaSpanRaftBoardCompSteelParameterizeShape>, {})

namespace {

constexpr std::string_view kMainBar = "筏板主筋";
constexpr std::string_view kBearingBar = "筏板负筋";
constexpr std::string_view kSpanBar = "跨筏板主筋";

struct TSteelParamDef {
    std::string_view Name;
    TCaParamType Type;
    std::string_view Default;
};

constexpr TSteelParamDef kMainParams[] = {
    {"钢筋信息", ptText, "B12@200"}, {"类别", ptText, "底筋"},     {"钢筋锚固", ptText, "0"},
    {"钢筋锚固2", ptText, "0"},      {"钢筋搭接", ptText, "0"}, {"钢筋搭接2", ptText, "0"},
};

constexpr TSteelParamDef kBearingParams[] = {
    {"钢筋信息", ptText, "B12@250"},
    {"左标注", ptNumber, "900"},
    {"右标注", ptNumber, "1200"},
    {"左弯折", ptText, "0"},
    {"右弯折", ptText, "0"},
    {"非单边标注含支座", ptText, "是"},
    {"单边标注位置", ptText, "支座内边线"},
    {"钢筋锚固", ptText, "0"},
    {"钢筋搭接", ptText, "0"},
    {"钢筋锚固2", ptText, "0"},
    {"钢筋搭接2", ptText, "0"},
};

constexpr TSteelParamDef kSpanParams[] = {
    {"钢筋信息", ptText, "B12@250"},
    {"左标注", ptNumber, "900"},
    {"右标注", ptNumber, "1200"},
    {"左弯折", ptText, "0"},
    {"右弯折", ptText, "0"},
    {"标注长度位置", ptText, "支座内边线"},
    {"钢筋锚固", ptText, "0"},
    {"钢筋搭接", ptText, "0"},
    {"钢筋锚固2", ptText, "0"},
    {"钢筋搭接2", ptText, "0"},
};

// In table order, code and name alike, no unit, typed in an edit box.
void AddSteelParams(TCaListParameterizeShape& Shape, std::span<const TSteelParamDef> Params)
{
    for (const TSteelParamDef& param : Params)
        Shape.GetSteelParamList()->AddParam(param.Name, param.Name, param.Default, "钢筋属性", param.Type, etEditBox,
                                            "");
}

// Offered to components of category "基础工程" and the kind word as sub-class.
void AddKindCategory(TCaListParameterizeShape& Shape, std::string_view Kind)
{
    Shape.GetCategoryList()->FindOrAddCategory("基础工程")->FindOrAddSubClass(Kind);
}

std::string StorageFileName(std::string_view Kind) { return std::string(Kind) + std::string(kvld::kShapeFileExt); }

const kvld::TClassInfo* const kClasses[] = {
    &TCaRaftBoardCompSteelParameterizeShape::StaticClassInfo(),
    &TCaRaftBoardCompBearingSteelParameterizeShape::StaticClassInfo(),
    &TCaSpanRaftBoardCompSteelParameterizeShape::StaticClassInfo(),
};

} // namespace

TCaRaftBoardCompSteelParameterizeShape::TCaRaftBoardCompSteelParameterizeShape() { FName = kMainBar; }

bool TCaRaftBoardCompSteelParameterizeShape::DrawExample(kvld::TBitmap32&) { return true; }

bool TCaRaftBoardCompSteelParameterizeShape::InitSteelParams()
{
    AddSteelParams(*this, kMainParams);
    return true;
}

void TCaRaftBoardCompSteelParameterizeShape::InitCategories() { AddKindCategory(*this, kMainBar); }

std::string TCaRaftBoardCompSteelParameterizeShape::GetStorageFileName() const { return StorageFileName(kMainBar); }

TCaRaftBoardCompBearingSteelParameterizeShape::TCaRaftBoardCompBearingSteelParameterizeShape()
{
    FName = kBearingBar;
}

bool TCaRaftBoardCompBearingSteelParameterizeShape::DrawExample(kvld::TBitmap32&) { return true; }

bool TCaRaftBoardCompBearingSteelParameterizeShape::InitSteelParams()
{
    AddSteelParams(*this, kBearingParams);
    return true;
}

void TCaRaftBoardCompBearingSteelParameterizeShape::InitCategories() { AddKindCategory(*this, kBearingBar); }

std::string TCaRaftBoardCompBearingSteelParameterizeShape::GetStorageFileName() const
{
    return StorageFileName(kBearingBar);
}

TCaSpanRaftBoardCompSteelParameterizeShape::TCaSpanRaftBoardCompSteelParameterizeShape() { FName = kSpanBar; }

bool TCaSpanRaftBoardCompSteelParameterizeShape::DrawExample(kvld::TBitmap32&) { return true; }

bool TCaSpanRaftBoardCompSteelParameterizeShape::InitSteelParams()
{
    AddSteelParams(*this, kSpanParams);
    return true;
}

void TCaSpanRaftBoardCompSteelParameterizeShape::InitCategories() { AddKindCategory(*this, kSpanBar); }

std::string TCaSpanRaftBoardCompSteelParameterizeShape::GetStorageFileName() const
{
    return StorageFileName(kSpanBar);
}

void RegisterRaftBoardSteelShapeClasses()
{
    for (const kvld::TClassInfo* info : kClasses) {
        if (!GetParameterizeShapeFactory().FindClass(info->FName))
            GetParameterizeShapeFactory().Register(*info);
        if (!TCaBaseItemFactory::GetInstance().FindClass(info->FName))
            TCaBaseItemFactory::GetInstance().RegisterClass(*info);
    }
}

void UnregisterRaftBoardSteelShapeClasses()
{
    for (const kvld::TClassInfo* info : kClasses) {
        GetParameterizeShapeFactory().Unregister(*info);
        TCaBaseItemFactory::GetInstance().UnregisterClass(*info);
    }
}
