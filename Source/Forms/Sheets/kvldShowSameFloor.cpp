/*
 * Works out which other sheets of the same floor are shown together with a sheet. Setup builds a
 * row for each such sheet and marks those the stored list leaves out; the toggling methods change
 * only the rows, and Save alone writes them back. Only exclusions are added to the stored list, so
 * a sheet without an entry there is enabled.
 */
#include "Forms/Sheets/kvldShowSameFloor.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintSameFloor.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

namespace kvld {

namespace {

constexpr const char* kEnabled = "是";
constexpr const char* kLeftOut = "否";

// An entry counts only when both its path and its "否" match; Save uses this to avoid adding the
// same exclusion twice.
bool ListsLeftOut(const TCaBluePrintSameFloorView& Stored, const std::string& IDPath)
{
    for (int i = 0; i < Stored.GetItemCount(); ++i)
        if (const TCaBluePrintSameFloorItem* item = Stored.GetItem(i);
            item && item->GetIDPath() == IDPath && item->GetIsCheck() == kLeftOut)
            return true;
    return false;
}

} // namespace

bool TShowSameFloor::Setup(TCaBluePrint* Sheet)
{
    // Kept as a plain pointer for Save, so the sheet must live until then. A null sheet also
    // empties the rows, and Save then does nothing.
    FSheet = Sheet;
    FRows.clear();
    auto* sheets = Sheet ? dynamic_cast<IList*>(Sheet->GetOwner()) : nullptr;
    for (int i = 0; sheets && i < sheets->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i));
        if (other && other != Sheet && Sheet->SharesFloorWith(*other))
            FRows.push_back({other->GetIDPath(), other->GetName(), kEnabled});
    }
    if (!Sheet)
        return false;
    const TCaBluePrintSameFloorView& stored = Sheet->GetSameFloorView();
    for (int i = 0; i < stored.GetItemCount(); ++i) {
        const TCaBluePrintSameFloorItem* item = stored.GetItem(i);
        if (!item || item->GetIsCheck() != kLeftOut)
            continue;
        // A stored exclusion whose sheet no longer shares the floor finds no row and is passed
        // over.
        for (TSameFloorRow& row : FRows)
            if (row.IDPath == item->GetIDPath()) {
                row.IsCheck = kLeftOut;
                break;
            }
    }
    return true;
}

void TShowSameFloor::Toggle(int Row)
{
    if (Row < 0 || Row >= static_cast<int>(FRows.size()))
        return;
    std::string& value = FRows[static_cast<std::size_t>(Row)].IsCheck;
    // Any value other than "是" turns into "是".
    value = value == kEnabled ? kLeftOut : kEnabled;
}

void TShowSameFloor::Invert()
{
    for (TSameFloorRow& row : FRows)
        row.IsCheck = row.IsCheck == kEnabled ? kLeftOut : kEnabled;
}

void TShowSameFloor::SetAll(const char* Value)
{
    for (TSameFloorRow& row : FRows)
        row.IsCheck = Value;
}

void TShowSameFloor::Save()
{
    if (!FSheet)
        return;
    TCaBluePrintSameFloorView& stored = FSheet->GetSameFloorView();
    // Stored entries without a row here are left as they are. If A is "否" and B is "是", A gains an
    // entry unless it has one, and B's entry is removed if found.
    for (const TSameFloorRow& row : FRows) {
        if (row.IsCheck == kLeftOut) {
            if (ListsLeftOut(stored, row.IDPath))
                continue;
            auto* added = NewObject<TCaBluePrintSameFloorItem>();
            added->SetIDPath(row.IDPath);
            added->SetIsCheck(kLeftOut);
            stored.AddItem(added);
        } else if (TCaBluePrintSameFloorItem* item = stored.FindItemByIDPath(row.IDPath)) {
            stored.RemoveItem(item);
        }
    }
}

} // namespace kvld
