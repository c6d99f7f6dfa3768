// The project component's links to its blueprint component and its summary
// entry, its copy into another project by copy and paste, and its sort key.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaCompSummaryMembersIntf.h"
#include "BusiModel/Components/unCaComponentSortOrder.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"

#include <exception>

namespace {

TCaComponent* SubComponent(const TCaComponent& Component, int Index)
{
    return dynamic_cast<TCaComponent*>(Component.GetChild(Index));
}

// Body for every sub-component that is a project component, in order.
template <class F>
void ForEachSub(const TCaComponent& Component, F&& Body)
{
    for (int i = 0; i < Component.GetChildCount(); ++i)
        if (TCaComponent* sub = SubComponent(Component, i))
            Body(*sub);
}

} // namespace

// ---- Copying between projects ------------------------------------------------------

TObject* TCaComponent::GetNextRelative(TObject* After)
{
    TCaBaseComponent* templ = GetTempComp();
    if (templ == this)
        templ = nullptr;
    if (!IsTopComponent())
        return !After && IsTopTemplate(templ) ? templ : nullptr;
    TObject* definition = GetComponentSetObj();
    if (!After || After == this || dynamic_cast<ICaPlanSectionShape*>(After))
        return definition ? definition : templ;
    // The sub-components after the one the walk stands on (all of them after
    // the template), drawn from a top template.
    int from = 0;
    if (After == definition)
        return templ;
    if (After != templ) {
        from = -1;
        for (int i = 0; i < GetChildCount() && from < 0; ++i)
            if (GetChild(i) == After)
                from = i + 1;
        if (from < 0)
            return nullptr;
    }
    for (int i = from; i < GetChildCount(); ++i)
        if (TCaComponent* sub = SubComponent(*this, i); sub && IsTopTemplate(sub->GetTempComp()))
            return sub;
    return nullptr;
}

TObject* TCaComponent::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    if (Item)
        return nullptr;
    if (auto* copied = dynamic_cast<TCaComponent*>(FindCopyIn(TargetProject)))
        return copied;
    auto* container = dynamic_cast<ICaCopyPaste*>(GetOwner());
    if (!container)
        return nullptr;
    auto made = kvld::MakeObject<TCaComponent>();
    if (!container->CreateCopyFor(TargetProject, Context, made.get()))
        return nullptr;
    // The target's container owns the new component now.
    TCaComponent* copy = made.release();
    copy->DetachForCopy(true);
    copy->AssignForCopy(this);
    copy->RelinkToBluePrint();
    RegisterCopyIn(TargetProject, copy);
    return copy;
}

void TCaComponent::LinkRelative(TObject* Copy)
{
    auto* blueprint = dynamic_cast<ICaBluePrintComponent*>(Copy);
    auto* item = dynamic_cast<TCaBaseItem*>(Copy);
    if (!blueprint || !item)
        return;
    blueprint->AddFloorComponent(this);
    KeepLinksForUndo();
    FBluePrintComponentIDPath = item->GetIDPath();
}

void TCaComponent::RegisterCopyIn(TObject* Project, TObject* Copy)
{
    auto* copy = dynamic_cast<TCaComponent*>(Copy);
    if (!copy)
        return;
    TCaBasePrjComp::RegisterCopyIn(Project, Copy);
    for (int i = 0; i < GetChildCount() && i < copy->GetChildCount(); ++i)
        if (TCaComponent* sub = SubComponent(*this, i))
            sub->RegisterCopyIn(Project, copy->GetChild(i));
}

// ---- Blueprint and summary links ---------------------------------------------------

void TCaComponent::UnlinkFromBluePrint(bool Recursive)
{
    if (!TCaUndoRedoManager::GetInstance().IsRecording())
        return;
    if (auto* blueprint = dynamic_cast<ICaBluePrintComponent*>(GetBluePrintComponentObj()))
        blueprint->ReleaseFloorComponent(this);
    KeepLinksForUndo();
    FBluePrintComponentIDPath.clear();
    if (Recursive)
        ForEachSub(*this, [](TCaComponent& Sub) { Sub.UnlinkFromBluePrint(true); });
}

void TCaComponent::ClearRelatedLists(bool Recursive)
{
    if (Recursive)
        ForEachSub(*this, [](TCaComponent& Sub) { Sub.ClearRelatedLists(true); });
    try {
        for (const auto* paths : {&FBelowCompList, &FAboveCompList, &FTopInterSectCompList})
            for (TCaComponent* neighbour : ResolveComps(*paths))
                if (neighbour != this)
                    neighbour->ClearRelationLists();
    } catch (const std::exception&) {
        // A neighbour that cannot be reached keeps what it had.
    }
}

void TCaComponent::RelinkToBluePrint()
{
    if (IsTopComponent())
        if (auto* blueprint = dynamic_cast<ICaBluePrintComponent*>(GetBluePrintComponentObj()))
            blueprint->AddFloorComponent(this);
    InvalidateQty(nullptr, nullptr);
}

TObject* TCaComponent::GetCompSummaryObj() { return FindCompSummaryObj(); }

TObject* TCaComponent::FindCompSummaryObj()
{
    // Looked up on every call: a summary entry that was freed is never reached.
    return FCompSummaryIDPath.empty() ? nullptr : FindProjectObject(FCompSummaryIDPath.str());
}

void TCaComponent::DropFromSummary(bool Recursive)
{
    if (auto* summary = dynamic_cast<ICaCompSummaryMembers*>(GetCompSummaryObj()))
        summary->RemoveRelatedComp(this);
    FCompSummaryIDPath.clear();
    if (Recursive)
        ForEachSub(*this, [](TCaComponent& Sub) { Sub.DropFromSummary(true); });
    // Its bars leave the steel summary with it and are made again.
    RefreshSteelAnalysis();
}

int TCaComponent::GetSortPriority() const
{
    auto& self = const_cast<TCaComponent&>(*this);
    return TCaComponentSortOrder::GetPriority(GetCompCategory(), self.GetCompSubClass());
}
