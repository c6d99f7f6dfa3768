/*
 * Files the owner's items under group rows and flattens the result into FRows. DataBind empties
 * the groups, puts each accepted item under the name GroupOf returns, then walks Order to list the
 * groups that have members. The view owns the group rows in FGroups, whereas the members are only
 * lent to them and are extracted again by ClearRows.
 */
#include "Forms/Settings/unCaGroupedSettingsView.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaGroupedSettingsView, TBaseDataView, nullptr, {})

TCaGroupedSettingsView::~TCaGroupedSettingsView()
{
    // The members must leave the groups before the groups are destroyed, because they belong to
    // the owner's list.
    TCaGroupedSettingsView::ClearRows();
    const kvld::TUndoSuspendScope suspended;
    FGroups.clear();
}

TCaDefaultBaseItemList* TCaGroupedSettingsView::FindGroup(const std::string& Group) const
{
    const auto found =
        std::find_if(FGroups.begin(), FGroups.end(), [&](const auto& Item) { return Item->GetCode() == Group; });
    return found == FGroups.end() ? nullptr : found->get();
}

// Compares addresses only and never dereferences Row, so a pointer to any kind of row may be
// passed.
TCaDefaultBaseItemList* TCaGroupedSettingsView::GroupItem(const TObject* Row) const
{
    const auto found = std::find_if(FGroups.begin(), FGroups.end(), [&](const auto& Item) { return Item.get() == Row; });
    return found == FGroups.end() ? nullptr : found->get();
}

int TCaGroupedSettingsView::ClearRows()
{
    const int answer = TBaseDataView::ClearRows();
    const kvld::TUndoSuspendScope suspended;
    for (const auto& group : FGroups)
        while (group->GetCount() > 0)
            group->Extract(group->GetItem(group->GetCount() - 1));
    return answer;
}

int TCaGroupedSettingsView::DataBind()
{
    ClearRows();
    const kvld::TUndoSuspendScope suspended;
    auto* list = Supports<IList>(GetOwnerObject());
    if (!GetOwnerObject())
        return -1;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        TObject* item = list->GetItem(i);
        bool accept = true;
        if (OnFilterRow)
            OnFilterRow(item, accept);
        const std::optional<std::string> name = accept ? GroupOf(item) : std::nullopt;
        if (!name)
            continue;
        TCaDefaultBaseItemList* group = FindGroup(*name);
        // Groups outside Order are created and filled too, but the loop over Order below never
        // reaches them.
        if (!group) {
            auto made = kvld::MakeObject<TCaDefaultBaseItemList>(false);
            made->SetCode(*name);
            made->SetName(*name);
            // Runs only when a group is first made: new groups start expanded, and existing ones
            // keep their state.
            made->Expand(false);
            group = made.get();
            FGroups.push_back(std::move(made));
        }
        group->Add(item);
    }
    // With order A, B, C, where A is expanded with two members, B is empty and C is collapsed with
    // three, the rows are A, its two members and C: four in all.
    for (const std::string& name : Order())
        if (TCaDefaultBaseItemList* group = FindGroup(name); group && group->GetCount() > 0) {
            FRows.push_back(group);
            if (group->GetExpanded())
                for (int i = 0; i < group->GetCount(); ++i)
                    FRows.push_back(group->GetItem(i));
        }
    return 0;
}
