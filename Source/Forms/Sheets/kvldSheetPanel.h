#pragma once
// What the drawing sheet panel and the project drawing list decide, without
// their widgets: the rows by floor, the floor filter and its entries, the
// clicks that switch the current sheet or toggle a row's switches, the
// refresh that waits while the panel is hidden or busy with a click, and the
// enabling of the panel's actions.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/Sheets/unCaBluePrintPageView.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaProject;

namespace kvld {

class ISheetPanelHost;

inline constexpr std::string_view kAllFloorsText = "所有楼层";
inline constexpr std::string_view kOtherFloorsText = "其它楼层";

class TSheetPanel : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TSheetPanel, TObject)

public:
    // The sheet panel lists the definitions drawn on its expanded sheets; the
    // project drawing list lists sheets only.
    enum class TKind { Pages, PrjPages };
    static constexpr int kRowHeight = 18;

    explicit TSheetPanel(TKind Kind = TKind::Pages);
    TKind GetKind() const { return FKind; }
    void SetHost(ISheetPanelHost* Host) { FHost = Host; }
    ISheetPanelHost* GetHost() const { return FHost; }
    TCaBluePrintPageView& GetPageView() { return FView; }
    // The project of the program's document; nullptr without one.
    static TCaProject* Project();

    // ---- Lifecycle ----
    // A project was opened: collapsed state; the project list also rebuilds.
    void Prepare();
    // The project was closed: no rows, the two fixed floor entries, "所有楼层".
    void ClearView();
    // A full rebuild that shows no sheet.
    void FormShow();
    // The panel and its docking site are shown.
    void SetShown(bool Value) { FShown = Value; }
    bool IsShown() const { return FShown; }

    // ---- Floor filter ----
    const std::string& GetFilterText() const { return FFilterText; }
    // "所有楼层", "其它楼层", "0层(基础层)", then "<number>层(<type>)" per
    // project floor by number, each caption once; the selected index kept.
    void FillFloorCombo();
    const std::vector<std::string>& GetFloorEntries() const { return FFloorEntries; }
    int GetFloorIndex() const { return FFloorIndex; }
    std::string GetFloorComboText() const;
    // Choosing an entry of the floor box.
    void ApplyFloorFilter(int Index);
    // The sheets of the filter's floor, in list order.
    std::vector<TCaBluePrint*> CollectSheetsOfFloor() const;
    void FilterPageItem(const TCaPageViewItem& Item, bool& Accept) const;

    // ---- Rows ----
    // Full: the rows made again and the current sheet's row selected; light:
    // a repaint only.
    void RebuildList(bool Full);
    int GetRowCount() const { return static_cast<int>(FRowTexts.size()); }
    // The sheet's name, or the definition's quantity.
    const std::string& GetRowText(int Row) const { return FRowTexts.at(static_cast<std::size_t>(Row)); }
    int GetSelectedRow() const { return FSelectedRow; }
    void SetSelectedRow(int Row) { FSelectedRow = Row; }
    TCaPageViewItem* GetSelectedItem() const { return FView.GetRow(FSelectedRow); }
    TCaPageViewItem* GetRow(int Row) const { return FView.GetRow(Row); }
    int GetRepaintCount() const { return FRepaints; }

    // ---- Drawing a row and the context menu (kvldSheetPanelRows.cpp) ----
    struct TRowIcon {
        int Index = 0;  // in the panel's image list
        int Left = 0;
        int Right = 0;
    };
    struct TRowPaint {
        std::vector<TRowIcon> Icons;
        std::string Text;  // the sheet's or the definition's name
        int TextLeft = 0;
        int TextRight = 0;
        std::string Quantity;  // right aligned in the text's rectangle
        bool ColorBox = false;
        unsigned Color = 0;
        int ColorLeft = 0;
        int ColorRight = 0;
    };
    // What a row between Left and Right shows; the icons' right edges that
    // the clicks test are remembered.
    TRowPaint DescribeRow(int Row, int Left, int Right);
    struct TPopupState {
        bool SheetEntries = false;  // add, delete, properties, floor, export, copy
        bool DeleteEnabled = false;
        bool DeleteShapes = false;
        bool NewDigitizer = false;
    };
    TPopupState PopupFor(int Row) const;

    // The right edges of the icons in a row Width pixels wide.
    void LayoutRow(int Width);
    // A press at X on the row.
    void ClickRow(int Row, int X);
    // Asked for a definition row's colour; false keeps the colour.
    std::function<bool(unsigned& Color)> OnChooseColor;

    // The board shows the sheet while the main window's loading flag is set;
    // false while another sheet is loading.
    bool ShowBluePrint(TCaBluePrint* Sheet);
    // The board's reload: the current sheet selected and shown again.
    void ReloadCurrentBluePrint();
    // The project list's: the current sheet made current again and shown.
    void ShowCurrentSheet();

    // ---- Refresh ----
    void RefreshView();
    void ProjectChanged(TCaProject*) override { RefreshView(); }
    bool GetRefreshPending() const { return FRefreshPending; }
    // RefreshView, then the project's other observers are told.
    void RefreshAndNotify();
    void NotifyObservers();

    // ---- Expand and collapse ----
    void ExpandAll();
    void CollapseAll();
    void ToggleExpand();
    bool IsCollapsed() const { return FCollapsed; }
    int GetToggleImageIndex() const { return FToggleImage; }
    const std::string& GetToggleHint() const { return FToggleHint; }

    // The full name is hinted when it does not fit the row; false hides it.
    bool UpdateNameHint(int Row, int TextWidth, int RowWidth);
    int GetHintRow() const { return FHintRow; }

    struct TActionState {
        bool PageAdd = false;
        bool FloorCombo = false;
        bool SheetActions = false;  // delete, batch delete, floor, export, copy, properties
        bool ApplyScaleVisible = false;
        bool NewDigitizer = false;
        bool DeleteSection = false;
        bool Move = false;
        bool Expand = false;
    };
    TActionState UpdateActions() const;

private:
    bool IsSheetRow(int Row) const;
    // The board gets the floor box's text as its floor filter.
    void TellFloorFilter();
    void ClickSheetRow(TCaBluePrint& Sheet, int X);
    void ClickDefinitionRow(TCaComponentSetPageViewItem& Item, int X);
    void MakeCurrentAndShow(TCaBluePrint& Sheet);
    void SelectCurrentRow();
    // The current sheet, its row selected; nullptr without one.
    TCaBluePrint* SelectCurrentSheetRow();
    void SetAllExpanded(bool Expanded);
    static bool InBand(int X, int Right) { return X >= Right - 16 && X <= Right; }

    TKind FKind;
    ISheetPanelHost* FHost = nullptr;
    TCaBluePrintPageView FView;
    std::string FFilterText;
    std::vector<std::string> FFloorEntries;
    int FFloorIndex = -1;
    std::vector<std::string> FRowTexts;
    int FSelectedRow = -1;
    int FLabelIconRight = 0;
    int FShapeIconRight = 0;
    int FColorBoxRight = 0;
    int FVisibleIconRight = 0;
    int FHintRow = -1;
    bool FCollapsed = true;
    int FToggleImage = 43;
    std::string FToggleHint;
    bool FRefreshPending = false;
    bool FBusy = false;
    bool FRebuildAfterClick = false;
    bool FInShow = false;
    bool FShown = true;
    int FRepaints = 0;
};

} // namespace kvld
