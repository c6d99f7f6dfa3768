#include "Forms/Settings/unCaSettingsDataViews.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Project/unCaConnectSettingList.h"
#include "BusiModel/Project/unCaHoopSettingList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaSettingsDataView, TBaseDataView, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelProportionView, TCaSettingsDataView, kvld::NewOnHeap<TCaSteelProportionView>, {})
KVLD_DEFINE_CLASS(TCaBendHookSettingView, TCaSettingsDataView, kvld::NewOnHeap<TCaBendHookSettingView>, {})
KVLD_DEFINE_CLASS(TCaHoopSettingView, TCaSettingsDataView, kvld::NewOnHeap<TCaHoopSettingView>, {})
KVLD_DEFINE_CLASS(TCaGroupedSettingsView, TBaseDataView, nullptr, {})
KVLD_DEFINE_CLASS(TCaConnectSettingView, TCaGroupedSettingsView, kvld::NewOnHeap<TCaConnectSettingView>, {})

int TCaSettingsDataView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaSettingsDataView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaSettingsDataView::DataBind()
{
    ClearRows();
    if (!GetOwnerObject())
        return -1;
    if (auto* list = Supports<IList>(GetOwnerObject()))
        for (int i = 0; i < list->GetCount(); ++i) {
            TObject* item = list->GetItem(i);
            bool accept = true;
            if (OnFilterRow)
                OnFilterRow(item, accept);
            if (accept && item && item->InheritsFrom(RowClass()))
                FRows.push_back(item);
        }
    return 0;
}

const kvld::TClassInfo& TCaSteelProportionView::RowClass() const { return TCaSteelProportion::StaticClassInfo(); }
const kvld::TClassInfo& TCaBendHookSettingView::RowClass() const
{
    return TCaBendHookSettingParam::StaticClassInfo();
}
const kvld::TClassInfo& TCaHoopSettingView::RowClass() const { return TCaHoopSettingParam::StaticClassInfo(); }

// ---- TCaGroupedSettingsView -------------------------------------------------

TCaGroupedSettingsView::TCaGroupedSettingsView() = default;

TCaGroupedSettingsView::~TCaGroupedSettingsView()
{
    TCaGroupedSettingsView::ClearRows();
    const kvld::TUndoSuspendScope suspended;
    FGroups.clear();
}

TCaDefaultBaseItemList* TCaGroupedSettingsView::FindGroup(const std::string& Group) const
{
    const auto found = std::find_if(FGroups.begin(), FGroups.end(),
                                    [&](const auto& Item) { return Item->GetCode() == Group; });
    return found == FGroups.end() ? nullptr : found->get();
}

TCaDefaultBaseItemList* TCaGroupedSettingsView::GroupItem(const TObject* Row) const
{
    const auto found = std::find_if(FGroups.begin(), FGroups.end(),
                                    [&](const auto& Item) { return Item.get() == Row; });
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
        std::string groupText;
        if (!accept || !RowGroup(item, groupText))
            continue;
        TCaDefaultBaseItemList* group = FindGroup(groupText);
        if (!group) {
            auto made = kvld::MakeObject<TCaDefaultBaseItemList>(false);
            made->SetCode(groupText);
            made->SetName(groupText);
            made->Expand(false);
            group = made.get();
            FGroups.push_back(std::move(made));
        }
        group->Add(item);
    }
    for (const std::string& text : GroupOrder())
        if (TCaDefaultBaseItemList* group = FindGroup(text); group && group->GetCount() > 0) {
            FRows.push_back(group);
            if (group->GetExpanded())
                for (int i = 0; i < group->GetCount(); ++i)
                    FRows.push_back(group->GetItem(i));
        }
    return 0;
}

// ---- TCaConnectSettingView --------------------------------------------------

const std::vector<std::string>& TCaConnectSettingView::GroupTexts()
{
    static const std::vector<std::string> groups = {"HPB235,HPB300", "HRB335,HRBF335",
                                                    "HRB400,HRBF400,RRB400,HRB500,HRBF500", "冷轧带肋钢筋",
                                                    "冷轧扭钢筋"};
    return groups;
}

int TCaConnectSettingView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaConnectSettingView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}

bool TCaConnectSettingView::RowGroup(TObject* Item, std::string& Group) const
{
    const auto* row = dynamic_cast<const TCaConnectSettingParam*>(Item);
    if (!row)
        return false;
    Group = row->GetField(TConnectField::Group);
    return true;
}
