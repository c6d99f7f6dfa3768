// How a project component finds what lies around it on the drawings: the
// components over and under it on the floors next to its own (asked of its
// sheet), the inter floors next to a floor, and the components whose plan
// shapes cross or carry its section shapes on its own floor.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/kvldSameFloorBeams.h"
#include "BusiModel/Components/unCaComponentProjectIntf.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <string>

namespace {

struct TKind {
    std::string_view FCategory;
    std::string_view FSubClass; // empty: any sub-class
};

ICaComponentProject* ProjectOf(TCaComponent& Component)
{
    TObject* root = Component.GetRoot();
    return root == &Component ? nullptr : dynamic_cast<ICaComponentProject*>(root);
}

std::vector<TObject*> AsObjects(const std::vector<TCaComponent*>& Components)
{
    return {Components.begin(), Components.end()};
}

TCaDigitizerShape* AddedShapeOf(TObject* BluePrint)
{
    auto* component = kvld::FastCast<ICaBluePrintComponent>(BluePrint);
    return component ? kvld::FastCast<TCaDigitizerShape>(component->GetAddedDigitizerShape()) : nullptr;
}

// For each kind in order, the per-floor components of the floor that the
// sheet of the drawn component finds overlapping it.
std::vector<TCaComponent*> Overlapping(TObject* BluePrint, std::initializer_list<TKind> Kinds, const std::string& FloorNo)
{
    std::vector<TCaComponent*> components;
    TCaDigitizerShape* shape = AddedShapeOf(BluePrint);
    ICaBluePrint* sheet = shape ? shape->GetBluePrint() : nullptr;
    if (!sheet)
        return components;
    for (const TKind& kind : Kinds) {
        std::vector<TObject*> found;
        sheet->CollectOverlappingOnFloor(BluePrint, kind.FCategory, kind.FSubClass, found, FloorNo);
        for (TObject* item : found)
            if (auto* other = dynamic_cast<TCaComponent*>(item))
                components.push_back(other);
    }
    return components;
}

// A component drawn on a sheet of several floors (a standard storey) has an
// instance of its own on the floor over or under it, on the same outline: the
// sheet's search passes over the drawn component itself, so that instance is
// taken here, before the others, when it is of one of the kinds.
TCaComponent* OwnInstanceOn(TCaComponent& Component, TObject* BluePrint, std::initializer_list<TKind> Kinds,
                            const std::string& FloorNo)
{
    auto* drawn = kvld::FastCast<ICaBluePrintComponent>(BluePrint);
    auto* instance = drawn ? dynamic_cast<TCaComponent*>(drawn->GetFloorComponent(FloorNo)) : nullptr;
    if (!instance || instance == &Component)
        return nullptr;
    const std::string category = Component.GetCategory();
    const std::string subClass = Component.GetSubClass();
    const bool ofKind = std::any_of(Kinds.begin(), Kinds.end(), [&](const TKind& Kind) {
        return Kind.FCategory == category && (Kind.FSubClass.empty() || Kind.FSubClass == subClass);
    });
    return ofKind ? instance : nullptr;
}

void AppendOverlapping(TCaComponent& Component, TObject* BluePrint, std::initializer_list<TKind> Kinds,
                       const std::string& FloorNo, void (TCaComponent::*Add)(TCaComponent*))
{
    if (TCaComponent* own = OwnInstanceOn(Component, BluePrint, Kinds, FloorNo))
        (Component.*Add)(own);
    for (TCaComponent* other : Overlapping(BluePrint, Kinds, FloorNo))
        (Component.*Add)(other);
}

int FloorNumber(double Floor) { return static_cast<int>(Floor); }

// The single floor numbers of the component's floor text, lowest and highest.
bool FloorSpanOf(TCaComponent& Component, double& Lowest, double& Highest)
{
    TStringList numbers;
    TryExpandFloorRange(Component.GetFloorNo(), numbers);
    std::vector<std::string> texts;
    for (int i = 0; i < numbers.Count(); ++i)
        texts.push_back(numbers.Get(i));
    return TCaComponent::GetFloorRange(texts, Lowest, Highest);
}

// The plan shapes of the sections of the drawn component, in list order.
std::vector<TCaDigitizerShape*> SectionShapesOf(TCaComponent& Component)
{
    std::vector<TCaDigitizerShape*> shapes;
    auto* list = kvld::FastCast<IList>(Component.FindSectionShapeListIntf());
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto* section = kvld::FastCast<ICaPlanSectionShape>(list->GetItem(i)))
            if (auto* shape = kvld::FastCast<TCaDigitizerShape>(section->GetDrawShape()))
                shapes.push_back(shape);
    return shapes;
}

// Per section shape, the drawn components crossing it (or, for Hosts, the
// ones its parasitic points sit on); for each, its per-floor components on
// the component's floor go to Visit, which answers false to stop at that one.
template <class TVisit> void WalkFloorNeighbours(TCaComponent& Component, bool Hosts, TVisit Visit)
{
    const std::string floorName = Component.GetFloorName();
    for (TCaDigitizerShape* shape : SectionShapesOf(Component)) {
        std::vector<TObject*> drawn;
        if (Hosts)
            shape->CollectHostComponents(drawn);
        else
            shape->CollectIntersectingComponents(drawn);
        for (TObject* item : drawn) {
            auto* blueprint = kvld::FastCast<ICaBluePrintComponent>(item);
            for (int i = 0; blueprint && i < blueprint->GetFloorComponentCount(); ++i) {
                TCaComponent* floorComponent = blueprint->GetFloorComponent(i);
                if (floorComponent && floorComponent->GetFloorName() == floorName && !Visit(*floorComponent))
                    break;
            }
        }
    }
}

template <class TFilter> void CollectOnFloor(TCaComponent& Component, std::vector<TCaComponent*>& List, bool Once,
                                             TFilter Filter)
{
    WalkFloorNeighbours(Component, false, [&](TCaComponent& Other) {
        if (Filter(Other) && !(Once && std::find(List.begin(), List.end(), &Other) != List.end()))
            List.push_back(&Other);
        return true;
    });
}

// Of each crossing drawn component, its first per-floor component that
// Filter takes.
template <class TFilter> void CollectFirstOnFloor(TCaComponent& Component, std::vector<TCaComponent*>& List,
                                                  TFilter Filter)
{
    WalkFloorNeighbours(Component, false, [&](TCaComponent& Other) {
        if (!Filter(Other))
            return true;
        List.push_back(&Other);
        return false;
    });
}

bool IsSubClassOf(TCaComponent& Component, std::initializer_list<std::string_view> SubClasses)
{
    const std::string subClass = Component.GetSubClass();
    return std::find(SubClasses.begin(), SubClasses.end(), subClass) != SubClasses.end();
}

} // namespace

TCaDigitizerShape* TCaComponent::GetDrawnShape() { return AddedShapeOf(GetParentBluePrintCompObj()); }

bool TCaComponent::GetDrawnShapes(std::vector<TCaDigitizerShape*>& List)
{
    List.clear();
    if (!GetParentBluePrintCompObj())
        return false;
    List = SectionShapesOf(*this);
    return !List.empty();
}

TCaDigitizerShape* TCaComponent::GetFirstDigitizerShape()
{
    const std::vector<TCaDigitizerShape*> shapes = SectionShapesOf(*this);
    return shapes.empty() ? nullptr : shapes.front();
}

bool TCaComponent::IsSectionSelected()
{
    const std::vector<TCaDigitizerShape*> shapes = SectionShapesOf(*this);
    return std::any_of(shapes.begin(), shapes.end(), [](TCaDigitizerShape* Shape) { return Shape->GetSelected(); });
}

bool TCaComponent::IsBluePrintParasitic()
{
    auto* blueprint = dynamic_cast<TCaBaseComponent*>(GetParentBluePrintCompObj());
    return blueprint && blueprint != this && blueprint->GetIsParasitic();
}

bool TCaComponent::IsCurrentPolygonOwner()
{
    if (FIsMultiPolygonMaster)
        return false;
    auto* blueprint = dynamic_cast<TCaBaseComponent*>(GetParentBluePrintCompObj());
    TCaDigitizerShape* shape = blueprint && blueprint != this ? GetFirstDigitizerShape() : nullptr;
    return shape && kvld::SameText(shape->GetCurrentPolygonName(), blueprint->GetID());
}

std::string TCaComponent::GetBluePrintNameStr()
{
    auto* blueprint = dynamic_cast<TCaBaseComponent*>(GetParentBluePrintCompObj());
    return blueprint && blueprint != this ? blueprint->GetBluePrintNameStr() : std::string();
}

// ---- Inter floors next to a floor ------------------------------------------------------

TObject* TCaComponent::GetInterFloorList()
{
    ICaComponentProject* project = ProjectOf(*this);
    return project ? project->GetInterFloorList() : nullptr;
}

std::string TCaComponent::GetUpperFloorNoText(int FloorNo)
{
    ICaComponentProject* project = ProjectOf(*this);
    return project ? project->GetUpperInterFloorNoText(FloorNo) : kvld::IntToStr(FloorNo);
}

std::string TCaComponent::GetLowerFloorNoText(int FloorNo)
{
    ICaComponentProject* project = ProjectOf(*this);
    return project ? project->GetLowerInterFloorNoText(FloorNo) : kvld::IntToStr(FloorNo);
}

bool TCaComponent::IsLowestInterFloor(int FloorNo)
{
    ICaComponentProject* project = ProjectOf(*this);
    return project && project->IsLowestInterFloor(FloorNo);
}

bool TCaComponent::IsHighestInterFloor(int FloorNo)
{
    ICaComponentProject* project = ProjectOf(*this);
    return project && project->IsHighestInterFloor(FloorNo);
}

// ---- The three neighbour lists -----------------------------------------------------------

bool TCaComponent::IsPillarLike()
{
    const std::string category = GetCategory();
    const std::string subClass = GetSubClass();
    return category == "柱" || (category == "墙" && (subClass == "端柱" || subClass == "暗柱"));
}

void TCaComponent::RefreshRelations()
{
    if (IsPillarLike())
        RefreshPillarRelations();
    else if (GetSubClass() == "砼墙")
        RefreshWallRelations();
}

void TCaComponent::RefreshPillarRelations()
{
    ClearRelationLists();
    double lowest = 0;
    double highest = 0;
    if (FloorSpanOf(*this, lowest, highest))
        FillPillarRelatedLists(highest, GetBluePrintComponentObj(), lowest);
}

void TCaComponent::RefreshWallRelations()
{
    ClearRelationLists();
    double lowest = 0;
    double highest = 0;
    if (FloorSpanOf(*this, lowest, highest))
        FillWallRelatedLists(highest, GetParentBluePrintCompObj(), lowest);
    BuildWallRelaInfos(this, AsObjects(GetAboveCompList()), AsObjects(GetBelowCompList()),
                       AsObjects(GetTopInterSectCompList()));
}

void TCaComponent::FillPillarRelatedLists(double HighestFloor, TObject* BluePrint, double LowestFloor)
{
    if (!BluePrint)
        return;
    if (!IsLowestInterFloor(FloorNumber(LowestFloor))) {
        const std::string below = GetLowerFloorNoText(FloorNumber(LowestFloor));
        AppendOverlapping(*this, BluePrint, {{"柱", ""}, {"墙", "端柱"}, {"墙", "暗柱"}, {"梁", ""}, {"板", ""}}, below,
                          &TCaComponent::AddBelowComp);
        // A concrete, hidden or end pillar may stand on a concrete wall (after the pillars,
        // so that a wall pillar under a hidden one stays its support); a construction
        // pillar never does.
        if (const std::string subClass = GetSubClass(); subClass == "砼柱" || subClass == "暗柱" || subClass == "端柱")
            AppendOverlapping(*this, BluePrint, {{"墙", "砼墙"}}, below, &TCaComponent::AddBelowComp);
        AppendOverlapping(*this, BluePrint, {{"基础工程", ""}}, below, &TCaComponent::AddBelowComp);
    }
    if (!IsHighestInterFloor(FloorNumber(HighestFloor)))
        AppendOverlapping(*this, BluePrint, {{"柱", "砼柱"}, {"墙", "端柱"}, {"墙", "暗柱"}},
                          GetUpperFloorNoText(FloorNumber(HighestFloor)), &TCaComponent::AddAboveComp);
    AppendOverlapping(*this, BluePrint, {{"梁", ""}, {"板", "现浇板"}}, kvld::FloatToStr(HighestFloor),
                      &TCaComponent::AddTopInterSectComp);
}

void TCaComponent::FillWallRelatedLists(double HighestFloor, TObject* BluePrint, double LowestFloor)
{
    if (!BluePrint)
        return;
    if (!IsLowestInterFloor(FloorNumber(LowestFloor))) {
        AppendOverlapping(*this, BluePrint, {{"墙", "砼墙"}, {"梁", "连梁"}, {"梁", ""}, {"板", "现浇板"}, {"基础工程", ""}},
                          GetLowerFloorNoText(FloorNumber(LowestFloor)), &TCaComponent::AddBelowComp);
        for (TCaComponent* below : GetBelowCompList())
            below->AddAboveComp(this);
    }
    if (!IsHighestInterFloor(FloorNumber(HighestFloor)))
        AppendOverlapping(*this, BluePrint, {{"墙", "砼墙"}}, GetUpperFloorNoText(FloorNumber(HighestFloor)),
                          &TCaComponent::AddAboveComp);
    ICaComponentProject* project = ProjectOf(*this);
    const std::string start = project ? project->GetSteelCalcSettingValue("顶层墙身垂直筋锚固计算起点") : std::string();
    const std::string top = kvld::FloatToStr(HighestFloor);
    if (start == "从板底开始计算")
        AppendOverlapping(*this, BluePrint, {{"板", "现浇板"}, {"梁", ""}}, top, &TCaComponent::AddTopInterSectComp);
    else if (start == "从梁底开始计算")
        AppendOverlapping(*this, BluePrint, {{"梁", ""}, {"板", "现浇板"}}, top, &TCaComponent::AddTopInterSectComp);
}

TCaComponent* TCaComponent::GetSupportBelow()
{
    for (TCaComponent* below : GetBelowCompList()) {
        const std::string category = below->GetCategory();
        const std::string subClass = below->GetSubClass();
        if (category == "柱" || subClass == "端柱" || subClass == "暗柱" || category == "梁" || category == "板"
            || subClass == "砼墙" || category == "基础工程")
            return below;
    }
    return nullptr;
}

namespace {

bool ElevationsMeet(TCaComponent& Component, TCaComponent& Candidate)
{
    constexpr double kTolerance = 0.01;
    double top = 0, bottom = 0, otherTop = 0, otherBottom = 0;
    bool stale = false;
    Component.GetTopBottomElevation(top, bottom, stale);
    Candidate.GetTopBottomElevation(otherTop, otherBottom, stale);
    return (bottom - kTolerance <= otherTop && otherTop <= top + kTolerance)
           || (otherBottom - kTolerance <= top && top <= otherTop + kTolerance);
}

double KindThicknessOf(TCaComponent& Component)
{
    double thickness = 0;
    return Component.GetFoundationThickness(thickness) ? thickness : 0;
}

} // namespace

bool TCaComponent::GetFoundationThickness(double& Value)
{
    auto* blueprint = dynamic_cast<ICaBluePrintComponent*>(GetBluePrintComponentObj());
    return blueprint && blueprint->GetFloorComponentThickness(this, Value);
}

bool TCaComponent::CollectBelowFoundations(std::string_view Category, std::vector<TCaComponent*>& List)
{
    List.clear();
    int bestKind = 0;
    for (TCaComponent* below : GetBelowCompList()) {
        TCaDigitizerShape* shape = below->GetCategory() == Category ? below->GetDrawnShape() : nullptr;
        if (!shape || !ElevationsMeet(*this, *below))
            continue;
        const int kind = shape->GetGeometryKind();
        if (List.empty() || kind < bestKind) {
            List.assign({below});
            bestKind = kind;
        } else if (kind == bestKind) {
            List.push_back(below);
        }
    }
    return !List.empty();
}

TCaComponent* TCaComponent::FindFoundationBelow()
{
    std::vector<TCaComponent*> candidates;
    CollectBelowFoundations("基础工程", candidates);
    TCaComponent* thickest = nullptr;
    double thickness = 0;
    for (TCaComponent* candidate : candidates)
        if (const double own = KindThicknessOf(*candidate); !thickest || own > thickness + 0.01) {
            thickest = candidate;
            thickness = own;
        }
    if (thickest && GetSubClass() == "构造柱" && !(GetParamValue("底标高") < thickest->GetParamValue("顶标高")))
        return nullptr;
    return thickest;
}

std::string TCaComponent::CalcLocationText()
{
    auto* list = dynamic_cast<IList*>(GetSectionShapeListIntf());
    auto* section = list && list->GetCount() > 0 ? dynamic_cast<ICaPlanSectionShape*>(list->GetItem(0)) : nullptr;
    auto* shape = section ? dynamic_cast<TCaDigitizerShape*>(section->GetDrawShape()) : nullptr;
    return shape ? shape->GetShapeGraphic()->GetPositionText() : std::string();
}

bool TCaComponent::GetMaxSlabThickness(double& Value)
{
    // A slab of a section gives its thickness as "板厚度", a slab of the
    // library as "板厚": either is the depth that comes off the pillar's
    // clear height.
    for (TCaComponent* slab : Overlapping(GetParentBluePrintCompObj(), {{"板", "现浇板"}}, GetFloorNo())) {
        ICaCompParamAccess* params = slab->GetParamAccess();
        const bool sectionThickness = !params || params->GetParamState("板厚度").FExists;
        Value = std::max(Value, slab->GetParamValue(sectionThickness ? "板厚度" : "板厚"));
    }
    return true;
}

// ---- Components met on the component's own floor ------------------------------------

void TCaComponent::CollectSectionComponentsOnFloor(std::vector<TCaComponent*>& List)
{
    WalkFloorNeighbours(*this, true, [&](TCaComponent& Host) {
        List.push_back(&Host);
        return false;
    });
}

void TCaComponent::CollectFoundationsOnFloor(std::vector<TCaComponent*>& List)
{
    CollectOnFloor(*this, List, false, [](TCaComponent& Other) {
        return IsSubClassOf(Other, {"桩承台", "筏板", "独立基础", "砼墙", "砖墙", "基础梁", "砼条基"});
    });
}

void TCaComponent::CollectBeamsOnFloor(std::vector<TCaComponent*>& List)
{
    CollectOnFloor(*this, List, false,
                   [](TCaComponent& Other) { return Other.GetSubClass() == "基础梁" || Other.GetCategory() == "梁"; });
}

void TCaComponent::CollectSlabsAndBeamsOnFloor(std::vector<TCaComponent*>& List)
{
    CollectOnFloor(*this, List, false,
                   [](TCaComponent& Other) { return Other.GetSubClass() == "现浇板" || Other.GetCategory() == "梁"; });
}

void TCaComponent::CollectSlabsOnFloor(std::vector<TCaComponent*>& List)
{
    CollectOnFloor(*this, List, false, [](TCaComponent& Other) { return Other.GetSubClass() == "现浇板"; });
}

void TCaComponent::CollectRaftsOnFloor(std::vector<TCaComponent*>& List)
{
    CollectOnFloor(*this, List, true, [](TCaComponent& Other) { return Other.GetSubClass() == "筏板"; });
}

void TCaComponent::CollectRaftsAndFoundationBeamsOnFloor(std::vector<TCaComponent*>& List)
{
    CollectOnFloor(*this, List, true, [](TCaComponent& Other) { return IsSubClassOf(Other, {"筏板", "基础梁"}); });
}

void TCaComponent::CollectFirstConcreteWalls(std::vector<TCaComponent*>& List)
{
    CollectFirstOnFloor(*this, List, [](TCaComponent& Other) { return Other.GetSubClass() == "砼墙"; });
}

void TCaComponent::CollectFirstOfKindOnFloor(std::vector<TCaComponent*>& List, std::string_view Category,
                                             std::string_view SubClass)
{
    CollectFirstOnFloor(*this, List, [&](TCaComponent& Other) {
        return Other.GetCategory() == Category && Other.GetSubClass() == SubClass;
    });
}

void TCaComponent::CollectCrossingBeams(std::vector<TCaComponent*>& List)
{
    CollectOnFloor(*this, List, false,
                   [](TCaComponent& Other) { return Other.GetCategory() == "梁" && Other.GetSubClass() != "圈梁"; });
}

void GetSameFloorBeams(TCaComponent& Component, std::vector<TCaComponent*>& List)
{
    List.clear();
    Component.CollectCrossingBeams(List);
}

double TCaComponent::GetMaxRingBeamWidth()
{
    std::vector<TCaComponent*> ringBeams;
    CollectOnFloor(*this, ringBeams, false, [](TCaComponent& Other) { return Other.GetSubClass() == "圈梁"; });
    // The section's first size: the height "h" of a beam section, which has
    // no parameter "a" (the widest was always 0 for a drawn ring beam).
    double widest = 0;
    for (TCaComponent* ringBeam : ringBeams)
        widest = std::max(widest, ringBeam->GetShapeA());
    return widest;
}
