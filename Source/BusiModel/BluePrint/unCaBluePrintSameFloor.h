#pragma once
// The other sheets of a sheet's floor that the user chose not to show on it,
// kept inside the sheet's element. A sheet reaching across to the sheets of its
// floor skips every sheet listed here.
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <string>
#include <string_view>

class TCaBluePrintSameFloorItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaBluePrintSameFloorItem, TCaPersistentBaseItem)

public:
    // The ID path of another sheet of the floor.
    std::string GetIDPath() const override { return FIDPath.str(); }
    void SetIDPath(std::string_view Value) { FIDPath = Value; }
    // "是" or "否".
    std::string GetIsCheck() const { return FIsCheck.str(); }
    void SetIsCheck(std::string_view Value) { FIsCheck = Value; }

    // Copies nothing.
    void Assign(TObject*) override {}

private:
    kvld::PageString FIDPath;
    kvld::PageString FIsCheck{"是"};
};

class TCaBluePrintSameFloorView : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaBluePrintSameFloorView, TCaPersistentBaseItem)

public:
    // Takes Item; answers its index.
    int AddItem(TCaBluePrintSameFloorItem* Item);
    void ClearItems() { FItems.Clear(); }
    int GetItemCount() const { return FItems.Count(); }
    // nullptr outside the list.
    TCaBluePrintSameFloorItem* GetItem(int Index) const;
    // The first item of exactly that ID path; nullptr when none.
    TCaBluePrintSameFloorItem* FindItemByIDPath(std::string_view IDPath) const;
    // Removes and frees Item.
    void RemoveItem(TCaBluePrintSameFloorItem* Item) { FItems.Remove(Item); }

    std::string GetElementName() override { return "SameFloorList"; }
    // "SameFloorList" with one "SameFloor" per item, in order.
    int SaveToStream(kvld::TStream* Stream) override;
    // Each "SameFloor" appends an item; an item without IsCheck reads "否".
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // Ends at "SameFloorList".
    int EndElement(std::string_view Name, int& Action) override;

private:
    TObjectList FItems;
};
