#include "BusiModel/Ifc/unCaPillarBuilding.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "Platform/Core/kvldNumText.h"

#include <nlohmann/json.hpp>

#include <cmath>

KVLD_DEFINE_CLASS(TCaPillarBuilding, TCaBaseBuilding, kvld::NewOnHeap<TCaPillarBuilding>, {})

TCaPillarBuilding::TCaPillarBuilding()
{
    AddIfcClass("IfcColumn");
    AddIfcClass("IfcColumnStandardCase");
}

std::string TCaPillarBuilding::GetSubClass()
{
    const std::string name = ProductName();
    const auto holds = [&](std::string_view Text) { return name.find(Text) != std::string::npos; };
    if (holds("砖"))
        return "砖柱";
    if (holds("石"))
        return "石柱";
    if (holds("构造"))
        return "构造柱";
    if (holds("端柱") || holds("墙柱"))
        return "端柱";
    if (holds("暗柱"))
        return "暗柱";
    return "砼柱";
}

std::string TCaPillarBuilding::GetShapeClassName()
{
    const std::size_t corners = GetOutline().size();
    if (corners == 4)
        return "TCaRectangleParameterizeShape";
    if (corners > 20)
        return "TCaRoundParameterizeShape";
    if (corners == 12)
        return "TCaCrissCrossPillarParameterizeShape";
    static constexpr TFigureClass kFigures[] = {
        {"L-a形", "TCaLFormParameterizeShape"},
        {"L-b形", "TCaLbFormParameterizeShape"},
        {"L-c形", "TCaLcFormParameterizeShape"},
        {"L-d形", "TCaLdFormParameterizeShape"},
        {"L-e形", "TCaLeShapedParameterizeShape"},
        {"十字形", "TCaCrissCrossPillarParameterizeShape"},
        {"Z字形", "TCaZShapedPillarParameterizeShape"},
        {"正五边形", "TCaPentagonPillarParameterizeShape"},
        {"等腰五边形", "TCaDyPentagonPillarParameterizeShape"},
        {"正六边形", "TCaHexagonPillarParameterizeShape"},
        {"等腰六边形", "TCaDyHexagonPillarParameterizeShape"},
        {"等腰直角六边形", "TCaDyzjHexagonPillarParameterizeShape"},
        {"正八边形", "TCaOctagonPillarParameterizeShape"},
    };
    const std::string recognised = RecognizedShapeClass(kFigures);
    return recognised.empty() ? TCaBaseBuilding::GetShapeClassName() : recognised;
}

bool TCaPillarBuilding::NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates,
                                             std::string_view ShapeClass, TCaComponentSet*& Found)
{
    if (TCaBaseBuilding::NeedsNewComponentSet(Candidates, ShapeClass, Found))
        return true;
    double b = 0;
    double h = 0;
    if (!GetSectionSize(b, h))
        return false;
    const std::string grade = GetConcreteGrade();
    for (TCaComponentSet* candidate : Candidates)
        if (HasSection(*candidate, ShapeClass, b, h) && TemplateText(*candidate, "砼强度等级") == grade) {
            Found = candidate;
            return false;
        }
    Found = nullptr;
    return true;
}

void TCaPillarBuilding::SetParameters()
{
    TCaBaseBuilding::SetParameters();
    if (PlacedSection())
        for (const nlohmann::json& property : Properties()) {
            const std::string name = kvld::IfcText(property, "Name");
            const std::string value = kvld::IfcValueText(kvld::IfcRequired(property, "Value"));
            double number = 0;
            if (!kvld::TryStrToFloat(value, number))
                continue;
            if (name == "b" || name == "Reference")
                SetSectionsNumber("b", number);
            else if (name == "h" || name == "IsExternal")
                SetSectionsNumber("h", number);
        }
    ApplyConcreteGrade();
}
