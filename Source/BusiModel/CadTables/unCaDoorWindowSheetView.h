#pragma once
// The door and window schedule as rows: one row per door, window, bay window
// or door-with-window definition of the project's definition list, with its
// size and how many it is placed. The view owns its rows; each row points at
// its definition without owning it.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaComponentSet;

class TCaDoorWindowSheetViewItem : public TCaBaseItem {
    KVLD_CLASS(TCaDoorWindowSheetViewItem, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(false)

public:
    // Takes the values of the definition; nullptr empties them.
    void Fill(TCaComponentSet* Definition);

    std::string GetCompSubClass() const { return FCompSubClass; }
    std::string GetCompCategory() const { return FCompCategory; }
    int GetNumber() const { return FNumber; }
    std::string GetNotes() const { return FNotes; }
    std::string GetParamShapeName() const { return FParamShapeName; }
    double GetWidth() const { return FWidth; }
    double GetHeight() const { return FHeight; }
    // The tick mark of the editors is the item's selection flag.
    TCaComponentSet* GetDataObject() const { return FDefinition; }
    // A typed value, kept until the editor takes it into the definition.
    void SetNotes(std::string_view Value) { FNotes = Value; }
    void SetWidth(double Value) { FWidth = Value; }
    void SetHeight(double Value) { FHeight = Value; }

private:
    TCaComponentSet* FDefinition = nullptr;
    std::string FCompSubClass;
    std::string FCompCategory;
    int FNumber = 0;
    std::string FNotes;
    std::string FParamShapeName;
    double FWidth = 0;
    double FHeight = 0;
};

class TCaDoorWindowSheetView : public TBaseDataView {
    KVLD_CLASS(TCaDoorWindowSheetView, TBaseDataView)

public:
    TCaDoorWindowSheetView() = default;
    ~TCaDoorWindowSheetView() override;

    // The class name; the view text stays empty.
    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
    // One row per listed definition of the owner list; -1 (no rows) when the
    // owner offers no list or listing raised.
    int DataBind() override;

    TCaDoorWindowSheetViewItem* RowItem(int Row);
    // nullptr outside the rows.
    TCaComponentSet* GetDefinitionAt(int Row);
    // The row of the definition, -1 when it is not listed.
    int RowOfDefinition(const TCaComponentSet* Definition);

protected:
    void ReleaseRow(TObject* Object) override;

private:
    std::vector<std::unique_ptr<TCaDoorWindowSheetViewItem>> FItems;
};

namespace kvld {
// Category "门窗洞口" with one of the sub-classes "门", "窗", "飘窗" or "连窗门",
// in any ASCII case.
bool IsDoorWindowSheetDefinition(const TCaComponentSet& Definition);
// The number of placed instances, each counted for its identical floors.
int PlacedDoorWindowCount(TCaComponentSet& Definition);
} // namespace kvld
