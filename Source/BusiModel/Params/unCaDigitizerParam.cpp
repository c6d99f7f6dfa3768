#include "BusiModel/Params/unCaDigitizerParam.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Components/unCaSectionShapeListIntf.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <array>
#include <utility>

namespace {

bool IsColourOrKind(std::string_view Code) { return Code == "图形颜色" || Code == "数字化类型"; }

// A number as the text of a variant.
std::string NumberText(double Value) { return kvld::FloatToStr(Value); }

} // namespace

KVLD_DEFINE_CLASS(TCaDigitizerParam, TCaCompParam, kvld::NewUnrecorded<TCaDigitizerParam>, {})
KVLD_DEFINE_CLASS(TCaDigitizerParamMemenTo, TCaCompParamMemenTo, kvld::NewOnHeap<TCaDigitizerParamMemenTo>, {})

namespace kvld {

std::string DigitizerTypeClassName(std::string_view TypeName)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kClasses{{
        {"无", "TCaShapeNone"},
        {"点", "TCaShapePoint"},
        {"线", "TCaShapeLine"},
        {"面", "TCaShapeArea"},
        {"线式面", "TCaShapeLineArea"},
        {"便签", ""},
    }};
    for (const auto& [name, className] : kClasses)
        if (name == TypeName)
            return std::string(className);
    return "TCaShapeNone";
}

void RegisterDigitizerParamClasses()
{
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaDigitizerParam::StaticClassInfo());
}

void UnregisterDigitizerParamClasses()
{
    TCaBaseItemFactory::GetInstance().UnregisterClass(TCaDigitizerParam::StaticClassInfo());
}

} // namespace kvld

ICaSectionShapeList* TCaDigitizerParam::OwnerShapeList() const
{
    auto* component = kvld::FastCast<ICaSectionShapeComponent>(GetOwnerComponent());
    return component ? component->GetSectionShapeListIntf() : nullptr;
}

std::string TCaDigitizerParam::OwnerFloorNo() const
{
    auto* component = kvld::FastCast<ICaComponentFloor>(GetOwnerComponent());
    const auto* floor = component ? kvld::FastCast<TCaBaseFloor>(component->GetComponentFloor()) : nullptr;
    return floor ? floor->GetFloorNo() : std::string();
}

std::string TCaDigitizerParam::GetParamExpr()
{
    if (GetParamType() != ptNumber || IsLineWidth())
        return TCaCompParam::GetParamExpr();
    ICaSectionShapeList* shapes = OwnerShapeList();
    if (!shapes)
        return "0";
    const std::string floor = OwnerFloorNo();
    const std::string digitizerCode = GetDigitizerCode();
    const std::string_view code = FCode.view();
    if (digitizerCode == "Area")
        return NumberText(shapes->GetFloorArea(floor));
    if (code == "上口面积")
        return NumberText(shapes->GetDigTopArea(floor));
    if (code == "中截面面积")
        return NumberText(shapes->GetDigMiddleArea(floor));
    if (code == "下口面积")
        return NumberText(shapes->GetDigBottomArea(floor));
    if (digitizerCode == "LinearTotal") {
        auto* component = kvld::FastCast<ICaSectionShapeComponent>(GetOwnerComponent());
        return NumberText(component && component->GetDigitizerType() == DtLines ? shapes->GetLinearTotal()
                                                                          : shapes->GetFloorLength(floor));
    }
    if (digitizerCode == "PointCount")
        return NumberText(shapes->GetPointCount());
    if (digitizerCode == "SectionCount")
        return NumberText(shapes->Count());
    if (code == "垫层周长")
        return NumberText(shapes->GetCushionPerimeter());
    kvld::TVariant value;
    if (shapes->GetProp(digitizerCode, value) != 0)
        return "0";
    return value.AsString();
}

void TCaDigitizerParam::SetParamExpr(std::string_view Value)
{
    if (GetParamType() == ptNumber) {
        if (IsLineWidth())
            TCaCompParam::SetParamExpr(Value);
        return;
    }
    TCaCompParam::SetParamExpr(Value);
    if (GetDigitizerCode() != "DigitizerType")
        return;
    TCaBaseComponent* component = GetOwnerComponent();
    if (component && component->ClassInfo().InheritsFrom("TCaBoardSteelComponent"))
        return;
    if (ICaSectionShapeList* shapes = OwnerShapeList())
        shapes->ChangeGraphicClass(kvld::DigitizerTypeClassName(Value));
}

void TCaDigitizerParam::UpdateParamValue()
{
    if (GetParamType() == ptNumber && IsLineWidth())
        TCaCompParam::UpdateParamValue();
}

kvld::TVariant TCaDigitizerParam::GetParamValue()
{
    if (GetParamType() != ptNumber)
        return 0.0;
    if (IsLineWidth())
        return TCaCompParam::GetParamValue();
    double value = 0;
    if (!kvld::TryStrToFloat(GetParamExpr(), value))
        value = 0;
    return IsColourOrKind(FCode.view()) ? value : value + GetAdjustValue();
}

std::string TCaDigitizerParam::GetParamResult()
{
    if (GetParamType() == ptNumber)
        return GetParamValue().AsString();
    if (IsColourOrKind(FCode.view()))
        return GetParamExpr();
    return GetParamExpr() + GetAdjTag();
}

std::string TCaDigitizerParam::GetUnits() const
{
    const std::string_view code = FCode.view();
    if (code == "顶点数" || code == "区域个数" || code == "线段数")
        return "个";
    if (IsColourOrKind(code))
        return {};
    if (code == "上口面积" || code == "中截面面积" || code == "下口面积")
        return AreaUnitName("m");
    // Reading the root caches it; the unit itself does not change the parameter.
    auto& self = const_cast<TCaDigitizerParam&>(*this);
    const auto* project = AsIntf<ICaProject>(self.GetRoot());
    const std::string unit = project ? project->GetUnit() : std::string();
    if (unit.empty())
        return code == "面积" ? AreaUnitName("mm") : std::string();
    if (code == "面积")
        return AreaUnitName(unit);
    if (code == "总线长" || code == "垫层周长" || code == "线宽")
        return unit;
    return {};
}

bool TCaDigitizerParam::GetIsReadOnly()
{
    const std::string_view code = FCode.view();
    return code != "图形颜色" && code != "线宽";
}

std::unique_ptr<TCaCompParamMemenTo> TCaDigitizerParam::NewMemento() const
{
    return std::make_unique<TCaDigitizerParamMemenTo>();
}
