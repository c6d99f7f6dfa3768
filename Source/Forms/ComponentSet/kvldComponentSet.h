#pragma once
// What the docked panel "工程构件" decides: it lists the definitions of the
// current sheet's floor under their sub-classes (and, when asked, their
// placed components), makes a clicked definition current and has the drawing
// board start drawing it, renames, deletes and duplicates definitions, and
// hears of every project change; while hidden it only notes that a refresh
// is pending. The widget (TfrmComponentSet) shows it.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/ComponentSet/kvldComponentSetLayout.h"
#include "Forms/ComponentSet/unCaCompSetPageView.h"
#include "Platform/Core/TObject.h"

#include <functional>
#include <string>

class TCaBluePrintList;
class TCaComponentSet;
class TCaComponentSetList;
class TCaProject;
class TCaTemplateComponent;

namespace kvld {

class IComponentSetDialogs;
class TImageBoard;

class TComponentSetPanel : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TComponentSetPanel, TObject)

public:
    using TRow = unCaCompSetPageView::TCaBasePageViewItem;

    TComponentSetPanel();
    ~TComponentSetPanel() override;

    // ---- Partners, set once by the main window (borrowed) ----
    void SetDrawingBoard(TImageBoard* Board) { FBoard = Board; }
    TImageBoard* GetDrawingBoard() const { return FBoard; }
    void SetParameterPanel(ICaProjectObserver* Panel) { FParameterPanel = Panel; }
    void SetDialogs(IComponentSetDialogs* Dialogs) { FDialogs = Dialogs; }
    // Set by the widget: whether the panel and its dock show; the rows shown
    // again; message 1224 posted to the panel. Set by the main window: the
    // contextual ribbon tab follows the current definition.
    std::function<bool()> IsShown;
    std::function<void()> ShowRows;
    std::function<void()> PostStartDrawing;
    std::function<void()> OnUpdateRibbonTab;
    // Set by the main window: told at every refresh, after the panel's own
    // changes and the project's.
    std::function<void()> OnPanelChanged;

    // ---- The main window's calls ----
    // False without a project; else the lists are taken, components are
    // hidden and the rows rebuilt.
    bool BindProject(TCaProject* Project);
    void ClearPanel();
    // ICaProjectObserver: the refresh.
    void ProjectChanged(TCaProject*) override { Refresh(); }
    bool IsStale() const override { return FStale; }
    void Refresh();

    // ---- Rows ----
    unCaCompSetPageView::TCaCompSetPageView& PageView() { return FView; }
    int GetRowCount() const { return FView.RowCount(); }
    TRow* GetRow(int Index) const { return FView.GetRow(Index); }
    // The line selected (-1 none) and the first line shown.
    int GetItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Index) { FItemIndex = Index; }
    int GetTopIndex() const { return FTopIndex; }
    void SetTopIndex(int Index) { FTopIndex = Index; }
    // The number of whole lines the list shows; the widget keeps it.
    int VisibleLines = 20;
    TRow* SelectedRow() const { return GetRow(FItemIndex); }
    // Whether the row's model object is still in the project.
    bool RowObjectAlive(const TRow& Row) const;
    TRowMetrics Metrics;
    // With Rebuild false only the rows are shown again; Select is the model
    // object whose row is to be selected (nullptr: the current one's).
    void Rebuild(bool RebuildRows, TObject* Select);
    // Rows of the current floor's name, and every door and window row.
    void FilterRow(TObject* Row, bool& Accept) const;
    std::string CurrentFloorName() const;
    // The board's floor box text.
    std::string FloorBoxText() const;

    // ---- Input ----
    // A single click at (X, Y) of the list (Y from the first line shown) in a
    // list Width wide.
    void HandleClickAt(int X, int Y, int Width);
    // A double click: on a definition line true when the inline editor is
    // to show over it with the definition's name; on a component line the
    // current component's property dialog opens.
    bool HandleDoubleClickAt(int Y);
    // The typed name (trimmed) for the current definition; refused with the
    // message shown.
    bool ValidateRename(const std::string& Name) const;
    // The editor lost its focus: the current definition takes the name when it
    // passes, then drawing starts again through message 1224.
    void EndRename(const std::string& Typed);

    // ---- Operations ----
    void SelectComponentSet(TCaComponentSet* Definition);
    bool StartDrawingSet(TCaComponentSet* Definition);
    // Message 1126 or 1224: the current definition is drawn.
    void StartDrawingCurrent();
    void NotifyChanged(bool RebuildRows, TObject* Select);
    // The selected definition made current again, the parameter panel told.
    void ReselectCurrentRow();
    // "新建便签构件": a note component chosen from the note library becomes a
    // new note definition, drawn next on the board.
    void NewNoteComponent();
    void DeleteSelected();
    void DuplicateSelected();
    void ToggleComponents();
    bool GetShowComponents() const { return FShowComponents; }
    void ExpandAll();
    void CollapseAll();
    void AddDefinition();
    void BulkDelete();
    // Refused without another sheet or without the current sheet's floor;
    // the copies are not recorded and the undo history is emptied.
    void CopyToOtherBluePrints();
    // Copies placed components to sheets of other floors, as one change
    // that leaves the undo history empty.
    void CopyBetweenFloors();
    // A right press: true when the selected line is a definition, whose menu
    // "编辑构件类" then pops up; the board finishes drawing first.
    bool PrepareClassMenu();
    // After OK the edit reaches the placed components of the current
    // template and the project is recalculated; the undo history is emptied.
    void EditClassProperties();
    // The parameters deleted in the class dialog (state stDel) leave the
    // template and, below it, every sub-template left as it was or edited;
    // a sub-template marked deleted leaves its template, one marked deleted
    // itself keeps its parameters.
    static void RemoveFlaggedParams(TCaTemplateComponent& Template);
    void AutoGenerateBasePillars();

    // ---- Enabling ----
    struct TActionStates {
        bool Add = false;
        bool NewNote = false;
        bool Delete = false;
        bool BulkDelete = false;
        bool ExpandCollapse = false;
        bool Duplicate = false;
        bool CopyToOtherBluePrints = false;
        bool CopyBetweenFloors = false;
    };
    TActionStates GetActionStates() const;
    bool HasDeletableSet() const;
    bool HasSetOnCurrentFloor() const;
    bool HasComponents() const;

    TCaProject* GetProject() const { return FProject; }

private:
    TCaComponentSet* SelectedDefinition() const;
    TCaProject* FProject = nullptr;
    TCaComponentSetList* FSets = nullptr;
    TCaBluePrintList* FSheets = nullptr;
    TImageBoard* FBoard = nullptr;
    ICaProjectObserver* FParameterPanel = nullptr;
    IComponentSetDialogs* FDialogs = nullptr;
    unCaCompSetPageView::TCaCompSetPageView FView;
    bool FShowComponents = true;
    bool FStale = false;
    bool FRequestRebuild = true;
    TObject* FRequestSelect = nullptr;
    int FItemIndex = -1;
    int FTopIndex = 0;
};

} // namespace kvld
