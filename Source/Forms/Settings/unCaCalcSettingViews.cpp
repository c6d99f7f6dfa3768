/*
 * Supplies the class-specific parts of three settings views, whose binding is inherited. The two
 * flat views name a row class, and TCaSettingsDataView keeps the owner's items that descend from
 * it. The grouped view names each parameter's group and the order of the groups, from which
 * TCaGroupedSettingsView builds its rows.
 */
#include "Forms/Settings/unCaCalcSettingViews.h"

#include "BusiModel/Params/unCaCalcSettingParam.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaWallSettingList.h"


KVLD_DEFINE_CLASS(TCaCalcSettingRowsView, TCaSettingsDataView, nullptr, {})
KVLD_DEFINE_CLASS(TCaBaseParamSettingView, TCaCalcSettingRowsView, kvld::NewOnHeap<TCaBaseParamSettingView>, {})
KVLD_DEFINE_CLASS(TCaTabWallSettingView, TCaCalcSettingRowsView, kvld::NewOnHeap<TCaTabWallSettingView>, {})
KVLD_DEFINE_CLASS(TCaCalcSettingView, TCaGroupedSettingsView, kvld::NewOnHeap<TCaCalcSettingView>, {})

int TCaCalcSettingRowsView::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

const kvld::TClassInfo& TCaBaseParamSettingView::RowClass() const { return TCaBaseParamSettingItem::StaticClassInfo(); }
const kvld::TClassInfo& TCaTabWallSettingView::RowClass() const { return TCaTabWallSettingItem::StaticClassInfo(); }

// ---- TCaCalcSettingView -----------------------------------------------------

const std::vector<std::string>& TCaCalcSettingView::GroupNames()
{
    // Group names are compared with ==, so an entry must equal the parameter's group text exactly.
    static const std::vector<std::string> groups = {"公共设置项", "清单", "定额", ""};
    return groups;
}

int TCaCalcSettingView::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

int TCaCalcSettingView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}

std::optional<std::string> TCaCalcSettingView::GroupOf(TObject* Row) const
{
    const auto* param = dynamic_cast<const TCaCalcSettingParam*>(Row);
    // Without a group name DataBind skips the item, so objects of other classes never create a
    // group row.
    if (!param)
        return std::nullopt;
    return param->GetGroup();
}
