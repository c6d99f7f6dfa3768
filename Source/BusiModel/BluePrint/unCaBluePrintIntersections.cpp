// The links between touching plan shapes across the sheets of a floor, and
// between the foundation members of the foundation floor and the pillars of
// the storey standing on it: the deductions and quantities read them.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/kvldFoundationLinksPass.h"
#include "BusiModel/BluePrint/kvldSheetFloorsKept.h"
#include "BusiModel/BluePrint/kvldSheetTouches.h"
#include "BusiModel/BluePrint/unCaShapeBluePrintComponent.h"
#include "BusiModel/Shapes/kvldShapeTouchFacts.h"
#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "BusiModel/Floors/unCaBuildingStoreysIntf.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::array<std::string_view, 3> kFoundationSubClasses{"基础梁", "桩承台", "独立基础"};
constexpr std::array<std::string_view, 2> kPillarSubClasses{"砼柱", "构造柱"};

constexpr double kElevationTol = 0.01;

bool Holds(std::span<const std::string_view> List, std::string_view Text)
{
    return std::find(List.begin(), List.end(), Text) != List.end();
}

using kvld::TFoundationFloors;

std::optional<TFoundationFloors> ReadFoundationFloors(TObject* Root)
{
    auto* storeys = dynamic_cast<ICaBuildingStoreys*>(Root);
    if (!storeys || storeys->GetStoreyCount() < 2)
        return std::nullopt;
    return TFoundationFloors{storeys->GetStoreyFloorNo(0), storeys->GetStoreyFloorType(0),
                             storeys->GetStoreyFloorNo(1), storeys->GetStoreyFloorType(1)};
}

std::optional<TFoundationFloors> FoundationFloorsOf(TObject* Root)
{
    kvld::TSheetFloorsKept* kept = kvld::TSheetFloorsKept::Current();
    if (!kept)
        return ReadFoundationFloors(Root);
    if (const auto* known = kept->FoundationFloors(Root))
        return *known;
    std::optional<TFoundationFloors> floors = ReadFoundationFloors(Root);
    kept->KeepFoundationFloors(Root, floors);
    return floors;
}

std::vector<TCaBluePrint*> SheetsOfOwner(TCaBluePrint& Sheet)
{
    std::vector<TCaBluePrint*> sheets;
    if (auto* list = dynamic_cast<IList*>(Sheet.GetOwner()))
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* sheet = dynamic_cast<TCaBluePrint*>(list->GetItem(i)))
                sheets.push_back(sheet);
    return sheets;
}

// The shape's instance on the floor; nullptr when it has none.
TObject* FloorInstanceOf(TCaDigitizerShape* Shape, std::string_view FloorNo)
{
    ICaBluePrintComponent* component = GetBluePrintCompIntf(Shape);
    TObject* found = component ? component->FindFloorComponentOverlapping(FloorNo) : nullptr;
    return dynamic_cast<kvld::IDeductionComponent*>(found) ? found : nullptr;
}

// How many elevations ElevationRange has worked out on this thread.
thread_local std::uint64_t gElevationsWorkedOut = 0;

// The lower and the upper elevation (mm) of the shape's instance on the
// floor; none when the instance is missing or reports no range. Elevations
// not yet calculated are worked out first: the first recalculation of a
// drawn project links its footings and pillars as a second one would.
std::optional<std::pair<double, double>> ElevationRange(TCaDigitizerShape* Shape, std::string_view FloorNo)
{
    TObject* found = FloorInstanceOf(Shape, FloorNo);
    auto* instance = dynamic_cast<kvld::IDeductionComponent*>(found);
    double top = 0;
    double bottom = 0;
    bool stale = false;
    if (!instance)
        return std::nullopt;
    bool known = instance->GetTopBottomElevation(top, bottom, stale);
    if (stale)
        if (auto* build = dynamic_cast<kvld::IRuleBuildComponent*>(found)) {
            ++gElevationsWorkedOut;
            build->CalculateAllParams();
            known = instance->GetTopBottomElevation(top, bottom, stale);
        }
    if (!known)
        return std::nullopt;
    return std::pair{std::min(top, bottom), std::max(top, bottom)};
}

// X <= Y, values closer than the tolerance counting as equal.
bool AtMost(double X, double Y) { return X < Y + kElevationTol; }

bool Within(double X, std::pair<double, double> Range) { return AtMost(Range.first, X) && AtMost(X, Range.second); }

// Every entry of the list whose shape no longer exists goes, from the last
// entry to the first.
void DropDeadEntries(TCaDigitizerShape& Shape)
{
    TCaIntersectShapeList* list = Shape.GetIntersectShapes();
    for (int i = list->GetCount() - 1; i >= 0; --i)
        if (!list->GetShape(i))
            list->Delete(i);
}

// Whether the two shapes touch; a shape whose geometry cannot be read touches
// nothing, so that one broken shape does not stop a whole rebuild.
bool Touch(TCaDigitizerShape* A, TCaDigitizerShape* B)
{
    try {
        return ShapesTouch(A, B);
    } catch (const std::exception&) {
        return false;
    }
}

bool Touch(kvld::TShapeTouchFacts& A, kvld::TShapeTouchFacts& B)
{
    try {
        return kvld::ShapesTouch(A, B);
    } catch (const std::exception&) {
        return false;
    }
}

// The touch facts of the shapes, in their order.
std::vector<kvld::TShapeTouchFacts> TouchFactsOf(const std::vector<TCaDigitizerShape*>& Shapes)
{
    std::vector<kvld::TShapeTouchFacts> facts;
    facts.reserve(Shapes.size());
    for (TCaDigitizerShape* shape : Shapes)
        facts.emplace_back(*shape);
    return facts;
}

} // namespace

bool TCaBluePrint::MapsFloorType(std::string_view FloorType)
{
    if (FloorType.empty())
        return false;
    const std::vector<TCaBaseFloor*> floors = GetMapToFloor()->GetFloorList();
    return std::any_of(floors.begin(), floors.end(),
                       [&](TCaBaseFloor* Floor) { return kvld::SameText(Floor->GetFloorType(), FloorType); });
}

void TCaBluePrint::CollectShapesOfSubClasses(std::span<const std::string_view> SubClasses,
                                             std::vector<TCaDigitizerShape*>& Target)
{
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    for (TCaDigitizerShape* shape : shapes)
        if (Holds(SubClasses, shape->GetCompSubClass()) && std::find(Target.begin(), Target.end(), shape) == Target.end())
            Target.push_back(shape);
}

bool TCaBluePrint::ElevationsOverlap(TCaDigitizerShape* Foundation, TCaDigitizerShape* Pillar)
{
    const std::optional<TFoundationFloors> floors = FoundationFloorsOf(GetRoot());
    if (!floors)
        return false;
    const auto a = ElevationRange(Foundation, floors->FirstNo);
    const auto b = ElevationRange(Pillar, floors->SecondNo);
    if (!a || !b)
        return false;
    return Within(a->first, *b) || Within(b->first, *a);
}

void TCaBluePrint::RebuildFoundationIntersections()
{
    const std::optional<TFoundationFloors> floors = FoundationFloorsOf(GetRoot());
    if (!floors || (!MapsFloorType(floors->FirstType) && !MapsFloorType(floors->SecondType)))
        return;
    if (kvld::TFoundationLinksPass::Settled())
        return;
    const std::uint64_t workedOut = gElevationsWorkedOut;
    std::vector<TCaDigitizerShape*> foundations;
    std::vector<TCaDigitizerShape*> pillars;
    for (TCaBluePrint* sheet : SheetsOfOwner(*this)) {
        if (sheet->MapsFloorType(floors->FirstType))
            sheet->CollectShapesOfSubClasses(kFoundationSubClasses, foundations);
        else if (sheet->MapsFloorType(floors->SecondType))
            sheet->CollectShapesOfSubClasses(kPillarSubClasses, pillars);
    }
    for (TCaDigitizerShape* shape : foundations)
        DropDeadEntries(*shape);
    for (TCaDigitizerShape* shape : pillars)
        DropDeadEntries(*shape);
    for (TCaDigitizerShape* foundation : foundations)
        for (TCaDigitizerShape* pillar : pillars)
            if (Touch(foundation, pillar) && ElevationsOverlap(foundation, pillar))
                foundation->AddIntersectShape(pillar);
    kvld::TFoundationLinksPass::NoteRebuilt(gElevationsWorkedOut == workedOut);
}

void TCaBluePrint::RefreshFoundationIntersections(TCaDigitizerShape* Shape)
{
    if (!Shape)
        return;
    // Most shapes are of neither kind; the storeys are looked up after.
    const std::string subClass = Shape->GetCompSubClass();
    const bool foundationKind = Holds(kFoundationSubClasses, subClass);
    if (!foundationKind && !Holds(kPillarSubClasses, subClass))
        return;
    const std::optional<TFoundationFloors> floors = FoundationFloorsOf(GetRoot());
    if (!floors)
        return;
    bool isFoundation = false;
    std::string_view candidateType;
    std::span<const std::string_view> candidateKinds;
    if (MapsFloorType(floors->FirstType) && foundationKind) {
        isFoundation = true;
        candidateType = floors->SecondType;
        candidateKinds = kPillarSubClasses;
    } else if (MapsFloorType(floors->SecondType) && !foundationKind) {
        candidateType = floors->FirstType;
        candidateKinds = kFoundationSubClasses;
    } else {
        return;
    }
    // Without an instance on its own storey of the two the shape meets no
    // candidate in height: a pillar of every standing storey above the
    // second, which shares its type, asked every shape of the foundation
    // sheets for its kind to link none of them.
    TCaIntersectShapeList* links = Shape->GetIntersectShapes();
    if (links->GetCount() == 0 && !FloorInstanceOf(Shape, isFoundation ? floors->FirstNo : floors->SecondNo))
        return;
    std::vector<TCaDigitizerShape*> candidates;
    for (TCaBluePrint* sheet : SheetsOfOwner(*this))
        if (sheet->MapsFloorType(candidateType))
            sheet->CollectShapesOfSubClasses(candidateKinds, candidates);
    for (TCaDigitizerShape* candidate : candidates) {
        if (candidate == Shape || !candidate->GetIsAdded())
            continue;
        TCaDigitizerShape* foundation = isFoundation ? Shape : candidate;
        TCaDigitizerShape* pillar = isFoundation ? candidate : Shape;
        const bool linked = links->IndexOfShape(candidate) >= 0;
        if (ElevationsOverlap(foundation, pillar) && ShapesTouch(foundation, pillar)) {
            if (!linked)
                Shape->AddIntersectShape(candidate);
        } else if (linked) {
            Shape->RemoveIntersectShape(candidate);
        }
    }
}

void TCaBluePrint::RebuildIntersections()
{
    std::vector<TCaBluePrint*> related;
    if (!GetFloorName().empty())
        CollectSameFloorGroup(related);
    std::vector<TCaDigitizerShape*> shapes;
    for (TCaBluePrint* sheet : related) {
        std::vector<TCaDigitizerShape*> own;
        sheet->CollectPlanShapes(own);
        for (auto it = own.rbegin(); it != own.rend(); ++it)
            if ((*it)->GetIsAdded() && (*it)->GetTakesPartInIntersections()) {
                (*it)->ClearIntersectShapes();
                shapes.push_back(*it);
            }
    }
    RebuildFoundationIntersections();
    const std::vector<std::vector<std::size_t>> candidates = kvld::TouchCandidates(shapes);
    std::vector<kvld::TShapeTouchFacts> facts = TouchFactsOf(shapes);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (const std::size_t j : candidates[i])
            if (shapes[i]->SharesFloorWith(shapes[j]) && Touch(facts[i], facts[j]))
                shapes[i]->AddIntersectShape(shapes[j]);
}

namespace kvld {

TFloorShapes IntersectionShapesOf(TCaBluePrint& Sheet)
{
    std::vector<TCaBluePrint*> group;
    if (!Sheet.GetFloorName().empty())
        Sheet.CollectSameFloorGroup(group);
    // Without a floor name the sheet has no same-floor group and its shapes
    // no floor; they still meet one another.
    TFloorShapes floor;
    floor.OwnOnly = group.empty();
    if (floor.OwnOnly)
        group.push_back(&Sheet);
    for (TCaBluePrint* sheet : group) {
        std::vector<TCaDigitizerShape*> own;
        sheet->CollectPlanShapes(own);
        for (TCaDigitizerShape* shape : own)
            if (shape->GetIsAdded() && shape->GetTakesPartInIntersections())
                floor.Shapes.push_back(shape);
    }
    return floor;
}

TFloorTouches WorkOutFloorTouches(TFloorShapes Floor)
{
    TFloorTouches touches{std::move(Floor), {}, {}};
    const std::vector<TCaDigitizerShape*>& shapes = touches.Floor.Shapes;
    touches.Candidates = TouchCandidates(shapes);
    touches.Touching.resize(shapes.size());
    std::vector<TShapeTouchFacts> facts = TouchFactsOf(shapes);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (const std::size_t j : touches.Candidates[i])
            touches.Touching[i].push_back(
                (touches.Floor.OwnOnly || shapes[i]->SharesFloorWith(shapes[j])) && Touch(facts[i], facts[j]));
    return touches;
}

bool MapsFoundationFloors(TCaBluePrint& Sheet)
{
    const std::optional<TFoundationFloors> floors = FoundationFloorsOf(Sheet.GetRoot());
    return floors && (Sheet.MapsFloorType(floors->FirstType) || Sheet.MapsFloorType(floors->SecondType));
}

} // namespace kvld

void TCaBluePrint::Recalculate()
{
    const kvld::TFloorShapes floor = kvld::IntersectionShapesOf(*this);
    const std::vector<TCaDigitizerShape*>& shapes = floor.Shapes;
    RebuildFoundationIntersections();
    // The answers worked out beforehand are those the questions below would
    // get; the links are made here either way, in the same order.
    if (const kvld::TFloorTouches* known = kvld::TWorkedOutSheetTouches::For(*this, floor)) {
        for (std::size_t i = 0; i < shapes.size(); ++i)
            for (std::size_t k = 0; k < known->Candidates[i].size(); ++k)
                if (TCaIntersectShapeList* links = shapes[i]->GetIntersectShapes();
                    (!links || links->IndexOfShape(shapes[known->Candidates[i][k]]) < 0) && known->Touching[i][k])
                    shapes[i]->AddIntersectShape(shapes[known->Candidates[i][k]]);
        return;
    }
    const std::vector<std::vector<std::size_t>> candidates = kvld::TouchCandidates(shapes);
    std::vector<kvld::TShapeTouchFacts> facts = TouchFactsOf(shapes);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (const std::size_t j : candidates[i])
            if (TCaIntersectShapeList* links = shapes[i]->GetIntersectShapes();
                (!links || links->IndexOfShape(shapes[j]) < 0) && (floor.OwnOnly || shapes[i]->SharesFloorWith(shapes[j]))
                && Touch(facts[i], facts[j]))
                shapes[i]->AddIntersectShape(shapes[j]);
}

void TCaBluePrint::RefreshIntersectionsOf(TCaDigitizerShape* Shape)
{
    if (!Shape || !FShapeList || FShapeList->IndexOf(Shape) < 0)
        return;
    Shape->ClearIntersectShapes();
    RefreshFoundationIntersections(Shape);
    std::vector<TCaBluePrint*> sheets;
    GetSameFloorBluePrints(sheets);
    // A sheet without a floor name has no same-floor list; its own shapes
    // still meet one another.
    if (std::find(sheets.begin(), sheets.end(), this) == sheets.end())
        sheets.insert(sheets.begin(), this);
    // Boxes first: whether a shape is added and the kinds ShapesTouch reads
    // are looked up by ID path. The sheets' kept boxes leave out the shapes
    // lying apart; the filter still decides on fresh boxes. The shape is
    // refreshed because it changed, so its own box is read again.
    kvld::NoteShapeGeometryChanged(*Shape);
    const kvld::TTouchFilter filter(*Shape);
    for (TCaBluePrint* sheet : sheets) {
        TCaShapeList* list = sheet->GetShapeList();
        if (!list)
            continue;
        for (TCaDigitizerShape* other : kvld::TouchCandidatesIn(*list, filter))
            if (other != Shape && filter.MayTouch(*other) && other->GetIsAdded() && ShapesTouch(Shape, other))
                Shape->AddIntersectShape(other);
    }
}

bool TCaBluePrint::IsSupportedHostKind(std::string_view Category, std::string_view SubClass)
{
    constexpr std::array<std::string_view, 4> pillars{"砼柱", "砖柱", "石柱", "构造柱"};
    if (kvld::SameText(Category, "柱"))
        return std::any_of(pillars.begin(), pillars.end(),
                           [&](std::string_view Kind) { return kvld::SameText(SubClass, Kind); });
    return kvld::SameText(Category, "墙") && kvld::SameText(SubClass, "砖墙");
}

namespace kvld {
namespace {

TFoundationLinksPass* gFoundationLinksPass = nullptr;

} // namespace

TFoundationLinksPass::TFoundationLinksPass() : FFormer(gFoundationLinksPass) { gFoundationLinksPass = this; }

TFoundationLinksPass::~TFoundationLinksPass() { gFoundationLinksPass = FFormer; }

bool TFoundationLinksPass::Settled() { return gFoundationLinksPass && gFoundationLinksPass->FSettled; }

void TFoundationLinksPass::NoteRebuilt(bool Pure)
{
    if (gFoundationLinksPass && Pure)
        gFoundationLinksPass->FSettled = true;
}

} // namespace kvld
