#pragma once
// What the quick-add window "添加工程构件类" decides: the list of the current
// floor's project sets, the "新建" menu for the store set picked in the
// picker, making, copying and deleting sets (each one undo transaction that
// rolls back when anything raises), the pillar-table and door-and-window
// table imports once their rows are chosen, and closing, which makes the last
// set the project's current one. The widget (TfrmFastAddCompSet) shows it.
#include "Forms/ComponentSet/kvldSectionChooser.h"
#include "Forms/ComponentSet/unCaCompSetPageView.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ICaProjectObserver;
class TCaBaseParameterizeShapeList;
class TCaComponentSet;
class TCaListParameterizeShape;
class TCaParameterizeShapeStore;
class TCaPillarItem;
class TCaProject;
class TCaSysComponentSet;

namespace kvld {

// One entry of the "新建" menu.
struct TNewSetEntry {
    enum class TAction { NewSet, FromPillarTable, FromDoorTable };
    std::string Caption;
    // -1 no section shape, 1 the entry's shape, 0 one chosen in the picture
    // list; unused by the table entries.
    int Tag = -1;
    TCaListParameterizeShape* Shape = nullptr;
    TAction Action = TAction::NewSet;
};

// The entries for the store set S over the stored shapes of its kind (nil
// list: none known); empty for no S.
std::vector<TNewSetEntry> BuildNewMenuEntries(const TCaSysComponentSet* S, const TCaBaseParameterizeShapeList* Shapes);

// A pillar chosen in the pillar table: the set name and its section text
// ("600*600", or "500" for a round pillar).
struct TPillarTableItem {
    std::string SetName;
    std::string Section;
    // The layer whose section and bars the new set takes; nil: only the name
    // and the section shape.
    const TCaPillarItem* Layer = nullptr;
};

// A row chosen in the door and window table.
struct TDoorTableRow {
    std::string Name;
    std::string ShapeName;
    std::string Width;
    std::string Height;
    // The project set the row already refers to, nil for none.
    TCaComponentSet* Existing = nullptr;
};

class TFastAddCompSet {
public:
    using TRow = unCaCompSetPageView::TCaBasePageViewItem;

    TFastAddCompSet();
    ~TFastAddCompSet();
    TFastAddCompSet(const TFastAddCompSet&) = delete;
    TFastAddCompSet& operator=(const TFastAddCompSet&) = delete;

    // ---- Partners ----
    // The section picture seam; without one a picture is never chosen.
    void SetSectionChooser(TSectionChooser Chooser) { FChooser = std::move(Chooser); }
    bool HasSectionChooser() const { return static_cast<bool>(FChooser); }
    // The property pane, kept once set.
    void SetPropertyPane(ICaProjectObserver* Pane);
    ICaProjectObserver* GetPropertyPane() const { return FPane; }
    // The stored shapes; the program's store unless a test sets one.
    void SetShapeStore(TCaParameterizeShapeStore* Store) { FShapes = Store; }
    TCaParameterizeShapeStore& ShapeStore() const;
    // Set by the widget: the parameter editor shows a set (nil: none) with its
    // section shape name; the rows are shown again; the parent of dialogs;
    // whether the window shows; whether a modal window is open.
    std::function<void(TCaComponentSet* Set, const std::string& ShapeName)> OnShowParams;
    // Set by the widget: a set the user just made by the menu or the picker
    // takes, before it shows, the atlas name last stored for its kind.
    std::function<void(TCaComponentSet* Set, const std::string& ShapeName)> RestoreAtlasName;
    std::function<void()> ShowRows;
    std::function<QWidget*()> DialogParent;
    std::function<bool()> IsShowing;
    std::function<bool()> IsModalOpen;
    // Set by the main window: the panel "工程构件" draws the current set
    // (message 1126).
    std::function<void()> PostPanelRefresh;

    // ---- Binding ----
    void Bind(TCaProject* Project, std::string_view FloorText);
    void Reset();
    TCaProject* GetProject() const { return FProject; }
    const std::string& GetFloorText() const { return FFloorText; }
    void RefreshIfShowing();

    // ---- The list ----
    // Rebuilds the rows of the current floor; the current set is notified and
    // calculated once, then the row filter only compares floors.
    void FillList();
    void AcceptRow(TObject* Row, bool& Accept) const;
    int GetRowCount() const { return FView.RowCount(); }
    TRow* GetRow(int Index) const { return FView.GetRow(Index); }
    int GetItemIndex() const { return FItemIndex; }
    int GetTopIndex() const { return FTopIndex; }
    void SetTopIndex(int Index) { FTopIndex = Index; }
    // A left press on a line: its set becomes current (none for a sub-class row).
    void ClickRow(int Index);
    TCaComponentSet* GetCurrentSet() const { return FCurrent; }
    void SetCurrentSet(TCaComponentSet* Set) { FCurrent = Set; }
    void ShowCurrentParams();
    // Shows the set in the parameter editor and sorts the project's sets.
    void ShowSetParams(TCaComponentSet* Set, const std::string& ShapeName);

    // ---- The "新建" menu ----
    void SetPickedSet(TCaSysComponentSet* Set);
    TCaSysComponentSet* GetPickedSet() const { return FPicked; }
    const std::vector<TNewSetEntry>& GetMenuEntries() const { return FEntries; }
    // Dropping an empty menu: "请选择构件类！"; false then.
    bool CheckMenuBeforeDrop() const;
    // Runs the menu entry; the new set, nil when none was made.
    TCaComponentSet* NewSetFromMenu(std::size_t Entry);
    // The set made from the picked set with Shape, not yet current; nil when
    // it cannot be made.
    TCaComponentSet* CreateSet(TCaSysComponentSet& S, TCaListParameterizeShape* Shape);
    // Asks the picture list for S's kind: false when cancelled (or without a
    // chooser); Shape the chosen stored shape (nil: none).
    bool ChooseSection(TCaSysComponentSet& S, TCaListParameterizeShape*& Shape) const;

    // ---- The picker's double-click ----
    // Makes a set of S with its drawing command, in one transaction "新建" +
    // minor category + "构件类" that is rolled back when no set is made; the
    // set (nil: none).
    TCaComponentSet* CreateFromPicker(TCaSysComponentSet* S);
    // The picker's callback: its set becomes current and is shown.
    void PickerCreatedSet(TCaComponentSet* Set);

    // ---- Table imports (their dialog chooses the rows) ----
    // Without a floor mapping nothing happens. Names already on the floor are
    // reported in one message and not made again; the last made set becomes
    // current. The sets made, in order.
    std::vector<TCaComponentSet*> AddFromPillarTable(TCaSysComponentSet& S, const std::vector<TPillarTableItem>& Items);
    std::vector<TCaComponentSet*> AddFromDoorTable(TCaSysComponentSet& S, const std::vector<TDoorTableRow>& Rows);
    // Enabled only when the current floor mapping has a floor number.
    bool CanAddFromPillarTable() const;

    // ---- List commands ----
    void CopySelected();
    void DeleteSelected();
    // "关闭": the current set becomes the project's current one, the panel
    // and the observers are told; the property pane refreshes in every case.
    void FinishAdding();

    // The property pane refreshes.
    void RefreshPane();

private:
    TRow* SelectedRow() const { return GetRow(FItemIndex); }
    // The current set unless it is no longer the project's (then forgotten).
    bool ForgetFreedCurrent();
    TCaComponentSet* MadeCurrent(TCaComponentSet* Set, const std::string& ShapeName);
    void ReportRepeats(const std::vector<std::string>& Names) const;
    // One transaction over the chosen rows of a table: a row's set (nil for
    // none, a repeat noted), the last one made current, the repeats reported.
    using TMakeRow = std::function<TCaComponentSet*(std::size_t Index, std::vector<std::string>& Repeats)>;
    std::vector<TCaComponentSet*> ImportTableRows(std::string_view Caption, std::size_t Count, const TMakeRow& MakeRow);
    std::string CurrentFloorPath() const;

    TCaProject* FProject = nullptr;
    std::string FFloorText;
    TCaComponentSet* FCurrent = nullptr;
    TCaSysComponentSet* FPicked = nullptr;
    std::vector<TNewSetEntry> FEntries;
    ICaProjectObserver* FPane = nullptr;
    TCaParameterizeShapeStore* FShapes = nullptr;
    TSectionChooser FChooser;
    unCaCompSetPageView::TCaCompSetPageView FView;
    std::string FFloorName;
    std::string FFloorPath;
    int FItemIndex = -1;
    int FTopIndex = 0;
};

} // namespace kvld
