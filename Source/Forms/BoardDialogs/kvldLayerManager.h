#pragma once
// What the layer manager decides, without its widgets: the layers of the
// current sheet's CAD drawing as copies of the sheet's layer records, their
// switches and colours changed in the copies, the sort by name, and on "确定"
// the colours and visibility applied to the drawing and all four states kept
// in the sheet's records.
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaCadGraphic;
class TCaImageProxy;

namespace kvld {

class TLayerManager {
public:
    enum class TResult { None, Ok, Cancel };
    // The colour dialog: starts at the colour and answers the chosen one;
    // false when cancelled.
    using TPickColor = std::function<bool(std::int32_t Current, std::int32_t& Chosen)>;

    TLayerManager();

    // False without a sheet, a CAD drawing file, a picture or a CAD picture;
    // otherwise the sheet's records are copied into the dialog's list.
    bool InitLayers(TCaImageProxy* Proxy);
    // The copies made again from the sheet's records.
    void RefillLayers();
    int GetCount() const { return FLayers->GetCount(); }
    TCaLayersItem* GetLayer(int Index) const { return FLayers->GetLayer(Index); }
    // "全开/全关": every layer is visible.
    bool GetAllVisible() const { return FAllVisible; }

    // A click on the item's column: 1 switches Visible, 2 Frozen, 3 picks
    // the colour, 4 IsPlotting.
    void lvLayersDblClick(int Item, int Column);
    // The column whose left edge < X < its right edge, the columns laid
    // from Left with their widths; -1 for none or without an item.
    static int HitColumn(bool HasItem, int Left, const std::vector<int>& Widths, int X);
    // Only "名称" sorts: ascending first, then the order turns.
    void lvLayersColumnClick(std::string_view Caption);
    const std::string& GetSortOrder() const { return FSortOrder; }
    // The sheet's own records (not the copies) bubble-sorted by name.
    void SortLayers(std::string_view Order);

    void rdoShowClick(bool Checked) { SetAllVisible(Checked); }
    void RdoHintClick(bool Checked) { SetAllVisible(!Checked); }
    void chkVisibleClick(bool Checked) { SetAllVisible(Checked); }

    // Every copy applied, then closed with OK.
    void BtnOKClick();
    void BtnCancelClick() { FResult = TResult::Cancel; }
    TResult GetResult() const { return FResult; }
    void ApplyLayer(const TCaLayersItem& Record);

    TPickColor PickColor;
    // Told after the copies changed; the list is drawn again.
    std::function<void()> OnRefresh;

private:
    void SetAllVisible(bool Value);
    void Refresh();

    std::unique_ptr<TCaLayersItemList> FLayers;
    TCaBluePrint* FSheet = nullptr;
    TCaCadGraphic* FGraphic = nullptr;
    std::string FSortOrder;
    bool FAllVisible = false;
    TResult FResult = TResult::None;
};

} // namespace kvld
