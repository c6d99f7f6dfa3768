// A sheet component handing its floor instances and section shapes to
// another one, applying its definition's template to its floor instances
// again, and copying floor parameters between sheet components.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentFactory.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaAdjustExpr.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>

namespace {

// Null stands for both no floor and a floor that is not a map; the copy methods below then return
// without copying.
TCaBluePrintMapToFloor* FloorMapOf(TCaBluePrintComponent& Component)
{
    TCaBaseFloor* floor = Component.GetFloor();
    return floor && floor->Is<TCaBluePrintMapToFloor>() ? static_cast<TCaBluePrintMapToFloor*>(floor) : nullptr;
}

// The values a re-filled parameter list keeps of the copy taken before:
// every non-input parameter, then the strength grade and the user's edits.
void RestoreParams(TCaComponent& Instance, TCaComponent& Kept)
{
    TCaCompParamList* params = Instance.GetParamList();
    TCaCompParamList* kept = Kept.GetParamList();
    if (!params || !kept)
        return;
    params->CopyNonInputParamsFrom(kept);
    params->CopyMaterialParamsFrom(kept);
}

// One floor step of the floor parameter copies.
void CopyFloorParams(TCaBluePrintComponent& Own, TCaComponent& Mine, TCaComponent* Theirs)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Own.GetParameterizeShape());
    // The mark is set before the values are copied and does not depend on Theirs, so an instance
    // without a partner still has it updated. When the shape is not a list shape, GetICD alone
    // decides.
    Mine.SetIsChanged(Own.GetICD() || (shape && shape->AnyParamChanged()));
    if (Theirs && Mine.GetParamList() && Theirs->GetParamList())
        Mine.GetParamList()->Assign(Theirs->GetParamList());
}

} // namespace

// ---- Handing over to another sheet component ----

void TCaBluePrintComponent::MoveFloorComponentsTo(TCaBluePrintComponent& Other)
{
    // A copy of the pointers, because the loop removes instances from this component while it
    // walks them.
    const std::vector<TCaComponent*> instances = GetFloorComponents();
    TCaComponentList* list = kvld::ProjectComponentList(*this);
    for (auto it = instances.rbegin(); it != instances.rend(); ++it) {
        TCaComponent* old = *it;
        // The unique_ptr owns the replacement until the project's list accepts it. The floor ID
        // path is the one thing copied from the old instance, and it has to be read before the old
        // one is removed below.
        std::unique_ptr<TCaComponent> made(Other.NewFloorComponent());
        if (made)
            made->SetCompFloorIDPath(old->GetCompFloorIDPath());
        // Off the list first: the instance must not be reached once freed.
        RemoveFloorComponent(old);
        // The old pointer must not be used after this removal.
        if (list && list->IndexOf(old) >= 0)
            list->Remove(old);
        if (!made)
            continue;
        if (!list) {
            // With no list to own it, the replacement is destroyed at the end of this pass. Taking
            // it out of Other first keeps Other from holding a pointer to a freed object.
            Other.RemoveFloorComponent(made.get());
            continue;
        }
        made->SetOwner(list);
        // A negative index means the list refused the instance, and the same undo applies as
        // without a list.
        if (list->Add(made.get()) < 0) {
            Other.RemoveFloorComponent(made.get());
            continue;
        }
        // Ownership has passed to the list; without the release the unique_ptr would destroy an
        // instance the list still holds.
        made.release();
    }
}

void TCaBluePrintComponent::ClearIntersections()
{
    TCaSectionShapeList* sections = Sections();
    for (int i = 0; i < sections->Count(); ++i)
        if (TCaDigitizerShape* shape = sections->Items(i)->GetDrawnShape())
            shape->ClearIntersectShapes();
}

void TCaBluePrintComponent::MoveSectionShapesTo(TCaBluePrintComponent& Other)
{
    TCaSectionShapeList* sections = Sections();
    TCaSectionShapeList* target = Other.Sections();
    if (sections == target)
        return;
    // Walking from the end and inserting at index 0 keeps the order: for A, B, C the target
    // receives C, then B C, then A B C, ahead of what it already held. Extracting from the end
    // also leaves the lower indexes valid.
    for (int i = sections->Count() - 1; i >= 0; --i) {
        TCaSectionShape* section = sections->Items(i);
        TCaDigitizerShape* shape = section->GetDrawnShape();
        // The shape drops what it cached of the old component before its section changes hands.
        if (shape)
            shape->DropComponentCaches();
        if (TCaAdjustExprList* adjustments = section->GetAdjustExprs())
            adjustments->Clear();
        // Extracted before it is inserted, so the section is not in two lists at once, and it has
        // its new owner by the time the target receives it.
        sections->Extract(section);
        section->SetOwner(target);
        target->Insert(0, section);
        if (shape) {
            // Both directions of the link between section and shape are rewritten, and after the
            // insertion, so the section's path is read in its new place.
            section->SetDrawShapeIdPath(shape->GetIDPath());
            shape->SetSectionShapeIdPath(section->GetIDPath());
        }
    }
}

// ---- The template again ----

TCaTemplateComponent* TCaBluePrintComponent::GetCurrentTemplate()
{
    TCaComponentSet* definition = GetComponentSetObj();
    // A definition decides alone: if its current template is null, the result is null and
    // GetTemplate() is not consulted.
    return definition ? definition->GetCurrentTemplate() : GetTemplate();
}

void TCaBluePrintComponent::ReapplyTemplateToFloors()
{
    const std::vector<TCaComponent*> instances = GetFloorComponents();
    for (auto it = instances.rbegin(); it != instances.rend(); ++it) {
        TCaComponent* instance = ReapplyTemplateToFloor(*it, true);
        // ReapplyTemplateToFloor gives back the pointer it received, but the parameter list is
        // fetched after the call, so the notice goes out for the list the instance has now.
        if (TCaCompParamList* params = instance->GetParamList())
            SendChangeNotify(params, cdUpward, 3);
    }
}

TCaComponent* TCaBluePrintComponent::ReapplyTemplateToFloor(TCaComponent* Instance, bool Link)
{
    if (!Instance)
        return nullptr;
    // The template assignment overwrites the instance's values, so a copy of the same kind is
    // taken first. If the factory cannot make one, the instance is returned unchanged, since
    // nothing could be restored afterwards.
    std::unique_ptr<TCaComponent> kept =
        GetComponentFactory().CreateComponent(Instance->GetCompCategory(), Instance->GetCompSubClass());
    if (!kept)
        return Instance;
    kept->Assign(Instance);
    // A missing template does not end the method: the restore, the linking and the work on the
    // sub-components still run.
    TCaTemplateComponent* source = GetCurrentTemplate();
    if (source)
        Instance->AssignFromTemplate(source);
    // Must follow the template assignment, which would otherwise overwrite the restored values.
    RestoreParams(*Instance, *kept);
    // Link decides whether the instance points back to this component and is listed here; without
    // it the back pointer is cleared.
    if (Link) {
        Instance->SetBluePrintComponent(this);
        AddFloorComponent(Instance);
    } else {
        Instance->SetBluePrintComponent(nullptr);
    }
    for (int i = 0; i < Instance->GetChildCount(); ++i) {
        auto* sub = dynamic_cast<TCaComponent*>(Instance->GetChild(i));
        if (!sub || !sub->GetIsMultiPolygonSub())
            continue;
        if (source)
            sub->AssignFromTemplate(source);
        // Sub-components are paired with their copies by polygon ID and not by position. One
        // without a counterpart keeps the template's values.
        TCaComponent* keptSub = kept->FindPolygonChild(sub->GetPolygonID());
        if (keptSub)
            RestoreParams(*sub, *keptSub);
        // The sheet component's shape goes in first and the kept shape's content is laid over it.
        // The sub-component's shape is fetched after the assignment, as that call may have
        // replaced the object.
        sub->AssignParameterizeShape(GetParameterizeShape());
        TCaBaseParameterizeShape* shape = sub->GetOwnParameterizeShape();
        if (TCaBaseParameterizeShape* keptShape = keptSub ? keptSub->GetOwnParameterizeShape() : nullptr; shape && keptShape)
            shape->Assign(keptShape);
    }
    return Instance;
}

// Unlike ReapplyTemplateToFloor, this keeps none of the instance's earlier values and does not
// touch its sub-components. The result is true even when nothing was assigned.
bool TCaBluePrintComponent::AssignTemplateToFloorComponent(TCaComponent* Instance)
{
    if (TCaTemplateComponent* source = GetCurrentTemplate(); source && Instance)
        Instance->AssignFromTemplate(source);
    return true;
}

void TCaBluePrintComponent::PushTemplateParams(TCaCompParamList* Params)
{
    if (!Params)
        return;
    for (TCaComponent* instance : GetFloorComponents())
        if (TCaCompParamList* params = instance->GetParamList(); params && params != Params)
            params->Assign(Params);
}

void TCaBluePrintComponent::PushParamsToTemplate(TCaCompParamList* Params)
{
    // The opposite direction of PushTemplateParams. It writes to GetTemplate(), not to the
    // definition's current template that the re-application reads.
    TCaTemplateComponent* source = GetTemplate();
    if (Params && source && source->GetParamList() != Params)
        source->GetParamList()->Assign(Params);
}

// ---- Floor parameters between sheet components ----

void TCaBluePrintComponent::CopyFloorParamsFrom(TCaBluePrintComponent& Other)
{
    TCaBluePrintMapToFloor* map = FloorMapOf(*this);
    if (!map)
        return;
    // This component's own floors drive the copy, and partners are matched by floor number. Floors
    // that exist on the other side alone are ignored.
    for (TCaBaseFloor* floor : map->GetFloorList())
        if (TCaComponent* mine = FindFloorComponentByNo(floor->GetFloorNo()))
            CopyFloorParams(*this, *mine, Other.FindFloorComponentByNo(floor->GetFloorNo()));
}

void TCaBluePrintComponent::CopyFloorParamsAcross(TCaBluePrintComponent& Other)
{
    TCaBluePrintMapToFloor* map = FloorMapOf(*this);
    TCaBluePrintMapToFloor* theirMap = FloorMapOf(Other);
    if (!map || !theirMap)
        return;
    const std::vector<TCaBaseFloor*> theirFloors = theirMap->GetFloorList();
    for (TCaBaseFloor* floor : map->GetFloorList()) {
        TCaComponent* mine = FindFloorComponentByNo(floor->GetFloorNo());
        // Floor numbers are not matched between the two maps: each own instance is assigned from
        // the other's instances in turn, so the later assignment goes over the earlier. With their
        // floors 1 and 2, an own instance takes 1 and then 2.
        for (TCaBaseFloor* their : theirFloors)
            if (TCaComponent* theirs = Other.FindFloorComponentByNo(their->GetFloorNo()); mine && theirs)
                CopyFloorParams(*this, *mine, theirs);
    }
}

void TCaBluePrintComponent::CopySpansAndFloors(TCaBluePrintComponent& Source)
{
    if (&Source == this)
        return;
    // Source is asked with the Find variant, so when it has no span list the own one is neither
    // fetched nor changed.
    if (TCaSpanParameterizeShapeList* spans = Source.FindSpanShapeList())
        GetSpanShapeList()->Assign(spans);
    const std::vector<TCaComponent*> mine = GetFloorComponents();
    const std::vector<TCaComponent*> theirs = Source.GetFloorComponents();
    // Instances are paired by position up to the shorter list: with three here and two in Source,
    // the first two are overwritten and the third stays as it is.
    for (std::size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i) {
        TCaComponent& instance = *mine[i];
        // The three paths tie the instance to its own floor, sheet component and summary. They are
        // read before Assign and written back after it, so the source's links do not replace them.
        const std::string floorPath = instance.GetCompFloorIDPath();
        const std::string sheetComponentPath = instance.GetBluePrintComponentIDPath();
        const std::string summaryPath = instance.GetCompSummaryIDPath();
        instance.Assign(theirs[i]);
        instance.SetCompFloorIDPath(floorPath);
        instance.SetBluePrintComponentIDPath(sheetComponentPath);
        instance.SetCompSummaryIDPath(summaryPath);
    }
}
