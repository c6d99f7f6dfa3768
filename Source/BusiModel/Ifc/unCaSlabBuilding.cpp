#include "BusiModel/Ifc/unCaSlabBuilding.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <nlohmann/json.hpp>

#include <cmath>

KVLD_DEFINE_CLASS(TCaSlabBuilding, TCaBaseBuilding, kvld::NewOnHeap<TCaSlabBuilding>, {})

namespace {

constexpr const char* kRaft = "筏板";
constexpr const char* kThickness = "板厚度";

} // namespace

const char* TCaSlabBuilding::ThicknessCode(TCaCompParamList* Params)
{
    return Params && !Params->FindParamByCode(kThickness) && Params->FindParamByCode("板厚") ? "板厚" : kThickness;
}

TCaSlabBuilding::TCaSlabBuilding()
{
    AddIfcClass("IfcSlab");
    AddIfcClass("IfcSlabStandardCase");
    AddIfcClass("IfcSlabElementCase");
}

void TCaSlabBuilding::Reset()
{
    TCaBaseBuilding::Reset();
    FOutlines.clear();
}

bool TCaSlabBuilding::BuildOutline()
{
    FOutlines = JoinFaces(ReadFaces(), true);
    SetOutline(FOutlines.empty() ? kvld::TIfcPointList() : FOutlines.front());
    return !FOutlines.empty();
}

void TCaSlabBuilding::Build(const nlohmann::json* Product, const nlohmann::json* Storey, TCaProject* Project)
{
    if (!Product || !Project)
        return;
    const TProductScope scope(*this, Product, Project);
    SetSheet(FindSheet(Storey));
    SetDefinition(FindOrCreateComponentSet());
    if (!GetDefinition() || FOutlines.empty()) {
        DropAndRecord();
        return;
    }
    // One instance per outline; an outline that cannot be placed drops the rest.
    for (kvld::TIfcPointList& outline : FOutlines) {
        SetOutline(std::move(outline));
        if (!CreateInstanceAndShape() || !PlaceShapePoints()) {
            DropAndRecord();
            return;
        }
        SetParameters();
        FinishShape();
        RegenerateShape();
        KeepDefinition();
    }
}

std::string TCaSlabBuilding::GetSubClass()
{
    const nlohmann::json* type = GetProduct() ? kvld::IfcOptional(*GetProduct(), "SlabType") : nullptr;
    const std::string name = ProductName();
    if ((type && kvld::SameText(kvld::IfcValueText(*type), "BASESLAB")) || name.find("基础") != std::string::npos ||
        name.find(kRaft) != std::string::npos)
        return kRaft;
    return "现浇板";
}

std::string TCaSlabBuilding::GetShapeClassName()
{
    return GetCurrentSubClass() == kRaft ? "TCaRaftBoardParameterizeShape" : "";
}

std::optional<double> TCaSlabBuilding::GetSlabThickness() const
{
    for (const char* name : {"板厚", "厚度", "默认的厚度"})
        if (const nlohmann::json* property = FindProperty(name))
            return ExtractNumber(kvld::IfcValueText(kvld::IfcRequired(*property, "Value")), 3);
    return BodyThickness();
}

// An exporter that names no thickness still gives a level slab its body; a
// tilted one's body is higher than the slab is thick.
std::optional<double> TCaSlabBuilding::BodyThickness() const
{
    const std::optional<kvld::TIfcPlane> plane = kvld::PlaneThrough(GetOutline());
    if (plane && (std::abs(plane->A) > 0.0001 || std::abs(plane->B) > 0.0001))
        return std::nullopt;
    return BodyHeight();
}

bool TCaSlabBuilding::NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates,
                                           std::string_view /*ShapeClass*/, TCaComponentSet*& Found)
{
    const std::optional<double> thickness = GetSlabThickness();
    const std::string grade = GetConcreteGrade();
    for (TCaComponentSet* candidate : Candidates) {
        double own = 0;
        TCaTemplateComponent* current = candidate->GetCurrentTemplate();
        const char* code = ThicknessCode(current ? current->GetParamList() : nullptr);
        if (thickness && kvld::TryStrToFloat(TemplateText(*candidate, code), own) &&
            std::abs(own - *thickness) <= 0.01 && TemplateText(*candidate, "砼强度等级") == grade) {
            Found = candidate;
            return false;
        }
    }
    Found = nullptr;
    return true;
}

void TCaSlabBuilding::SetParameters()
{
    TCaBaseBuilding::SetParameters();
    TCaComponent* component = GetComponent();
    TCaTemplateComponent* current = GetDefinition() ? GetDefinition()->GetCurrentTemplate() : nullptr;
    const auto setThickness = [&](double Number) {
        const std::string text = kvld::FloatToStr(Number);
        if (TCaCompParamList* own = current ? current->GetParamList() : nullptr)
            if (const char* code = ThicknessCode(own); own->FindParamByCode(code))
                own->SetParamExprByCode(code, text);
        TCaCompParamList* params = component->GetParamList();
        if (const char* code = ThicknessCode(params); params->FindParamByCode(code))
            params->SetParamExprByCode(code, text);
    };
    bool named = false;
    if (component)
        for (const nlohmann::json& property : Properties()) {
            const std::string name = kvld::IfcText(property, "Name");
            if (name != "板厚" && name != "厚度")
                continue;
            setThickness(ExtractNumber(kvld::IfcValueText(kvld::IfcRequired(property, "Value")), 3));
            named = true;
        }
    if (component && !named && !FindProperty("默认的厚度"))
        if (const std::optional<double> height = BodyThickness())
            setThickness(*height);
    ApplyConcreteGrade();
}

void TCaSlabBuilding::FinishShape()
{
    TCaBaseBuilding::FinishShape();
    TCaDigitizerShape* shape = GetShape();
    const std::optional<kvld::TIfcPlane> plane = kvld::PlaneThrough(GetOutline());
    // A roof sloping along one axis only is tilted too.
    if (!shape || !shape->GetSlopeBoardData() || !plane ||
        (std::abs(plane->A) <= 0.0001 && std::abs(plane->B) <= 0.0001))
        return;
    TCaSlopeBoardData& slope = *shape->GetSlopeBoardData();
    slope.A = plane->A;
    slope.B = plane->B;
    slope.C = 1;
    slope.D = plane->D;
    slope.CD = true;
    shape->UpdateSlopeBoard();
}
