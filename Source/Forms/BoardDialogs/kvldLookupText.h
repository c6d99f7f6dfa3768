#pragma once
// What the find window "CAD文字查找" decides: the search of the shown CAD
// drawing's texts (again whenever the text, the region choice or the
// drawing's visibility changed), the steps through the hits with the board
// showing each, the sorted listing of all hits, the region drawn on the board
// and the history of the texts searched. The form (fmLookupText) shows it; the
// board is reached through ILookupOper.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// A found CAD text: its index in the drawing, its text (a multi-line text's
// pieces joined) and the reading of the drawing it was found in.
struct TLookupHit {
    std::size_t Entity = 0;
    std::string Text;
    std::uint64_t Generation = 0;
};

// The board's search operations for the find window.
class ILookupOper {
public:
    virtual ~ILookupOper() = default;
    // Appends the visible texts containing Text (any case), in drawing order;
    // inside the board's region of more than two points unless WholeDrawing.
    virtual void FindTexts(std::string_view Text, std::vector<TLookupHit>& Hits, bool WholeDrawing) = 0;
    // Centres the view on the hit and flashes it; false, showing nothing, for
    // a hit of another reading of the drawing (read again, entities deleted,
    // another sheet shown), whose index may name another entity now.
    virtual bool LocateEntity(const TLookupHit& Hit) = 0;
    virtual void ClearRegion() = 0;
    // The user draws the region on the board, which shows the window again.
    virtual void BeginRegion() = 0;
    virtual void RefreshBoard() = 0;
};

class TLookupText {
public:
    static constexpr int kHeight = 120;
    static constexpr int kListHeight = kHeight + 80;
    static constexpr int kCollapsedHeight = kHeight + 15;

    // Each opening by the board: nothing found, no region, no listing.
    void ResetSearch();
    void BindBoard(ILookupOper* Board, std::string_view LastText);
    void SetSearchNeeded() { FSearchNeeded = true; }
    bool IsSearchNeeded() const { return FSearchNeeded; }

    const std::string& GetText() const { return FText; }
    void SetText(std::string_view Text);
    // Leaving the search box keeps its text among the texts searched.
    void RememberText();
    const std::vector<std::string>& History() const { return FHistory; }

    // "下一处" and "上一处": false when nothing was shown.
    bool FindNext() { return Step(1); }
    bool FindPrevious() { return Step(-1); }
    // "查找全部": false when the search text is empty.
    bool FindAll();
    // A click on a row of the listing.
    void ChooseRow(int Row);
    // "闪烁定位".
    void Locate();
    bool CanLocate() const { return FCurrent >= 0 && !FSearchNeeded; }

    // "指定区域" checked: the window hides while the region is drawn.
    void SetRegionChecked(bool Checked);
    bool IsRegionChecked() const { return FRegionChecked; }
    // "重新指定".
    void RedoRegion();
    bool IsDrawingRegion() const { return FDrawingRegion; }
    // The board shows the window again after the region.
    void RegionDrawn() { FDrawingRegion = false; }
    // "取消", and a deactivation while hidden and not drawing a region.
    void DropRegion();

    const std::vector<TLookupHit>& Hits() const { return FHits; }
    int CurrentIndex() const { return FCurrent; }
    // The listing: "1、A", ...; and its count text.
    const std::vector<std::string>& Rows() const { return FRows; }
    const std::string& CountText() const { return FCountText; }
    bool IsPanelVisible() const { return FPanelVisible; }
    bool IsListVisible() const { return FListVisible; }
    // The up arrow collapses the listing to its strip, the down arrow opens it.
    void CollapseList();
    void ExpandList();
    // The window's height for what it shows.
    int GetHeight() const { return FHeight; }

private:
    bool SearchIfNeeded(bool Stepping);
    bool Step(int Direction);
    // The board shows the hit; a hit it refuses belongs to an earlier reading
    // of the drawing: every hit is dropped and the next step searches anew.
    bool Show(int Index);
    void BuildResultList();

    ILookupOper* FBoard = nullptr;
    std::string FText;
    std::vector<std::string> FHistory;
    std::vector<TLookupHit> FHits;
    std::vector<std::string> FRows;
    std::string FCountText;
    int FCurrent = -1;
    bool FSearchNeeded = true;
    bool FRegionChecked = false;
    bool FDrawingRegion = false;
    bool FPanelVisible = false;
    bool FListVisible = false;
    int FHeight = kHeight;
    int FListHeight = kListHeight;
};

} // namespace kvld
