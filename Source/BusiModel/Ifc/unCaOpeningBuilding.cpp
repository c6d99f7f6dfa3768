#include "BusiModel/Ifc/unCaOpeningBuilding.h"

#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/kvldMergeMediator.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Ifc/unCaSlabBuilding.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

KVLD_DEFINE_CLASS(TCaOpeningBuilding, TCaBaseBuilding, kvld::NewOnHeap<TCaOpeningBuilding>, {})

namespace {

constexpr const char* kHole = "洞";
// The change a host slab tells when its openings changed, as the slab-hole commands tell it.
constexpr std::uint8_t kOpeningsChanged = 24;

bool IsSlab(std::string_view SubClass)
{
    return SubClass == "现浇板" || SubClass == "筏板";
}

TCaComponent* FirstFloorComponent(TCaDigitizerShape& Shape)
{
    TCaBluePrintComponent* component = kvld::ComponentOf(&Shape);
    const std::vector<TCaComponent*> floors = component ? component->GetFloorComponents() : std::vector<TCaComponent*>();
    return floors.empty() ? nullptr : floors.front();
}

// A per-floor component of the wall reaches from below Z to above it (mm).
bool WallHolds(TCaDigitizerShape& Wall, double Z)
{
    TCaBluePrintComponent* component = kvld::ComponentOf(&Wall);
    for (TCaComponent* floor : component ? component->GetFloorComponents() : std::vector<TCaComponent*>()) {
        double top = 0;
        double bottom = 0;
        bool stale = false;
        floor->GetTopBottomElevation(top, bottom, stale);
        if (bottom <= Z + 0.01 && top >= Z - 0.01)
            return true;
    }
    return false;
}

double SlabThickness(TCaDigitizerShape& Slab)
{
    TCaComponent* component = FirstFloorComponent(Slab);
    TCaCompParamList* params = component ? component->GetParamList() : nullptr;
    return params ? params->GetParamFloatByCode(TCaSlabBuilding::ThicknessCode(params)) : 0;
}

// The point lies within the slab's thickness of the plane through its
// shape's first three points.
bool SlabHolds(TCaDigitizerShape& Slab, const kvld::TIfcPoint& P)
{
    TCaPointList* points = Slab.GetPointList();
    TCaComponent* component = FirstFloorComponent(Slab);
    if (!points || points->GetCount() < 3 || !component)
        return false;
    kvld::TIfcPointList corners;
    for (int i = 0; i < 3; ++i)
        corners.push_back({points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY(), points->GetPoint(i)->GetZ()});
    const std::optional<kvld::TIfcPlane> plane = kvld::PlaneThrough(corners);
    if (!plane)
        return false;
    const double distance = std::abs(plane->A * P.X + plane->B * P.Y + P.Z + plane->D) /
                            std::sqrt(plane->A * plane->A + plane->B * plane->B + 1);
    return distance <= SlabThickness(Slab) + 0.01;
}

} // namespace

TCaOpeningBuilding::TCaOpeningBuilding()
{
    AddIfcClass("IfcOpeningElement");
    AddIfcClass("IfcOpeningStandardCase");
}

void TCaOpeningBuilding::Reset()
{
    TCaBaseBuilding::Reset();
    FHost = nullptr;
    FStorey = nullptr;
}

void TCaOpeningBuilding::Build(const nlohmann::json* Product, const nlohmann::json* Storey, TCaProject* Project)
{
    if (!Product || !Project)
        return;
    const TProductScope scope(*this, Product, Project);
    FStorey = Storey;
    SetSheet(FindSheet(Storey));
    BuildOutline();
    FHost = FindHost();
    if (!FHost) {
        // Nothing to cut it from: kept as an item to price by hand, not lost.
        MakeManualInput();
        return;
    }
    SetDefinition(FindOrCreateComponentSet());
    if (GetDefinition()) {
        if (!CreateInstanceAndShape() || !PlaceShapePoints()) {
            RemovePlaced();
            TallyOpeningLost();
            return;
        }
        SetParameters();
    }
    FinishShape();
    RegenerateShape();
}

TCaComponentSet* TCaOpeningBuilding::FindOrCreateComponentSet()
{
    return FindOrCreateDefinition();
}

TCaDigitizerShape* TCaOpeningBuilding::FindHost() const
{
    const kvld::TIfcPointList& outline = GetOutline();
    if (outline.empty())
        return nullptr;
    kvld::TIfcPoint mean;
    for (const kvld::TIfcPoint& p : outline) {
        mean.X += p.X;
        mean.Y += p.Y;
        mean.Z += p.Z;
    }
    const double n = static_cast<double>(outline.size());
    mean = {mean.X / n, mean.Y / n, mean.Z / n};
    for (TCaDigitizerShape* hit : PlacedShapesAt(mean.X, mean.Y)) {
        if (hit->IsConcreteOrBrickWall() ? WallHolds(*hit, mean.Z)
                                         : IsSlab(hit->GetCompSubClass()) && SlabHolds(*hit, mean))
            return hit;
    }
    return nullptr;
}

std::string TCaOpeningBuilding::GetSubClass()
{
    return FHost && FHost->IsConcreteOrBrickWall() ? kHole : "";
}

std::string TCaOpeningBuilding::GetShapeClassName()
{
    if (GetCurrentSubClass() != kHole)
        return {};
    return ProductName().find("圆形") != std::string::npos ? "TCaRoundHoleParameterizeShape"
                                                          : "TCaRectangleWindowParameterizeShape";
}

void TCaOpeningBuilding::SetParameters()
{
    TCaComponent* component = GetComponent();
    TCaComponent* hostFloor = FHost ? FirstFloorComponent(*FHost) : nullptr;
    TCaCompParamList* params = component ? component->GetParamList() : nullptr;
    if (!params || !hostFloor || GetOutline().empty() || !params->FindParamByCode("离地高度"))
        return;
    // The exchange file's level of the opening's bottom above its storey; a
    // file without it gives only the top face, whose level stands in.
    const nlohmann::json* sill = GetProduct() ? kvld::IfcOptional(*GetProduct(), "SillHeight") : nullptr;
    const double above =
        sill ? PropertyNumber(*sill) : GetOutline().front().Z - hostFloor->GetFloorBotElevation() * 1000;
    params->SetParamExprByCode("离地高度", kvld::FloatToStr(above));
    // The hole's own section takes its size: holes of one definition differ in it.
    if (GetShapeClassName() != "TCaRectangleWindowParameterizeShape")
        return;
    if (const nlohmann::json* height = kvld::IfcOptional(*GetProduct(), "OverallHeight"))
        SetSectionNumber(PlacedSection(), "h", PropertyNumber(*height));
    if (const std::optional<double> width = WidthAlongHost())
        SetSectionNumber(PlacedSection(), "b", *width);
}

// How far the outline reaches along the host wall, from its first to its last
// point (mm); none when those coincide.
std::optional<double> TCaOpeningBuilding::WidthAlongHost() const
{
    TCaPointList* points = FHost ? FHost->GetPointList() : nullptr;
    if (!points || points->GetCount() < 2)
        return std::nullopt;
    const double dx = points->GetLast()->GetX() - points->GetFirst()->GetX();
    const double dy = points->GetLast()->GetY() - points->GetFirst()->GetY();
    const double length = std::hypot(dx, dy);
    if (length < 0.01)
        return std::nullopt;
    std::optional<double> low;
    std::optional<double> high;
    for (const kvld::TIfcPoint& p : GetOutline()) {
        const double along = (p.X * dx + p.Y * dy) / length;
        low = std::min(low.value_or(along), along);
        high = std::max(high.value_or(along), along);
    }
    if (!low)
        return std::nullopt;
    return std::round((*high - *low) * 1000) / 1000;
}

void TCaOpeningBuilding::FinishShape()
{
    if (GetCurrentSubClass() != kHole) {
        CutFromSlab();
        return;
    }
    TCaDigitizerShape* shape = GetShape();
    if (!shape) {
        TallyOpeningLost();
        return;
    }
    TCaBaseBuilding::FinishShape();
    TCaPointList* points = shape->GetPointList();
    if (!points || points->GetCount() == 0 || !HangOnHost(*FHost, points->GetFirst())) {
        RemovePlaced();
        TallyOpeningLost();
    }
}

// The opening is drawn as a deducted shape of the host slab's own instance, as
// the slab-hole commands draw one with the slab current: an import has no
// current component, and one of another kind would add where it should cut.
void TCaOpeningBuilding::CutFromSlab()
{
    // A recess (an opening shallower than the slab) is cut through the slab
    // with the slab left under it put back in its outline, so that only its
    // depth is deducted.
    const nlohmann::json* depth = GetProduct() ? kvld::IfcOptional(*GetProduct(), "OverallHeight") : nullptr;
    const std::optional<double> recess = depth && FHost && PropertyNumber(*depth) < SlabThickness(*FHost) - 1
                                             ? std::optional<double>(PropertyNumber(*depth))
                                             : std::nullopt;
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrintComponent* slab = FHost ? kvld::ComponentOf(FHost) : nullptr;
    TCaBluePrint* sheet = FHost ? TCaImageMediator::GetShapeBluePrint(FHost) : nullptr;
    TCaDigitizerShape* hole = mediator && slab && sheet && GetOutline().size() >= 3
                                  ? kvld::TMergeMediator(*mediator).BeginComponentShape(*sheet, *slab, false)
                                  : nullptr;
    if (!hole) {
        TallyOpeningLost();
        return;
    }
    for (const kvld::TIfcPoint& p : GetOutline())
        if (hole->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y) < 0) {
            mediator->RemoveUnfinishedShape(hole);
            TallyOpeningLost();
            return;
        }
    SendManagerChangeNotify(FHost, cdUpward, kOpeningsChanged);
    // A recess whose rest of slab cannot be placed is not cut through: it is
    // told of instead, for its depth to be deducted by hand.
    if (recess && !PlaceSlabUnderRecess(*recess)) {
        kvld::RemovePlacedShapes(GetProject(), *sheet, {hole});
        SendManagerChangeNotify(FHost, cdUpward, kOpeningsChanged);
        TallyRecess();
    }
}

bool TCaOpeningBuilding::PlaceSlabUnderRecess(double Depth)
{
    TCaComponent* host = FHost ? FirstFloorComponent(*FHost) : nullptr;
    TCaProject* project = GetProject();
    if (!host || !project || !FStorey || GetOutline().size() < 3 || !(Depth > 0))
        return false;
    // The recess's outline as the exchange file gives faces: metres, the
    // plan's y axis turned back.
    nlohmann::json face = nlohmann::json::array();
    for (const kvld::TIfcPoint& p : GetOutline())
        face.push_back({{"x", (p.X + GetGridOriginX()) / 1000},
                        {"y", (GetGridOriginY() - p.Y) / 1000},
                        {"z", p.Z / 1000}});
    // The thickness named as a property: a tilted recess's body height is no thickness.
    const std::string grade = host->GetParamList()->GetParamExprByCode("砼强度等级");
    nlohmann::json slab = {{"ClassName", "IfcSlab"},
                           {"Name", ProductName()},
                           {"FaceList", nlohmann::json::array({std::move(face)})},
                           {"PropertySet", {{{"Name", "板厚"}, {"Value", SlabThickness(*FHost) - Depth}}}}};
    if (!grade.empty())
        slab["PropertySet"].push_back({{"Name", "混凝土强度等级"}, {"Value", grade}});
    if (FHost->GetCompSubClass() == "筏板")
        slab["SlabType"] = "BASESLAB";
    TCaSlabBuilding rest;
    rest.SetGridOrigin(GetGridOriginX(), GetGridOriginY());
    rest.SetMediator(GetMediator());
    kvld::TIfcImportTally tally;
    rest.SetTally(&tally);
    rest.Build(&slab, FStorey, project);
    return tally.Empty();
}
