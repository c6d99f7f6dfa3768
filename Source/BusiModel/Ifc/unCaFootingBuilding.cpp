#include "BusiModel/Ifc/unCaFootingBuilding.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <nlohmann/json.hpp>

KVLD_DEFINE_CLASS(TCaFootingBuilding, TCaBaseBuilding, kvld::NewOnHeap<TCaFootingBuilding>, {})

namespace {

constexpr const char* kPad = "独立基础";
constexpr const char* kPileCap = "桩承台";
constexpr const char* kConcreteStrip = "砼条基";
constexpr const char* kBrickStrip = "砖石条基";

bool IsStrip(std::string_view SubClass)
{
    return SubClass == kConcreteStrip || SubClass == kBrickStrip;
}

struct TParamRow {
    const char* Property;
    const char* Param;
};

} // namespace

TCaFootingBuilding::TCaFootingBuilding()
{
    AddIfcClass("IfcFooting");
}

std::string TCaFootingBuilding::GetSubClass()
{
    const std::string name = ProductName();
    const auto holds = [&](std::string_view Text) { return name.find(Text) != std::string::npos; };
    const nlohmann::json* typeValue = GetProduct() ? kvld::IfcOptional(*GetProduct(), "FootingType") : nullptr;
    const std::string type = typeValue ? kvld::IfcValueText(*typeValue) : std::string();
    const auto is = [&](std::string_view Kind) { return kvld::SameText(type, Kind); };
    if (is("FOOTING_BEAM") || holds("梁"))
        return "基础梁";
    if (is("PAD_FOOTING") || holds("独基") || holds(kPad) || holds("基脚"))
        return kPad;
    if (is("PILE_CAP") || holds("承台"))
        return kPileCap;
    if (is("STRIP_FOOTING") || holds("条形") || holds("带状")) {
        if (const nlohmann::json* material = FindProperty("结构材质"))
            for (const std::string& piece :
                 SplitStepText(kvld::IfcValueText(kvld::IfcRequired(*material, "Value")))) {
                if (piece.find("砖") != std::string::npos)
                    return kBrickStrip;
                if (piece.find("混凝土") != std::string::npos)
                    return kConcreteStrip;
            }
        return holds("砖") ? kBrickStrip : kConcreteStrip;
    }
    // No system definition has this kind: the product is recorded by hand.
    if (is("CAISSON_FOUNDATION") || is("UserDefined") || is("NotDefined"))
        return "UserDefined";
    return {};
}

std::string TCaFootingBuilding::GetShapeClassName()
{
    const std::string name = ProductName();
    const auto holds = [&](std::string_view Text) { return name.find(Text) != std::string::npos; };
    const std::string& subClass = GetCurrentSubClass();
    if (subClass == "基础梁") {
        if (holds("T"))
            return "TCaTShapedGirderParameterizeShape";
        if (holds("L"))
            return "TCaLShapedGirderParameterizeShape";
        if (holds("工"))
            return "TCaIShapedGirderParameterizeShape";
        return "TCaRectangleGirderParameterizeShape";
    }
    if (subClass == kPad) {
        if (holds("四棱椎") || holds("坡形截面"))
            return "TCaFourPyramidParameterizeShape";
        if (holds("三阶") || holds("三层"))
            return "TCaIndependenceBaseThreeShape";
        if ((holds("双层") || holds("二层")) && holds("坡"))
            return "TCaIndependenceBaseScdpShape";
        return "TCaCubeParameterizeShape";
    }
    if (subClass == kPileCap) {
        if (holds("矩形"))
            return "TCaRectOnePegStageParameterizeShape";
        static constexpr TFigureClass kFigures[] = {
            {"正五边形", "TCaPentagonPegStageParameterizeShape"},
            {"等腰五边形", "TCaDyPentagonPegStageParameterizeShape"},
            {"正六边形", "TCaHexagonPegStageParameterizeShape"},
            {"等腰六边形", "TCaDyHexagonPegStageParameterizeShape"},
            {"等腰直角六边形", "TCaDyzjHexagonPegStageParameterizeShape"},
            {"正八边形", "TCaOctagonPegStageParameterizeShape"},
            {"圆形", "TCaRoundPegStageParameterizeShape"},
            {"三角形", "TCaTrianglePegStageParameterizeShape"},
            {"矩形", "TCaRectOnePegStageParameterizeShape"},
        };
        return RecognizedShapeClass(kFigures);
    }
    if (IsStrip(subClass))
        return "TCaRectangleBaseParameterizeShape";
    return {};
}

double TCaFootingBuilding::PropertyValue(std::string_view Name) const
{
    const nlohmann::json* property = FindProperty(Name);
    return property ? ExtractNumber(kvld::IfcValueText(kvld::IfcRequired(*property, "Value")), 3) : 0;
}

void TCaFootingBuilding::SetIndependentParams(TCaBaseParameterizeShape& Section, const std::string& Name, double Value)
{
    static constexpr TParamRow kThree[] = {{"长度", "a"}, {"宽度", "b"}, {"h1", "h1"}, {"h2", "h2"},
                                           {"h3", "h3"},  {"Xdz", "b2"}, {"Ydz", "a2"}};
    static constexpr TParamRow kPyramid[] = {{"长度", "b"}, {"宽度", "a"}, {"h1", "h"}, {"h2", "h1"}};
    static constexpr TParamRow kCube[] = {{"长度", "b"}, {"宽度", "a"}, {"厚度", "h"}};
    const std::string_view shapeClass = Section.ClassName();
    const auto apply = [&](std::span<const TParamRow> Rows) {
        for (const TParamRow& row : Rows)
            if (kvld::SameText(Name, row.Property))
                SetSectionNumber(&Section, row.Param, Value);
    };
    if (shapeClass == "TCaIndependenceBaseThreeShape") {
        apply(kThree);
        if (kvld::SameText(Name, "x2"))
            SetSectionNumber(&Section, "b1", 2 * Value + PropertyValue("Xdz"));
        if (kvld::SameText(Name, "y2"))
            SetSectionNumber(&Section, "a1", 2 * Value + PropertyValue("Ydz"));
    } else if (shapeClass == "TCaFourPyramidParameterizeShape") {
        apply(kPyramid);
        if (kvld::SameText(Name, "d1"))
            SetSectionNumber(&Section, "a1", 2 * Value + PropertyValue("Bc"));
        if (kvld::SameText(Name, "d2"))
            SetSectionNumber(&Section, "b1", 2 * Value + PropertyValue("Hc"));
    } else if (shapeClass == "TCaCubeParameterizeShape") {
        apply(kCube);
    }
}

void TCaFootingBuilding::SetPileCapParams(TCaBaseParameterizeShape& Section, const std::string& Name, double Value)
{
    if (std::string_view(Section.ClassName()) != "TCaDyzjHexagonPegStageParameterizeShape")
        return;
    if (kvld::SameText(Name, "宽度缩进"))
        SetSectionNumber(&Section, "A", PropertyValue("宽度") - 2 * Value);
    else if (kvld::SameText(Name, "长度 1"))
        SetSectionNumber(&Section, "E", Value);
    else if (kvld::SameText(Name, "宽度"))
        SetSectionNumber(&Section, "C", Value);
    else if (kvld::SameText(Name, "长度"))
        SetSectionNumber(&Section, "D", Value - PropertyValue("长度 1"));
}

void TCaFootingBuilding::SetFootingParams(TCaBaseParameterizeShape& Section, TCaTemplateComponent* Template,
                                          TCaComponent* Component)
{
    const std::string& subClass = GetCurrentSubClass();
    for (const nlohmann::json& property : Properties()) {
        const std::string name = kvld::IfcText(property, "Name");
        const double value = ExtractNumber(kvld::IfcValueText(kvld::IfcRequired(property, "Value")), 3);
        const auto named = [&](std::string_view Text) { return kvld::SameText(name, Text); };
        if (named("垫层厚度")) {
            for (TCaCompParamList* params : {Template ? Template->GetParamList() : nullptr,
                                             Component ? Component->GetParamList() : nullptr})
                if (params && params->FindParamByCode("垫层厚度"))
                    params->SetParamExprByCode("垫层厚度", kvld::FloatToStr(value));
        } else if (named("基础高度") || (subClass == kPileCap && named("Thickness"))) {
            SetSectionNumber(&Section, "h", value);
        } else if (named("基础厚度") && IsStrip(subClass)) {
            SetSectionNumber(&Section, "b", value);
        } else if (named("长度") && !IsStrip(subClass) && subClass != kPad) {
            SetSectionNumber(&Section, "b", value);
        } else if (named("宽度") && subClass != kPad) {
            SetSectionNumber(&Section, "a", value);
        } else if (name.find("梁高") != std::string::npos) {
            SetSectionNumber(&Section, "h", value);
        } else if (name.find("梁宽") != std::string::npos) {
            SetSectionNumber(&Section, "b", value);
        }
        if (subClass == kPad)
            SetIndependentParams(Section, name, value);
        else if (subClass == kPileCap)
            SetPileCapParams(Section, name, value);
    }
}

bool TCaFootingBuilding::NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates,
                                              std::string_view ShapeClass, TCaComponentSet*& Found)
{
    if (TCaBaseBuilding::NeedsNewComponentSet(Candidates, ShapeClass, Found))
        return true;
    for (TCaComponentSet* candidate : Candidates) {
        TCaBaseParameterizeShape* shape = candidate->GetParameterizeShape();
        if (!shape || std::string_view(shape->ClassName()) != ShapeClass)
            continue;
        const bool brick = candidate->GetCompSubClass() == kBrickStrip;
        if (TemplateText(*candidate, brick ? "砖强度等级" : "砼强度等级") != (brick ? GetBrickGrade() : GetConcreteGrade()))
            continue;
        // The product's section, made as a new definition would get it.
        std::unique_ptr<TCaBaseParameterizeShape> scratch = kvld::CreateParameterizeShape(ShapeClass);
        if (!scratch)
            continue;
        if (TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(ShapeClass))
            scratch->Assign(stored);
        SetFootingParams(*scratch, nullptr, nullptr);
        if (shape->Equals(scratch.get())) {
            Found = candidate;
            return false;
        }
    }
    Found = nullptr;
    return true;
}

void TCaFootingBuilding::SetParameters()
{
    TCaBaseBuilding::SetParameters();
    TCaComponentSet* definition = GetDefinition();
    TCaComponent* component = GetComponent();
    // The definition's section, and the copy the instance placed.
    if (TCaBaseParameterizeShape* own = definition ? definition->GetParameterizeShape() : nullptr)
        SetFootingParams(*own, definition->GetCurrentTemplate(), component);
    if (TCaBaseParameterizeShape* placed = component ? component->GetParameterizeShape() : nullptr)
        SetFootingParams(*placed, nullptr, nullptr);
    ApplyConcreteGrade();
    ApplyMasonryGrades();
}
