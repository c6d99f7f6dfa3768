// The merge of component sets and their placed instances onto a target sheet,
// the drawn girder steel that follows them, and the door and window sets that
// belong to no floor.
#include "BusiModel/Project/unCaMergeProject.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/kvldAssignInstanceData.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaMergeMediatorIntf.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaCompOverLapCheckerFactory.h"
#include "BusiModel/Shapes/kvldAssignShape.h"
#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelDigitShapeData.h"
#include "BusiModel/SteelShapes/unCaSteelDigitShapeGraphic.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The change a new definition announces about itself.
constexpr int kSetChanged = 3;

bool SameShape(TCaBaseParameterizeShape* A, TCaBaseParameterizeShape* B)
{
    return A == B || (A && B && A->Equals(B));
}

TCaCompParamList* CurrentParams(const TCaComponentSet& Set)
{
    TCaTemplateComponent* made = Set.GetCurrentTemplate();
    return made ? made->GetParamList() : nullptr;
}

// Both current templates' parameter lists are equal, or both sets lack one.
bool SameParams(const TCaComponentSet& A, const TCaComponentSet& B)
{
    TCaCompParamList* a = CurrentParams(A);
    TCaCompParamList* b = CurrentParams(B);
    return a == b || (a && b && a->Equals(b));
}

// Doors and windows of one name and section are one set whatever their floors.
TCaComponentSet* FindDoorWindowSet(const TCaComponentSetList& Sets, const TCaComponentSet& Set)
{
    for (int i = 0; i < Sets.GetCount(); ++i)
        if (TCaComponentSet* other = Sets.GetComponentSet(i); other && other->IsDoorOrWindow() &&
                                                              kvld::SameText(other->GetName(), Set.GetName()) &&
                                                              SameShape(other->GetParameterizeShape(),
                                                                        Set.GetParameterizeShape()))
            return other;
    return nullptr;
}

bool ListsFloor(const TCaComponentSet& Set, std::string_view Path)
{
    for (int i = 0; i < Set.GetFloorIDPathCount(); ++i)
        if (Set.GetFloorIDPathAt(i) == Path)
            return true;
    return false;
}

bool BindsSheet(TCaBluePrintComponent& Instance, std::string_view SheetPath)
{
    const std::vector<std::string> sheets = Instance.GetBluePrintIDPathList();
    return std::find(sheets.begin(), sheets.end(), SheetPath) != sheets.end();
}

std::vector<TCaDigitizerShape*> PlacedShapes(TCaBluePrint& Sheet)
{
    std::vector<TCaDigitizerShape*> shapes;
    if (TCaShapeList* list = Sheet.GetShapeList())
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(list->GetItem(i)))
                shapes.push_back(shape);
    return shapes;
}

TCaBluePrintComponent* ComponentOf(TCaDigitizerShape& Shape)
{
    return dynamic_cast<TCaBluePrintComponent*>(Shape.GetPrjComponent());
}

bool HasHostSubClass(TCaBluePrintComponent& Instance, std::string_view SubClass)
{
    const auto& hosts = Instance.GetHostSubClassList();
    return std::any_of(hosts.begin(), hosts.end(),
                       [&](const kvld::PageString& Host) { return kvld::SameText(Host.view(), SubClass); });
}

GPointF At(TCaPoint& Point)
{
    return {Point.GetX(), Point.GetY()};
}

// The host vertices around the point: the ends of the host edge nearest it.
void HangOnEdge(TCaBaseParasiticPoint& Point, TCaDigitizerShape& Host)
{
    TCaPointList* vertices = Host.GetPointList();
    const int count = vertices ? vertices->GetCount() : 0;
    if (count < 2)
        return;
    int best = 0;
    double nearest = 0;
    for (int i = 0; i + 1 < count; ++i) {
        GPointF foot;
        const double distance = GetPointSegmentDistance(
            At(Point), GLineSeg{At(*vertices->GetPoint(i)), At(*vertices->GetPoint(i + 1))}, foot);
        if (i == 0 || distance < nearest) {
            best = i;
            nearest = distance;
        }
    }
    Point.SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(vertices->GetPoint(best)));
    Point.SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(vertices->GetPoint(best + 1)));
    Host.AddParasiticPoint(&Point);
}

// An opening hangs by its first hosted vertex.
void HangOpening(TCaDigitizerShape& Shape, TCaDigitizerShape& Host)
{
    TCaPointList* points = Shape.GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        if (auto* point = dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(i))) {
            HangOnEdge(*point, Host);
            return;
        }
}

// A hosted line hangs by both ends on the host's first and last vertices.
void HangLine(TCaPointList& Points, TCaDigitizerShape& Host)
{
    TCaPointList* vertices = Host.GetPointList();
    if (!vertices || vertices->GetCount() == 0)
        return;
    auto* first = dynamic_cast<TCaDigitizerPoint*>(vertices->GetFirst());
    auto* last = dynamic_cast<TCaDigitizerPoint*>(vertices->GetLast());
    std::vector<TCaBaseParasiticPoint*> ends;
    for (int i : {0, Points.GetCount() - 1})
        if (auto* point = dynamic_cast<TCaBaseParasiticPoint*>(Points.GetPoint(i));
            point && std::find(ends.begin(), ends.end(), point) == ends.end())
            ends.push_back(point);
    for (TCaBaseParasiticPoint* point : ends) {
        point->SetFirstPoint(first);
        point->SetSecondPoint(last);
        point->UpdateRatio();
        Host.AddParasiticPoint(point);
    }
}

// A construct pillar sits on its wall by the point its shape data keeps: that
// point goes to the probe point and hangs on the host, and every vertex of the
// pillar follows the same host vertices.
void HangConstructPillar(TCaDigitizerShape& Shape, TCaDigitizerShape& Host, const GPointF& Probe)
{
    TCaBaseParasiticPoint* kept = Shape.GetParasiticPoint();
    if (!kept)
        return;
    kept->SetXY(Probe.X, Probe.Y);
    HangOnEdge(*kept, Host);
    kept->UpdateRatio();
    TCaPointList* points = Shape.GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        if (auto* vertex = dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(i))) {
            vertex->SetFirstPoint(kept->GetFirstPoint());
            vertex->SetSecondPoint(kept->GetSecondPoint());
            vertex->UpdateRatio();
        }
}

// A placed shape leaves the sheet with its section, and its instance leaves
// the project when no section is left: no instance stays counted without a
// shape.
void DropShape(TCaProject& Project, TCaBluePrint& Sheet, TCaDigitizerShape& Shape)
{
    TCaBluePrintComponent* component = ComponentOf(Shape);
    auto* section = dynamic_cast<TCaSectionShape*>(Shape.GetSectionShapeObject());
    if (auto* sections = section ? dynamic_cast<TCaSectionShapeList*>(section->GetOwner()) : nullptr)
        sections->Remove(section);
    if (component && component->GetSectionShapeList()->GetCount() == 0)
        Project.RemoveBluePrintComponent(component);
    Sheet.RemoveShape(&Shape);
}

// The label of the source's floor instances that lists the drawn steel
// (hanging bars first, then additional hoops) hands the copy's path to the
// label at the same place in the copy's floor instances.
void RelinkGirderLable(TCaBluePrintComponent& Source, TCaBluePrintComponent& Copy, const std::string& SteelPath,
                       const std::string& CopyPath)
{
    const std::vector<TCaComponent*> theirs = Source.GetFloorComponents();
    const std::vector<TCaComponent*> mine = Copy.GetFloorComponents();
    using TGetter = std::vector<std::string> (TCaGirderLable::*)() const;
    using TSetter = void (TCaGirderLable::*)(const std::vector<std::string>&);
    const std::pair<TGetter, TSetter> kinds[] = {
        {&TCaGirderLable::GetHangingSteelShapePaths, &TCaGirderLable::SetHangingSteelShapePaths},
        {&TCaGirderLable::GetAdditionalSteelShapePaths, &TCaGirderLable::SetAdditionalSteelShapePaths},
    };
    for (std::size_t f = 0; f < theirs.size(); ++f) {
        TCaGirderLableList* lables = theirs[f] ? theirs[f]->GetGirderLableList() : nullptr;
        for (int l = 0; lables && l < lables->GetCount(); ++l) {
            TCaGirderLable* lable = lables->GetLable(l);
            for (const auto& [get, set] : kinds) {
                const std::vector<std::string> paths = lable ? (lable->*get)() : std::vector<std::string>();
                if (std::find(paths.begin(), paths.end(), SteelPath) == paths.end())
                    continue;
                TCaGirderLableList* own = f < mine.size() && mine[f] ? mine[f]->GetGirderLableList() : nullptr;
                if (TCaGirderLable* target = own ? own->GetLable(l) : nullptr) {
                    std::vector<std::string> kept = (target->*get)();
                    kept.push_back(CopyPath);
                    (target->*set)(kept);
                }
                return;
            }
        }
    }
}

} // namespace

TCaComponentSet* TCaMergeProject::FindReceivingSet(TCaComponentSet& Set, TCaBluePrint& Target) const
{
    TCaComponentSetList* sets = FMainProject->GetComponentSetList();
    if (!sets)
        return nullptr;
    if (Set.IsDoorOrWindow())
        return FindDoorWindowSet(*sets, Set);
    // The sets of the sheet's floor mapping, which stand for its floors.
    const std::string floorPath = Target.GetMapToFloor()->GetIDPath();
    for (int i = 0; i < sets->GetCount(); ++i)
        if (TCaComponentSet* other = sets->GetComponentSet(i);
            other && kvld::SameText(other->GetFloorIDPath(), floorPath) &&
            other->GetCompSubClass() == Set.GetCompSubClass() && other->GetColor() == Set.GetColor() &&
            SameParams(*other, Set) && SameShape(other->GetParameterizeShape(), Set.GetParameterizeShape()))
            return other;
    return nullptr;
}

TCaComponentSet* TCaMergeProject::AddSetCopy(TCaComponentSet& Set, TCaBluePrint& Target)
{
    TCaComponentSetList* sets = FMainProject->GetComponentSetList();
    TCaBluePrintMapToFloor* floor = Target.GetMapToFloor();
    const std::string floorPath = floor->GetIDPath();
    auto copy = kvld::MakeObject<TCaComponentSet>();
    copy->SetOwner(sets);
    copy->Assign(&Set);
    copy->ClearInstances();
    copy->SetFloorIDPath(floorPath);
    copy->SetFloor(floor);
    copy->SetName(Set.IsDoorOrWindow() ? sets->MakeUniqueName(Set.GetName())
                                       : sets->MakeUniqueNameOnFloor(Set.GetName(), floorPath));
    if (sets->Add(copy.get()) < 0)
        return nullptr;
    TCaComponentSet* added = copy.release();
    if (added->IsDoorOrWindow() && !ListsFloor(*added, floorPath))
        added->AddFloorIDPath(floorPath);
    SendChangeNotify(added, cdUpward, kSetChanged);
    added->CalcIfNeeded();
    return added;
}

void TCaMergeProject::MergeComponentSets(TCaBluePrint& Source, TCaBluePrint& Target,
                                         const std::vector<TCaComponentSet*>& Sets)
{
    TCaComponentSetList* sets = FMainProject ? FMainProject->GetComponentSetList() : nullptr;
    if (!sets)
        return;
    const std::string floorPath = Target.GetMapToFloor()->GetIDPath();
    for (TCaComponentSet* set : Sets) {
        if (!set)
            continue;
        if (TCaComponentSet* receiving = FindReceivingSet(*set, Target)) {
            sets->SetCurrentComponentSet(receiving);
            if (receiving->IsDoorOrWindow() && !ListsFloor(*receiving, floorPath))
                receiving->AddFloorIDPath(floorPath);
            MergeInstances(*set, *receiving, Source, Target, true, false);
            continue;
        }
        // A sheet that stands for no floor has nowhere to put a new set.
        if (floorPath.empty() || Target.GetMapToFloor()->GetFloorList().empty())
            continue;
        if (TCaComponentSet* made = AddSetCopy(*set, Target)) {
            sets->SetCurrentComponentSet(made);
            MergeInstances(*set, *made, Source, Target, false, true);
        }
    }
    // Hosted instances look for their hosts once every chosen set is on the
    // sheet: a door's set may come before its wall's.
    std::vector<TPendingHost> pending;
    pending.swap(FPendingHosts);
    for (const TPendingHost& entry : pending) {
        auto* instance = dynamic_cast<TCaBluePrintComponent*>(FMainProject->FindByIDPath(entry.InstancePath));
        auto* receiving = dynamic_cast<TCaComponentSet*>(FMainProject->FindByIDPath(entry.SetPath));
        auto* shape = instance ? dynamic_cast<TCaDigitizerShape*>(instance->GetAddedDigitizerShape()) : nullptr;
        if (shape && receiving && Target.GetShapeList() && Target.GetShapeList()->IndexOf(shape) >= 0)
            RehostParasitic(*instance, *entry.Source, *shape, Target, *receiving, entry.Created);
    }
    Target.UnselectAllShapes();
}

void TCaMergeProject::MergeInstances(TCaComponentSet& SourceSet, TCaComponentSet& Receiving, TCaBluePrint& Source,
                                     TCaBluePrint& Target, bool Overlaps, bool Created)
{
    TCaBluePrintComponentList* list = FMainProject ? FMainProject->GetBluePrintComponentList() : nullptr;
    if (!list)
        return;
    const std::string sourcePath = Source.GetIDPath();
    // The set's instances as they are before any is copied.
    std::vector<TCaBluePrintComponent*> instances;
    for (int i = 0; i < SourceSet.GetInstanceCount(); ++i)
        if (auto* instance = dynamic_cast<TCaBluePrintComponent*>(SourceSet.GetInstance(i)))
            instances.push_back(instance);
    for (TCaBluePrintComponent* from : instances) {
        // Sets of doors and windows serve several floors: only what stands on
        // the source sheet is copied.
        if (SourceSet.IsDoorOrWindow() && !BindsSheet(*from, sourcePath))
            continue;
        TCaBluePrintComponent* instance = Receiving.AddNewInstance();
        if (!instance)
            return;
        instance->SetOwner(list);
        list->Add(instance);
        instance->SetBluePrintIDPath(Target.GetIDPath());
        kvld::AssignInstanceData(*instance, *from);
        if (!FImageMediator)
            return;
        auto* drawn = dynamic_cast<TCaDigitizerShape*>(from->GetAddedDigitizerShape());
        TCaDigitizerShape* shape = FImageMediator->BeginComponentShape(Target, *instance, true);
        if (shape && drawn)
            kvld::AssignShape(*shape, *drawn);
        instance->SetBluePrintIDPath(Target.GetIDPath());
        FImageMediator->CreateFloorComponents(*FMainProject, Target, *instance);
        FInstanceMap.emplace_back(instance->GetIDPath(), from->GetIDPath());
        if (!shape)
            continue;
        if (TCaPointList* points = shape->GetPointList(); points && points->GetCount() > 0) {
            // A three-point arc of a line area draws its arc again.
            if (shape->GraphicIs("TCaShapeLineArea") && points->GetCount() == 3)
                if (auto* middle = dynamic_cast<TCaDigitizerPoint*>(points->GetPoint(1)); middle && middle->GetArc())
                    middle->SetArc(true);
            shape->NotifyChanged();
        }
        instance->RebuildSectionPolygons();
        if (!IsSteelLineKept(*instance, *shape, Target)) {
            DropShape(*FMainProject, Target, *shape);
            continue;
        }
        if (Overlaps && !kvld::SameText(instance->GetCompSubClass(), "现浇板"))
            ResolveOverlaps(*instance, *shape, Target);
        if (Target.GetShapeList() && Target.GetShapeList()->IndexOf(shape) >= 0)
            FPendingHosts.push_back({instance->GetIDPath(), from, Receiving.GetIDPath(), Created});
    }
}

bool TCaMergeProject::IsSteelLineKept(TCaBluePrintComponent& Instance, TCaDigitizerShape& Shape, TCaBluePrint& Target)
{
    const std::string subClass = Instance.GetCompSubClass();
    if (subClass == "板负筋" || subClass == "筏板负筋" ||
        !(Shape.GraphicIs("TCaShapeSteelLine") || Shape.GraphicIs("TCaShapeSpanSteelLine")))
        return true;
    if (!Target.GetShapeList())
        return false;
    TCaPointList* points = Shape.GetPointList();
    if (!points || points->GetCount() < 2)
        return false;
    const GLineSeg line{At(*points->GetPoint(0)), At(*points->GetPoint(1))};
    for (TCaDigitizerShape* other : PlacedShapes(Target)) {
        const std::string kind = other->GetCompSubClass();
        if (other == &Shape || (kind != "现浇板" && kind != "筏板"))
            continue;
        const std::vector<GPointF> outline = other->GetOutlinePoints();
        const int count = static_cast<int>(outline.size());
        for (int i = 0; i < count; ++i)
            if (IsSegmentsIntersect(line, GLineSeg{outline[i], outline[(i + 1) % count]}))
                return true;
        if (count >= 3 && PointInPolygon(outline.data(), count, line.P0) < 2 &&
            PointInPolygon(outline.data(), count, line.P1) < 2)
            return true;
    }
    return false;
}

void TCaMergeProject::ResolveOverlaps(TCaBluePrintComponent& Instance, TCaDigitizerShape& Shape, TCaBluePrint& Target)
{
    std::unique_ptr<TCaCompOverLapChecker> checker =
        GetCompOverLapCheckerFactory().CreateChecker(Instance.GetCompCategory(), Instance.GetCompSubClass());
    if (!checker)
        return;
    // Every checker answers yes only where the two outlines overlap, so only
    // the shapes whose kept boxes meet this one's are asked: asking every
    // placed shape of the sheet for each arriving one made a merge grow with
    // the square of the shapes of a sheet.
    TCaShapeList* placed = Target.GetShapeList();
    const std::vector<TCaDigitizerShape*> near =
        placed ? kvld::TouchCandidatesIn(*placed, kvld::TTouchFilter(Shape)) : std::vector<TCaDigitizerShape*>();
    std::vector<TCaBluePrintComponent*> overlapped;
    for (TCaDigitizerShape* other : near) {
        TCaBluePrintComponent* component = ComponentOf(*other);
        if (other == &Shape || !component || component == &Instance || !other->GetIsAdded())
            continue;
        if (checker->Check(&Shape, other) &&
            std::find(overlapped.begin(), overlapped.end(), component) == overlapped.end())
            overlapped.push_back(component);
    }
    if (overlapped.empty())
        return;
    if (FKeepCurrent) {
        DropShape(*FMainProject, Target, Shape);
        return;
    }
    for (TCaBluePrintComponent* component : overlapped)
        if (auto* drawn = dynamic_cast<TCaDigitizerShape*>(component->GetAddedDigitizerShape()))
            DropShape(*FMainProject, Target, *drawn);
}

void TCaMergeProject::RehostParasitic(TCaBluePrintComponent& Instance, TCaBluePrintComponent& Source,
                                      TCaDigitizerShape& Shape, TCaBluePrint& Target, TCaComponentSet& Receiving,
                                      bool Created)
{
    const bool opening = Instance.GetCompCategory() == "门窗洞口";
    const bool constructional = Instance.GetCompSubClass() == "构造柱";
    auto* drawn = dynamic_cast<TCaDigitizerShape*>(Source.GetAddedDigitizerShape());
    TCaPointList* points = Shape.GetPointList();
    if (drawn && drawn->IsParasitic()) {
        if (!points || points->GetCount() == 0)
            return;
        // A point-drawn opening or pillar is probed at its insertion point,
        // anything else at its first vertex (and must reach its last).
        const bool pointLike = Shape.GraphicIs("TCaShapePoint");
        const GPointF probe = (opening || constructional) && pointLike ? GPointF{Shape.GetBPX(), Shape.GetBPY()}
                                                                       : At(*points->GetPoint(0));
        const GPointF end = At(*points->GetPoint(points->GetCount() - 1));
        TCaDigitizerShape* host = nullptr;
        for (TCaBaseShape* hit : FImageMediator->SelectShapesOnSameFloor(Target, probe, 1)) {
            auto* candidate = dynamic_cast<TCaDigitizerShape*>(hit);
            if (!candidate || candidate == &Shape || !HasHostSubClass(Instance, candidate->GetCompSubClass()))
                continue;
            if (!opening && !constructional && candidate->HitTest(end.X, end.Y, 1) == 0)
                continue;
            host = candidate;
            break;
        }
        if (!host) {
            DropShape(*FMainProject, Target, Shape);
            if (Created && Receiving.GetInstanceCount() == 0)
                if (TCaComponentSetList* sets = FMainProject->GetComponentSetList())
                    sets->Remove(&Receiving);
            return;
        }
        if (constructional)
            HangConstructPillar(Shape, *host, probe);
        else if (opening)
            HangOpening(Shape, *host);
        else
            HangLine(*points, *host);
        Instance.RebuildSectionPolygons();
        return;
    }
    // A slab keeps its outlines that do not count as drawn (its openings).
    if (Instance.GetCompSubClass() != "现浇板")
        return;
    TCaSectionShapeList* sections = Source.GetSectionShapeList();
    if (!sections || sections->GetCount() < 2)
        return;
    for (int i = 0; i < sections->GetCount(); ++i) {
        auto* section = dynamic_cast<TCaSectionShape*>(sections->GetItem(i));
        auto* outline = section ? dynamic_cast<TCaDigitizerShape*>(section->GetDigitizerShape()) : nullptr;
        if (!outline || section->GetIsAdded())
            continue;
        FMainProject->GetBluePrintComponentList()->SetCurrentComponent(&Instance);
        if (TCaDigitizerShape* hole = FImageMediator->BeginComponentShape(Target, Instance, false))
            kvld::AssignShape(*hole, *outline);
    }
}

void TCaMergeProject::MergeGirderSteelShapes(TCaBluePrint& Source, TCaBluePrint& Target)
{
    TCaBaseItemList* from = Source.GetSteelShapeList();
    TCaBaseItemList* into = Target.GetSteelShapeList();
    if (!from || !into)
        return;
    for (int i = 0; i < from->GetCount(); ++i) {
        auto* steel = dynamic_cast<TCaSteelDigitizerShape*>(from->GetItem(i));
        if (!steel)
            continue;
        const auto line = std::find_if(FInstanceMap.begin(), FInstanceMap.end(), [&](const auto& Entry) {
            return kvld::SameText(Entry.second, steel->GetBPCompIDPath());
        });
        if (line == FInstanceMap.end())
            continue;
        auto* copy = dynamic_cast<TCaBluePrintComponent*>(FMainProject->FindByIDPath(line->first));
        auto* original = dynamic_cast<TCaBluePrintComponent*>(FSourceProject->FindByIDPath(line->second));
        if (!copy || !original)
            continue;
        auto made = kvld::MakeObject<TCaSteelDigitizerShape>();
        made->SetOwner(into);
        auto* graphic = dynamic_cast<TCaSteelDigitShapeGraphic*>(steel->GetGraphic());
        if (graphic)
            made->SetGraphicClass(GetSteelShapeGraphicFactory().FindForSymbol(
                graphic->GetCategory(), graphic->GetSubClass(), graphic->GetSteelKind()));
        made->GetShapeData()->Assign(steel->GetShapeData());
        made->GetGraphic()->SetColor(steel->GetGraphic()->GetColor());
        if (auto* drawn = dynamic_cast<TCaSteelDigitShapeGraphic*>(made->GetGraphic()); drawn && graphic)
            drawn->SetSpanText(graphic->GetSpanText());
        made->SetBPCompIDPath(copy->GetIDPath());
        if (into->Add(made.get()) < 0)
            continue;
        TCaSteelDigitizerShape* added = made.release();
        RelinkGirderLable(*original, *copy, steel->GetIDPath(), added->GetIDPath());
    }
}

void TCaMergeProject::MergeFloorlessDoorWindowSets()
{
    TCaComponentSetList* target = FMainProject ? FMainProject->GetComponentSetList() : nullptr;
    TCaComponentSetList* source = FSourceProject ? FSourceProject->GetComponentSetList() : nullptr;
    if (!target || !source)
        return;
    for (int i = 0; i < source->GetCount(); ++i) {
        TCaComponentSet* set = source->GetComponentSet(i);
        if (!set || !set->IsDoorOrWindow() || set->GetFloorIDPathCount() > 0)
            continue;
        if (FindDoorWindowSet(*target, *set))
            continue;
        auto copy = kvld::MakeObject<TCaComponentSet>();
        copy->SetOwner(target);
        copy->Assign(set);
        copy->ClearInstances();
        copy->SetName(target->MakeUniqueName(set->GetName()));
        if (target->Add(copy.get()) >= 0)
            copy.release();
    }
}
