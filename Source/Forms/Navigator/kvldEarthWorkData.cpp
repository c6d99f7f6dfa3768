/*
 * Turns one earthwork table of the project into plain text rows plus the choice of grid, so that
 * the page only has to copy the result into its widgets. ShowEarthTable picks the list and the
 * fields for the checked table, and Rows does the shared work of walking the list, filtering by
 * item class and numbering.
 */
#include "Forms/Navigator/kvldEarthWorkData.h"

#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "BusiModel/Project/unCaSetSlopeList.h"
#include "BusiModel/Project/unCaSlotConstructWorkingFaceList.h"

#include <functional>

namespace kvld {

namespace {

// The rows of a list whose items are of class TItem, by the item's fields.
template <class TItem, class TList>
std::vector<std::vector<std::string>> Rows(TList* List, const std::function<std::vector<std::string>(const TItem&)>& Fields)
{
    std::vector<std::vector<std::string>> rows;
    // The null test sits in the loop condition, so a missing list simply gives no rows.
    for (int i = 0; List && i < List->GetCount(); ++i)
        if (const auto* item = dynamic_cast<const TItem*>(List->GetItem(i))) {
            // The number counts the rows kept, not the list positions: if the second of three
            // items is of another class, the remaining two are still numbered 1 and 2.
            std::vector<std::string> row{std::to_string(rows.size() + 1)};
            for (std::string& field : Fields(*item))
                row.push_back(std::move(field));
            rows.push_back(std::move(row));
        }
    return rows;
}

std::vector<std::vector<std::string>> ParamRows(TCaEarthWorkBaseDataList::TParamList* List)
{
    // TItem is named explicitly because it cannot be deduced from a lambda, which converts to
    // std::function only once that type is known.
    return Rows<TCaBaseParamSettingItem>(List, [](const TCaBaseParamSettingItem& Item) {
        return std::vector<std::string>{Item.GetBaseParamName(), Item.GetBaseParamValue()};
    });
}

} // namespace

TEarthTableShow ShowEarthTable(const TCaEarthWorkBaseDataList* List, TEarthTable Checked)
{
    TEarthTableShow show;
    switch (Checked) {
    case TEarthTable::EarthCubage:
        show.FCaptions = {"属性名称", "属性值"};
        if (List)
            show.FRows = ParamRows(List->GetEarthCubageList());
        break;
    case TEarthTable::BaseConstruct:
        show.FCaptions = {"基础材料", "每边增加工作面宽度(mm)"};
        if (List)
            show.FRows = ParamRows(List->GetBaseConstructList());
        break;
    case TEarthTable::SlotConstruct:
        // FCaptions stays empty here and for the slopes, as only the name/value grid changes its
        // headings between tables.
        show.FGrid = TEarthGrid::SlotConstruct;
        if (List)
            show.FRows = Rows<TCaSlotConstructWorkingFaceItem>(
                List->GetSlotConstructList(), [](const TCaSlotConstructWorkingFaceItem& Item) {
                    return std::vector<std::string>{Item.GetMaterial(), Item.GetWidthLess500(), Item.GetWidthLess1000(),
                                                    Item.GetWidthLess2500(), Item.GetWidthMore2500()};
                });
        break;
    case TEarthTable::SetSlope:
        show.FGrid = TEarthGrid::SetSlope;
        if (List)
            show.FRows = Rows<TCaSetSlopeItem>(List->GetSetSlopeList(), [](const TCaSetSlopeItem& Item) {
                return std::vector<std::string>{Item.GetSoilType(),   Item.GetSetSlopeStartP(), Item.GetManpowerEx(),
                                                Item.GetWorkInHole(), Item.GetWorkOnHole(),     Item.GetGrooveOnHole()};
            });
        break;
    }
    return show;
}

} // namespace kvld
