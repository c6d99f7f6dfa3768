/*
 * Provides a flat listing that concrete views narrow by row class, and a lap settings view that
 * groups its rows instead. The shared DataBind walks the owner's list forward and keeps an item if
 * the filter event leaves it accepted and it inherits from RowClass(). TCaConnectSettingView takes
 * its binding from TCaGroupedSettingsView and supplies only the group of a row and the group
 * order.
 */
#include "Forms/Settings/unCaSettingsDataViews.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Project/unCaConnectSettingList.h"
#include "BusiModel/Project/unCaHoopSettingList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>

// No factory is registered because RowClass is pure virtual here; the concrete views below pass
// one.
KVLD_DEFINE_CLASS(TCaSettingsDataView, TBaseDataView, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelProportionView, TCaSettingsDataView, kvld::NewOnHeap<TCaSteelProportionView>, {})
KVLD_DEFINE_CLASS(TCaBendHookSettingView, TCaSettingsDataView, kvld::NewOnHeap<TCaBendHookSettingView>, {})
KVLD_DEFINE_CLASS(TCaHoopSettingView, TCaSettingsDataView, kvld::NewOnHeap<TCaHoopSettingView>, {})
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
    // Clearing comes before the owner check, so a view that has lost its owner also ends up
    // without its old rows.
    ClearRows();
    if (!GetOwnerObject())
        return -1;
    if (auto* list = Supports<IList>(GetOwnerObject()))
        for (int i = 0; i < list->GetCount(); ++i) {
            TObject* item = list->GetItem(i);
            bool accept = true;
            // The handler runs before the null and class tests, so it sees every item of the list,
            // including null ones and those of other classes.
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

// ---- TCaConnectSettingView --------------------------------------------------

const std::vector<std::string>& TCaConnectSettingView::GroupTexts()
{
    // A comma-separated entry is one group name: a row belongs to "HPB235,HPB300" only if its
    // Group field holds that whole text.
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

std::optional<std::string> TCaConnectSettingView::GroupOf(TObject* Row) const
{
    const auto* row = dynamic_cast<const TCaConnectSettingParam*>(Row);
    return row ? std::optional<std::string>(row->GetField(TConnectField::Group)) : std::nullopt;
}
