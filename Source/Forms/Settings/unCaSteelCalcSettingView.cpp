/*
 * Gives the grouped view the group name of each steel calculation setting and the fixed order of
 * the group rows, from which TCaGroupedSettingsView does the binding. The conditional-value view
 * is flat and only names its row class for the inherited listing.
 */
#include "Forms/Settings/unCaSteelCalcSettingView.h"

#include "BusiModel/Expression/unCaEditCalExprParam.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"

KVLD_DEFINE_CLASS(TCaSteelCalcSettingView, TCaGroupedSettingsView, kvld::NewOnHeap<TCaSteelCalcSettingView>, {})
KVLD_DEFINE_CLASS(TCaEditCalExprView, TCaSettingsDataView, kvld::NewOnHeap<TCaEditCalExprView>, {})

const kvld::TClassInfo& TCaEditCalExprView::RowClass() const { return TCaEditCalExprParam::StaticClassInfo(); }

const std::vector<std::string>& TCaSteelCalcSettingView::GroupOrder()
{
    // Names match as a whole, so "柱" does not collect the settings of "构造柱" or "墙柱". Moving an
    // entry moves its group on the page.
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

std::optional<std::string> TCaSteelCalcSettingView::GroupOf(TObject* Row) const
{
    const auto* setting = dynamic_cast<const TCaSteelCalcSettingParam*>(Row);
    return setting ? std::optional<std::string>(setting->GetGroup()) : std::nullopt;
}
