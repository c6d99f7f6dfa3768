#include "BusiModel/Ifc/unCaWallBuilding.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "Platform/Core/kvldNumText.h"

#include <nlohmann/json.hpp>

#include <cmath>

KVLD_DEFINE_CLASS(TCaWallBuilding, TCaBaseBuilding, kvld::NewOnHeap<TCaWallBuilding>, {})

namespace {

constexpr const char* kConcreteWall = "砼墙";
constexpr const char* kThickness = "墙体厚度";
constexpr const char* kHeight = "墙高";

double ValueNumber(const nlohmann::json& Property)
{
    return TCaBaseBuilding::ExtractNumber(kvld::IfcValueText(kvld::IfcRequired(Property, "Value")), 3);
}

} // namespace

TCaWallBuilding::TCaWallBuilding()
{
    AddIfcClass("IfcWall");
    AddIfcClass("IfcWallStandardCase");
    AddIfcClass("IfcWallElementCase");
}

std::string TCaWallBuilding::GetSubClass()
{
    const std::string name = ProductName();
    if (name.find("砖") != std::string::npos)
        return "砖墙";
    if (name.find("电梯井墙") != std::string::npos)
        return "电梯井墙";
    if (name.find("填充墙") != std::string::npos)
        return "填充墙";
    return kConcreteWall;
}

std::string TCaWallBuilding::GetShapeClassName()
{
    return GetCurrentSubClass() == kConcreteWall ? "TCaWallCompParameterizeShape" : "TCaBrickWallCompParameterizeShape";
}

double TCaWallBuilding::GetWallThickness() const
{
    if (const nlohmann::json* thickness = FindProperty("厚度"))
        return ValueNumber(*thickness);
    if (const nlohmann::json* extend = FindProperty("ExtendToStructure"))
        return ValueNumber(*extend);
    for (const nlohmann::json& property : Properties())
        if (kvld::IfcText(property, "Name").find("厚度") != std::string::npos)
            if (const double number = ValueNumber(property); number != 0)
                return number;
    // An exporter that names no thickness still draws it.
    return kvld::BandWidth(GetOutline()).value_or(0);
}

bool TCaWallBuilding::NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates,
                                           std::string_view ShapeClass, TCaComponentSet*& Found)
{
    if (TCaBaseBuilding::NeedsNewComponentSet(Candidates, ShapeClass, Found))
        return true;
    const double thickness = GetWallThickness();
    const bool concrete = GetCurrentSubClass() == kConcreteWall;
    const std::string grade = concrete ? GetConcreteGrade() : std::string();
    for (TCaComponentSet* candidate : Candidates) {
        TCaTemplateComponent* current = candidate->GetCurrentTemplate();
        double own = 0;
        if (!current || !kvld::TryStrToFloat(current->GetParamList()->GetParamExprByCode(kThickness), own) ||
            std::abs(own - thickness) > 0.01)
            continue;
        if (!concrete || current->GetParamList()->GetParamExprByCode("砼强度等级") == grade) {
            Found = candidate;
            return false;
        }
    }
    Found = nullptr;
    return true;
}

void TCaWallBuilding::SetParameters()
{
    TCaBaseBuilding::SetParameters();
    TCaComponent* component = GetComponent();
    if (!component)
        return;
    TCaCompParamList* params = component->GetParamList();
    auto* section = dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape());
    const auto setThickness = [&](double Number) {
        const std::string text = kvld::FloatToStr(Number);
        if (section && section->GetDigShapeParamList())
            section->GetDigShapeParamList()->SetParamExprByCode(kThickness, text);
        if (params && params->FindParamByCode(kThickness))
            params->SetParamExprByCode(kThickness, text);
    };
    bool named = false;
    for (const nlohmann::json& property : Properties()) {
        const std::string name = kvld::IfcText(property, "Name");
        const double number = ValueNumber(property);
        if ((name != "ExtendToStructure" && name.find("厚度") == std::string::npos) || std::abs(number) <= 0.001)
            continue;
        setThickness(number);
        named = true;
    }
    if (!named)
        if (const std::optional<double> width = kvld::BandWidth(GetOutline()))
            setThickness(*width);
    // The library's wall height follows its storey; a body of another height
    // keeps its own.
    if (const std::optional<double> height = BodyHeight(); height && params && params->FindParamByCode(kHeight) &&
                                                            std::abs(params->GetParamFloatByCode(kHeight) - *height) > 0.5)
        params->SetParamExprByCode(kHeight, kvld::FloatToStr(*height));
    ApplyConcreteGrade();
    // The deductions read the position; the library's walls do not all carry it.
    const char* position = ProductName().find("内") != std::string::npos ? "内墙" : "外墙";
    if (params && params->FindParamByCode("墙位置"))
        params->SetParamExprByCode("墙位置", position);
    else if (params)
        params->AddParam("墙位置", "墙位置", etEditBox, pitCommon, ptText, "", false, position);
    if (GetCurrentSubClass() == "砖墙" || GetCurrentSubClass() == "填充墙")
        ApplyMasonryGrades();
}
