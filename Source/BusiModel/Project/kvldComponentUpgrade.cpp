/*
 * Re-applies system definitions to project items in place while carrying their parameter values
 * across, and builds the tree of sets by category and sub-class. For each item the system
 * component is found by GUID, the item is copied, the item itself is refilled, and the values are
 * then written back from the copy. The copy has to be taken before the refill, since it is the
 * source of the old values. Sub-components are matched by GUID and parameters by code, so whatever
 * has no counterpart in the new definition is not restored.
 */
#include "BusiModel/Project/kvldComponentUpgrade.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <memory>

namespace kvld {

namespace {

// A template keeps the GUID of its system component as its own GUID; project
// components keep it as their template GUID.
std::string TemplateGUIDOf(TCaBaseComponent& Component)
{
    if (auto* made = dynamic_cast<TCaTemplateComponent*>(&Component))
        return made->GetGUID();
    return Component.GetTemplateGUID();
}

// Tests the component itself before its children, so an outer match wins over a nested one. A null
// component ends the branch.
TCaSysComponent* FindIn(TCaSysComponent* Component, std::string_view GUID)
{
    if (!Component)
        return nullptr;
    if (Component->GetGUID() == GUID)
        return Component;
    for (int i = 0; i < Component->GetChildCount(); ++i)
        if (TCaSysComponent* found = FindIn(Component->GetSubComponent(i), GUID))
            return found;
    return nullptr;
}

TUpgradeTreeNode* FindNode(TUpgradeTreeNode& Node, std::string_view Text)
{
    // A node that carries a set is passed over, so a set named like a category is not taken for a
    // group.
    if (SameText(Node.Text, Text) && !Node.Set)
        return &Node;
    for (TUpgradeTreeNode& child : Node.Children)
        if (TUpgradeTreeNode* found = FindNode(child, Text))
            return found;
    return nullptr;
}

TUpgradeTreeNode& FindOrAdd(TUpgradeTreeNode& Root, TUpgradeTreeNode& Parent, std::string_view Text)
{
    if (TUpgradeTreeNode* found = FindNode(Root, Text); found && found != &Root)
        return *found;
    Parent.Children.push_back({std::string(Text), nullptr, {}});
    // The reference points into Parent.Children and holds only until that vector grows again.
    // BuildUpgradeTree keeps to this: once it has the category it adds below it, not beside it,
    // until the next set.
    return Parent.Children.back();
}

} // namespace

TUpgradeTreeNode BuildUpgradeTree(TCaProject& Project)
{
    TUpgradeTreeNode root{Project.GetCurPrjSpec(), nullptr, {}};
    TCaComponentSetList* sets = Project.GetComponentSetList();
    for (int i = 0; sets && i < sets->GetCount(); ++i) {
        TCaComponentSet* set = sets->GetComponentSet(i);
        if (!set)
            continue;
        TUpgradeTreeNode& category = FindOrAdd(root, root, set->GetCompCategory());
        TUpgradeTreeNode& subClass = FindOrAdd(root, category, set->GetCompSubClass());
        subClass.Children.push_back({set->GetName(), set, {}});
    }
    return root;
}

TComponentUpgrade::TComponentUpgrade(std::vector<TCaSysComponentSet*> SysSets) : FSysSets(std::move(SysSets)) {}

TCaSysComponent* TComponentUpgrade::FindSysComponent(std::string_view GUID) const
{
    for (TCaSysComponentSet* set : FSysSets)
        for (int i = 0; set && i < set->GetCount(); ++i)
            if (TCaSysComponent* found = FindIn(set->GetComponent(i), GUID))
                return found;
    return nullptr;
}

TCaBaseComponent* TComponentUpgrade::FindChildByTemplateGUID(TCaBaseComponent& Parent, std::string_view GUID)
{
    for (int i = 0; i < Parent.GetChildCount(); ++i) {
        TCaBaseComponent* child = Parent.GetChild(i);
        if (!child)
            continue;
        // The child is tested before its own descendants, and those before the next sibling.
        if (TemplateGUIDOf(*child) == GUID)
            return child;
        if (TCaBaseComponent* found = FindChildByTemplateGUID(*child, GUID))
            return found;
    }
    return nullptr;
}

void TComponentUpgrade::RestoreParamValues(TCaBaseComponent& Old, TCaBaseComponent& New)
{
    TCaCompParamList* oldParams = Old.GetParamList();
    TCaCompParamList* newParams = New.GetParamList();
    for (int i = 0; oldParams && newParams && i < oldParams->GetCount(); ++i) {
        auto* param = dynamic_cast<TCaCompParam*>(oldParams->GetItem(i));
        // The whole parameter is assigned, not just its value. A code that New lacks is dropped,
        // and one that only New has keeps what the definition gave it.
        if (TCaCompParam* same = param ? newParams->FindParamByCode(param->GetCode()) : nullptr)
            same->Assign(param);
    }
    // The search covers every depth below New, so a sub-component that the definition moved under
    // another parent is still found. A child without a match is skipped together with all below
    // it.
    for (int i = 0; i < Old.GetChildCount(); ++i)
        if (TCaBaseComponent* child = Old.GetChild(i))
            if (TCaBaseComponent* match = FindChildByTemplateGUID(New, TemplateGUIDOf(*child)))
                RestoreParamValues(*child, *match);
}

bool TComponentUpgrade::UpgradeComponent(TCaBaseComponent& Item)
{
    TCaSysComponent* system = FindSysComponent(TemplateGUIDOf(Item));
    if (!system)
        return false;
    TObject* (*factory)() = Item.ClassInfo().FFactory;
    if (!factory)
        return false;
    // The copy comes from the factory of the item's own class, and the smart pointer frees it on
    // every return.
    std::unique_ptr<TObject> made(factory());
    auto* old = dynamic_cast<TCaBaseComponent*>(made.get());
    if (!old)
        return false;
    old->Assign(&Item);
    if (auto* templ = dynamic_cast<TCaTemplateComponent*>(&Item)) {
        templ->AssignFromSysComponent(system);
    } else if (auto* component = dynamic_cast<TCaComponent*>(&Item)) {
        component->AssignFromSysComponent(system);
        FLog.push_back("升级构件<" + component->GetName() + ">完成");
    } else {
        return false;
    }
    RestoreParamValues(*old, Item);
    return true;
}

bool TComponentUpgrade::UpgradeChecked(const std::vector<TCaComponentSet*>& Sets)
{
    if (Sets.empty()) {
        Notifier().ShowMessage(TMessageKind::Information, "请选择构件集", "");
        return false;
    }
    FLog.clear();
    for (TCaComponentSet* set : Sets) {
        if (!set)
            continue;
        // The results are ignored, so an item without a system component does not stop the run.
        // The final true means that sets were given, not that anything was upgraded.
        for (int i = 0; i < set->GetTemplateCount(); ++i)
            if (TCaTemplateComponent* templ = set->GetTemplate(i))
                UpgradeComponent(*templ);
        for (int i = 0; i < set->GetInstanceCount(); ++i)
            if (auto* component = dynamic_cast<TCaComponent*>(set->GetInstance(i)))
                UpgradeComponent(*component);
    }
    return true;
}

} // namespace kvld
