#include "BusiModel/Ifc/unCaWinDoorBuilding.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaWinDoorBuilding, TCaBaseBuilding, kvld::NewOnHeap<TCaWinDoorBuilding>, {})

namespace {

constexpr const char* kWindow = "窗";

} // namespace

TCaWinDoorBuilding::TCaWinDoorBuilding()
{
    AddIfcClass("IfcWindow");
    AddIfcClass("IfcWindowStandardCase");
    AddIfcClass("IfcDoor");
    AddIfcClass("IfcDoorStandardCase");
}

std::string TCaWinDoorBuilding::GetSubClass()
{
    const std::string ifcClass = GetProduct() ? kvld::IfcText(*GetProduct(), "ClassName") : std::string();
    if (kvld::SameText(ifcClass, "IfcWindow") || kvld::SameText(ifcClass, "IfcWindowStandardCase"))
        return kWindow;
    if (kvld::SameText(ifcClass, "IfcDoor") || kvld::SameText(ifcClass, "IfcDoorStandardCase"))
        return "门";
    return {};
}

std::string TCaWinDoorBuilding::GetShapeClassName()
{
    return GetCurrentSubClass() == kWindow ? "TCaRectangleWindowParameterizeShape"
                                           : "TCaRectangleDoorParameterizeShape";
}

std::optional<double> TCaWinDoorBuilding::Overall(std::string_view Key) const
{
    const nlohmann::json* value = GetProduct() ? kvld::IfcOptional(*GetProduct(), Key) : nullptr;
    if (!value)
        return std::nullopt;
    return ExtractNumber(kvld::IfcValueText(*value), 3);
}

bool TCaWinDoorBuilding::NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates,
                                              std::string_view ShapeClass, TCaComponentSet*& Found)
{
    if (TCaBaseBuilding::NeedsNewComponentSet(Candidates, ShapeClass, Found))
        return true;
    const std::optional<double> height = Overall("OverallHeight");
    const std::optional<double> width = Overall("OverallWidth");
    if (!height || !width)
        return false;
    for (TCaComponentSet* candidate : Candidates)
        if (HasSection(*candidate, ShapeClass, *width, *height)) {
            Found = candidate;
            return false;
        }
    Found = nullptr;
    return true;
}

std::optional<double> TCaWinDoorBuilding::SillHeight(std::string_view Text)
{
    double number = 0;
    for (const std::string& piece : SplitStepText(Text)) {
        if (kvld::TryStrToFloat(piece, number))
            return number;
        std::string part;
        for (const char c : piece + ' ') {
            if (c != '\'' && c != ' ' && c != '\t' && c != '\r' && c != '\n') {
                part.push_back(c);
                continue;
            }
            if (!part.empty() && kvld::TryStrToFloat(part, number))
                return number;
            part.clear();
        }
    }
    return std::nullopt;
}

void TCaWinDoorBuilding::SetParameters()
{
    TCaBaseBuilding::SetParameters();
    if (const std::optional<double> height = Overall("OverallHeight"))
        SetSectionsNumber("h", *height);
    if (const std::optional<double> width = Overall("OverallWidth"))
        SetSectionsNumber("b", *width);
    TCaCompParamList* params = GetComponent() ? GetComponent()->GetParamList() : nullptr;
    if (!params || !params->FindParamByCode("离地高度"))
        return;
    // The model's own "底高度" first; else the placement's level above the storey.
    const nlohmann::json* sill = FindProperty("底高度");
    std::optional<double> height =
        sill ? SillHeight(kvld::IfcValueText(kvld::IfcRequired(*sill, "Value"))) : std::nullopt;
    if (!height)
        height = Overall("SillHeight");
    if (height)
        params->SetParamExprByCode("离地高度", kvld::FloatToStr(*height));
}

void TCaWinDoorBuilding::FinishShape()
{
    TCaBaseBuilding::FinishShape();
    double x = 0;
    double y = 0;
    for (const kvld::TIfcPoint& p : GetOutline()) {
        x += p.X;
        y += p.Y;
    }
    const double n = static_cast<double>(std::max<std::size_t>(GetOutline().size(), 1));
    TCaDigitizerShape* shape = GetShape();
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    const std::vector<TCaDigitizerShape*> hits = PlacedShapesAt(x / n, y / n);
    const auto wall = std::find_if(hits.begin(), hits.end(),
                                   [](TCaDigitizerShape* Hit) { return Hit->IsConcreteOrBrickWall(); });
    if (wall == hits.end() || !points || points->GetCount() == 0 || !HangOnHost(**wall, points->GetFirst()))
        DropAndRecord();
}
