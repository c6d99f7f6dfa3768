#include "BusiModel/Ifc/unCaBeamBuilding.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <optional>

KVLD_DEFINE_CLASS(TCaBeamBuilding, TCaBaseBuilding, kvld::NewOnHeap<TCaBeamBuilding>, {})

namespace {

struct TBeamKind {
    const char* Word;
    const char* SubClass;
    const char* Category;
};

// After the lintel rule, the first name word that applies.
constexpr TBeamKind kKinds[] = {
    {"连梁", "连梁", ""},           {"屋面", "框架梁", "屋面框架梁"}, {"基础次梁", "基础梁", "基础次梁"},
    {"非框架", "框架梁", "非框架梁"}, {"次梁", "框架梁", "非框架梁"},   {"基础梁", "基础梁", "基础主梁"},
    {"基础主梁", "基础梁", "基础主梁"}, {"承台梁", "基础梁", "承台梁"}, {"暗梁", "暗梁", ""},
    {"压顶", "压顶", ""},           {"圈梁", "圈梁", ""},           {"止水素砼带", "止水素砼带", ""},
};

bool IsFrameOrFoundation(std::string_view SubClass)
{
    return SubClass == "框架梁" || SubClass == "基础梁";
}

bool SitsOnBrickWall(std::string_view SubClass)
{
    return SubClass == "过梁" || SubClass == "压顶" || SubClass == "圈梁" || SubClass == "止水素砼带";
}

constexpr const char* kIGirder = "TCaIShapedGirderParameterizeShape";

// A section swept from an I profile as the I girder's parameters "a" to "e"
// (mm): the top and bottom flanges' thickness, their width, the web's
// thickness and the whole depth.
using TISection = std::array<double, 5>;
constexpr std::array<const char*, 5> kISectionCodes{"a", "b", "c", "d", "e"};

// The exchange file's "ISection"; none without one or when its sizes make no
// I section (flanges as deep as the whole, a web as wide as the flanges).
std::optional<TISection> ISectionOf(const nlohmann::json* Product)
{
    const nlohmann::json* section = Product ? kvld::IfcOptional(*Product, "ISection") : nullptr;
    if (!section)
        return std::nullopt;
    TISection sizes{};
    const char* keys[] = {"TopFlangeThickness", "BottomFlangeThickness", "Width", "WebThickness", "Depth"};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const nlohmann::json* value = kvld::IfcOptional(*section, keys[i]);
        if (!value || !value->is_number())
            return std::nullopt;
        sizes[i] = value->get<double>();
        if (!std::isfinite(sizes[i]) || sizes[i] <= 0 || sizes[i] > 1e6)
            return std::nullopt;
    }
    const auto [top, bottom, width, web, depth] = sizes;
    if (top + bottom >= depth || web >= width)
        return std::nullopt;
    return sizes;
}

} // namespace

TCaBeamBuilding::TCaBeamBuilding()
{
    AddIfcClass("IfcBeam");
    AddIfcClass("IfcBeamStandardCase");
}

std::string TCaBeamBuilding::GetSubClass()
{
    FCategory.clear();
    const std::string name = ProductName();
    const nlohmann::json* type = GetProduct() ? kvld::IfcOptional(*GetProduct(), "BeamType") : nullptr;
    const std::string beamType = type ? kvld::IfcValueText(*type) : std::string();
    std::string subClass = "框架梁";
    if (kvld::SameText(beamType, "LINTEL") || name.find("过梁") != std::string::npos) {
        subClass = "过梁";
    } else {
        for (const TBeamKind& kind : kKinds)
            if (name.find(kind.Word) != std::string::npos) {
                subClass = kind.SubClass;
                FCategory = kind.Category;
                break;
            }
    }
    if (subClass == "框架梁" && FCategory.empty())
        FCategory = "框架梁";
    SetSecondSubClass(FCategory);
    return subClass;
}

std::string TCaBeamBuilding::GetShapeClassName()
{
    const std::string name = ProductName();
    const nlohmann::json* type = GetProduct() ? kvld::IfcOptional(*GetProduct(), "BeamType") : nullptr;
    if ((type && kvld::SameText(kvld::IfcValueText(*type), "T_BEAM")) || name.find("T形") != std::string::npos)
        return "TCaTShapedGirderParameterizeShape";
    if (name.find("L形") != std::string::npos)
        return "TCaLShapedGirderParameterizeShape";
    if (name.find("工形") != std::string::npos || ISectionOf(GetProduct()))
        return kIGirder;
    const std::string& subClass = GetCurrentSubClass();
    if (subClass == "暗梁")
        return "TCaRectHiddenBeamParameterizeShape";
    if (subClass == "圈梁")
        return "TCaRectQuanGirderParameterizeShape";
    if (subClass == "连梁")
        return "TCaRectCouplingBeamParameterizeShape";
    if (subClass == "止水素砼带")
        return "TCaRectangleAntiWaterParameterizeShape";
    if (subClass == "压顶")
        return "TCaRectangleWallCapParameterizeShape";
    return "TCaRectangleGirderParameterizeShape";
}

bool TCaBeamBuilding::GetBeamSectionSize(double& B, double& H) const
{
    if (const std::optional<TISection> section = ISectionOf(GetProduct())) {
        B = (*section)[2];
        H = (*section)[4];
        return true;
    }
    std::string width;
    std::string height;
    for (const nlohmann::json& property : Properties()) {
        const std::string name = kvld::IfcText(property, "Name");
        if (name.find("梁宽") != std::string::npos || name == "b")
            width = kvld::IfcValueText(kvld::IfcRequired(property, "Value"));
        else if (name.find("梁高") != std::string::npos || name == "h")
            height = kvld::IfcValueText(kvld::IfcRequired(property, "Value"));
        if (!width.empty() && !height.empty())
            break;
    }
    if (width.empty() && height.empty())
        return GeometrySectionSize(B, H);
    return kvld::TryStrToFloat(width, B) && kvld::TryStrToFloat(height, H);
}

// A beam whose exporter names no section: its width across its plan outline,
// its depth the height of its body.
bool TCaBeamBuilding::GeometrySectionSize(double& B, double& H) const
{
    const std::optional<double> width = kvld::BandWidth(GetOutline());
    const std::optional<double> height = BodyHeight();
    if (!width || !height)
        return false;
    B = *width;
    H = *height;
    return true;
}

double TCaBeamBuilding::GetLineWidth()
{
    const double width = TCaBaseBuilding::GetLineWidth();
    if (std::abs(width) > 0.001)
        return width;
    double b = 0;
    double h = 0;
    return GetBeamSectionSize(b, h) ? b : 0;
}

bool TCaBeamBuilding::HasISection(TCaComponentSet& Candidate, const std::array<double, 5>& Section)
{
    TCaBaseParameterizeShape* shape = Candidate.GetParameterizeShape();
    if (!shape || std::string_view(shape->ClassName()) != kIGirder)
        return false;
    for (std::size_t i = 0; i < Section.size(); ++i)
        if (double value = 0;
            !SectionNumber(shape, kISectionCodes[i], value) || std::abs(value - Section[i]) > 0.01)
            return false;
    return true;
}

bool TCaBeamBuilding::NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates,
                                           std::string_view ShapeClass, TCaComponentSet*& Found)
{
    if (TCaBaseBuilding::NeedsNewComponentSet(Candidates, ShapeClass, Found))
        return true;
    double b = 0;
    double h = 0;
    if (!GetBeamSectionSize(b, h))
        return false;
    const std::string grade = GetConcreteGrade();
    const bool withCategory = IsFrameOrFoundation(GetCurrentSubClass());
    const std::optional<TISection> section = ShapeClass == kIGirder ? ISectionOf(GetProduct()) : std::nullopt;
    for (TCaComponentSet* candidate : Candidates) {
        const bool sameSection = section ? HasISection(*candidate, *section) : HasSection(*candidate, ShapeClass, b, h);
        if (!sameSection || TemplateText(*candidate, "砼强度等级") != grade)
            continue;
        std::string category = TemplateText(*candidate, "类别");
        if (category.empty())
            category = "基础主梁";
        if (!withCategory || category == FCategory) {
            Found = candidate;
            return false;
        }
    }
    Found = nullptr;
    return true;
}

void TCaBeamBuilding::SetParameters()
{
    TCaBaseBuilding::SetParameters();
    const std::optional<TISection> section = ISectionOf(GetProduct());
    bool named = false;
    if (section && PlacedSection() && std::string_view(PlacedSection()->ClassName()) == kIGirder) {
        // The profile gives the whole section; widths and heights named beside it
        // would be an I section's flange thickness.
        for (std::size_t i = 0; i < section->size(); ++i)
            SetSectionsNumber(kISectionCodes[i], (*section)[i]);
        named = true;
    } else if (PlacedSection())
        for (const nlohmann::json& property : Properties()) {
            const std::string name = kvld::IfcText(property, "Name");
            const double number = ExtractNumber(kvld::IfcValueText(kvld::IfcRequired(property, "Value")), 3);
            if (name.find("梁高") != std::string::npos || name == "h") {
                SetSectionsNumber("h", number);
                named = true;
            } else if (name.find("梁宽") != std::string::npos || name == "b") {
                SetSectionsNumber("b", number);
                named = true;
            }
        }
    if (double b = 0, h = 0; PlacedSection() && !named && GeometrySectionSize(b, h)) {
        SetSectionsNumber("b", b);
        SetSectionsNumber("h", h);
    }
    ApplyConcreteGrade();
    TCaCompParamList* params = GetComponent() ? GetComponent()->GetParamList() : nullptr;
    if (!params || !IsFrameOrFoundation(GetCurrentSubClass()))
        return;
    if (params->FindParamByCode("类别"))
        params->SetParamExprByCode("类别", FCategory);
    else
        params->AddParam("类别", "类别", etEditBox, pitCommon, ptText, "", false, FCategory);
}

void TCaBeamBuilding::FinishShape()
{
    TCaBaseBuilding::FinishShape();
    TCaDigitizerShape* shape = GetShape();
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!SitsOnBrickWall(GetCurrentSubClass()) || !points || points->GetCount() < 2)
        return;
    TCaPoint* first = points->GetFirst();
    TCaPoint* last = points->GetLast();
    for (TCaDigitizerShape* hit : PlacedShapesAt(first->GetX(), first->GetY()))
        if (hit->GetCompSubClass() == "砖墙" && hit->HitTest(last->GetX(), last->GetY(), 1.0) != 0) {
            HangOnHost(*hit, first);
            HangOnHost(*hit, last);
            return;
        }
    DropAndRecord();
}

const kvld::TClassInfo* TCaBeamBuilding::GetPointClass()
{
    if (SitsOnBrickWall(GetCurrentSubClass()))
        return &TCaLineAreaParasiticPoint::StaticClassInfo();
    return TCaBaseBuilding::GetPointClass();
}
