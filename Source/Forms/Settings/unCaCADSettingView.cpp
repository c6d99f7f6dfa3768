/*
 * Builds a tree of display rows from the recognition settings and flattens it into the grid's row
 * list. DataBind drops the old tree, has LoadSettings make a group row per setting with option
 * rows beneath it, and FillRows then walks that tree depth first. Names and values are copied into
 * the rows when they are built, while the expanded state is read from the source objects, so
 * folding outlives a rebind. FGroups owns the group rows and FRows only points into the tree.
 */
#include "Forms/Settings/unCaCADSettingView.h"

#include "BusiModel/CadRecognition/unCADSetting.h"
#include "BusiModel/CadRecognition/unCADSettingItem.h"
#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kRowProps[] = {
    kvld::Prop<&TCaCADSettingViewItem::GetDisplayName, &TCaCADSettingViewItem::SetDisplayName>("DisplayName"),
    kvld::Prop<&TCaCADSettingViewItem::GetValue, &TCaCADSettingViewItem::SetValue>("Value"),
    kvld::Prop<&TCaCADSettingViewItem::GetGroup, &TCaCADSettingViewItem::SetGroup>("Group"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaCADSettingViewItem, TCaDefaultBaseItemList, kvld::NewUnrecorded<TCaCADSettingViewItem>, kRowProps)
KVLD_DEFINE_CLASS(TCaCADSettingView, TBaseDataView, kvld::NewOnHeap<TCaCADSettingView>, {})

bool TCaCADSettingViewItem::GetExpanded() const { return FSource ? FSource->GetExpanded() : true; }

// Changes the sources and leaves FRows alone. The recursive case reaches direct children only,
// which covers the two levels AddSetting builds.
void TCaCADSettingViewItem::Expand(bool Recursive)
{
    if (FSource)
        FSource->Expand(false);
    if (Recursive)
        for (int i = 0; i < GetCount(); ++i)
            if (auto* child = dynamic_cast<TCaCADSettingViewItem*>(GetItem(i)); child && child->FSource)
                child->FSource->Expand(false);
}

void TCaCADSettingViewItem::Collapse(bool Recursive)
{
    if (FSource)
        FSource->Collapse(Recursive);
}

// FRows points into FGroups, so the pointers go before the rows they refer to are destroyed.
TCaCADSettingView::~TCaCADSettingView() { ClearRows(); }

void TCaCADSettingView::AddSetting(TCaCADSetting& Setting)
{
    if (Setting.GetCount() == 0)
        return;
    auto group = kvld::MakeUnrecorded<TCaCADSettingViewItem>();
    group->SetSource(&Setting);
    group->SetDisplayName(Setting.GetDisplayName());
    group->SetGroup(Setting.GetGroup());
    for (int i = 0; i < Setting.GetCount(); ++i) {
        auto* option = dynamic_cast<TCaCADSettingItem*>(Setting.GetItem(i));
        if (!option)
            continue;
        auto row = kvld::MakeUnrecorded<TCaCADSettingViewItem>();
        row->SetSource(option);
        row->SetDisplayName(option->GetDisplayName());
        row->SetGroup(option->GetGroup());
        row->SetValue(option->GetValue());
        // The group owns its child rows from here on, hence the release.
        group->Add(row.release());
    }
    FGroups.push_back(std::move(group));
}

void TCaCADSettingView::LoadSettings()
{
    if (auto* list = dynamic_cast<TCaCADSettingList*>(GetOwnerObject()))
        for (int i = 0; i < list->GetCount(); ++i)
            if (TCaCADSetting* setting = list->GetSetting(i))
                AddSetting(*setting);
}

void TCaCADSettingView::AddVisibleRows(TCaCADSettingViewItem& Row)
{
    // The filter decides about this row alone. With a filter that takes only options, an expanded
    // group of three options yields three rows and a collapsed one yields none.
    if (!Filter || Filter(Row))
        FRows.push_back(&Row);
    if (!Row.GetExpanded())
        return;
    for (int i = 0; i < Row.GetCount(); ++i)
        if (auto* child = dynamic_cast<TCaCADSettingViewItem*>(Row.GetItem(i)))
            AddVisibleRows(*child);
}

// Appends without clearing, so FRows must be empty beforehand or the groups would be listed twice.
void TCaCADSettingView::FillRows()
{
    for (const std::unique_ptr<TCaCADSettingViewItem>& group : FGroups)
        AddVisibleRows(*group);
}

int TCaCADSettingView::DataBind()
{
    ClearRows();
    FGroups.clear();
    LoadSettings();
    FillRows();
    return 0;
}
