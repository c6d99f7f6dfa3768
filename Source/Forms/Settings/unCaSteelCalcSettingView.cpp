#include "Forms/Settings/unCaSteelCalcSettingView.h"

#include "BusiModel/Expression/unCaEditCalExprParam.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaSteelCalcSettingView, TBaseDataView, kvld::NewOnHeap<TCaSteelCalcSettingView>, {})
KVLD_DEFINE_CLASS(TCaEditCalExprView, TCaSettingsDataView, kvld::NewOnHeap<TCaEditCalExprView>, {})

const kvld::TClassInfo& TCaEditCalExprView::RowClass() const { return TCaEditCalExprParam::StaticClassInfo(); }

TCaSteelCalcSettingView::TCaSteelCalcSettingView() = default;

TCaSteelCalcSettingView::~TCaSteelCalcSettingView()
{
    TCaSteelCalcSettingView::ClearRows();
    const kvld::TUndoSuspendScope suspended;
    FGroups.clear();
}

const std::vector<std::string>& TCaSteelCalcSettingView::GroupOrder()
{
    static const std::vector<std::string> order = {
        "公共设置项", "公共部分", "构造柱", "圈梁",   "砌体加筋", "过梁",          "条形基础",  "独立基础", "筏形基础",
        "桩承台",     "柱墩",     "受力筋", "负筋",   "柱帽",     "上部钢筋",      "下部钢筋",  "侧面钢筋/吊筋",
        "箍筋/拉筋",  "悬挑端",   "基础联系梁", "墙柱", "柱",     "连梁",          "暗梁",      "剪力墙",   ""};
    return order;
}

int TCaSteelCalcSettingView::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

int TCaSteelCalcSettingView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}

TCaDefaultBaseItemList* TCaSteelCalcSettingView::FindGroup(const std::string& Group) const
{
    const auto found =
        std::find_if(FGroups.begin(), FGroups.end(), [&](const auto& Item) { return Item->GetCode() == Group; });
    return found == FGroups.end() ? nullptr : found->get();
}

TCaDefaultBaseItemList* TCaSteelCalcSettingView::GroupItem(const TObject* Row) const
{
    const auto found = std::find_if(FGroups.begin(), FGroups.end(), [&](const auto& Item) { return Item.get() == Row; });
    return found == FGroups.end() ? nullptr : found->get();
}

void TCaSteelCalcSettingView::ClearGroups()
{
    const kvld::TUndoSuspendScope suspended;
    for (const auto& group : FGroups)
        while (group->GetCount() > 0)
            group->Extract(group->GetItem(group->GetCount() - 1));
}

int TCaSteelCalcSettingView::ClearRows()
{
    const int answer = TBaseDataView::ClearRows();
    ClearGroups();
    return answer;
}

void TCaSteelCalcSettingView::AddToGroup(TObject* Setting, const std::string& Group)
{
    TCaDefaultBaseItemList* group = FindGroup(Group);
    if (!group) {
        auto made = kvld::MakeObject<TCaDefaultBaseItemList>(false);
        made->SetCode(Group);
        made->SetName(Group);
        made->Expand(true);
        group = made.get();
        FGroups.push_back(std::move(made));
    }
    group->Add(Setting);
}

void TCaSteelCalcSettingView::FillRows()
{
    for (const std::string& name : GroupOrder())
        if (TCaDefaultBaseItemList* group = FindGroup(name); group && group->GetCount() > 0) {
            FRows.push_back(group);
            if (group->GetExpanded())
                for (int i = 0; i < group->GetCount(); ++i)
                    FRows.push_back(group->GetItem(i));
        }
}

int TCaSteelCalcSettingView::DataBind()
{
    ClearRows();
    auto* list = Supports<IList>(GetOwnerObject());
    if (!GetOwnerObject())
        return -1;
    const kvld::TUndoSuspendScope suspended;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        TObject* item = list->GetItem(i);
        bool accept = true;
        if (OnFilterRow)
            OnFilterRow(item, accept);
        if (auto* setting = dynamic_cast<TCaSteelCalcSettingParam*>(item); accept && setting)
            AddToGroup(setting, setting->GetGroup());
    }
    FillRows();
    return 0;
}
