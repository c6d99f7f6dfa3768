#include "Forms/CadTables/kvldAddFromSheetTables.h"

#include "BusiModel/CadTables/unCaDoorWindowSheetView.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "Forms/CadTables/fmAddPillarSheetComp.h"
#include "Forms/ComponentSet/kvldFastAddCompSet.h"

#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

std::vector<TPillarTableItem> PillarItems(const std::vector<TObject*>& Layers)
{
    std::vector<TPillarTableItem> items;
    for (TObject* object : Layers) {
        if (auto* layer = dynamic_cast<TCaPillarItem*>(object); layer && layer->GetPillar())
            items.push_back({layer->GetPillar()->GetName(), layer->GetSize(), layer});
    }
    return items;
}

std::vector<TDoorTableRow> DoorRows(const std::vector<TObject*>& Rows)
{
    std::vector<TDoorTableRow> rows;
    for (TObject* object : Rows)
        if (auto* row = dynamic_cast<TCaDoorWindowSheetViewItem*>(object); row && row->GetDataObject())
            rows.push_back({row->GetDataObject()->GetName(), row->GetParamShapeName(),
                            FloatToStr(row->GetWidth()), FloatToStr(row->GetHeight()),
                            row->GetDataObject()});
    return rows;
}

} // namespace

std::vector<TCaComponentSet*> AddFromSheetTable(TFastAddCompSet& Logic, const TNewSetEntry& Entry, QWidget* Parent)
{
    TCaSysComponentSet* picked = Logic.GetPickedSet();
    if (!picked || Entry.Action == TNewSetEntry::TAction::NewSet)
        return {};
    const bool doors = Entry.Action == TNewSetEntry::TAction::FromDoorTable;
    TfrmAddPillarSheetComp dialog(Parent);
    if (doors) {
        dialog.setWindowTitle("从门窗表添加构件类");
        dialog.lblNote1->hide();
        dialog.lblNote2->hide();
        dialog.SetMode(TfrmAddPillarSheetComp::DoorWindowMode);
        dialog.SetFilter(picked->GetCompCategory(), picked->GetCompSubClass());
    }
    if (!dialog.Init(Logic.GetProject()) || dialog.exec() != QDialog::Accepted)
        return {};
    const std::vector<TObject*>& chosen = dialog.GetSelectedItems();
    if (doors)
        return Logic.AddFromDoorTable(*picked, DoorRows(chosen));
    return Logic.AddFromPillarTable(*picked, PillarItems(chosen));
}

} // namespace kvld
