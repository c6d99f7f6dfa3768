/*
 * Keeps the state behind a sheet list: which rows are listed, which is selected, which floor
 * filters them, and what a click on a row changes. A floor choice or a click changes the project's
 * current sheet, has the host show it through ShowBluePrint, then rebuilds the rows and tells the
 * project's observers. RebuildList binds the view and fills the row texts in step with it, so both
 * share one row index. Flags hold refreshes back while the panel is hidden or handling a click,
 * and the host's loading flag keeps a second sheet from being shown during a load. The host is
 * optional and tested before each use.
 */
#include "Forms/Sheets/kvldSheetPanel.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/kvldSheetFloors.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Sheets/kvldSheetPanelHost.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace kvld {

KVLD_DEFINE_CLASS(TSheetPanel, TObject, nullptr, {})

namespace {

constexpr const char* kExpandedHint = "当前状态为展开，点击切换为折叠状态";
constexpr const char* kCollapsedHint = "当前状态为折叠，点击切换为展开状态";

// Whether a floor of the sheet's floor map is numbered Number (any case).
bool MapsFloor(TCaBluePrint& Sheet, std::string_view Number)
{
    const std::vector<TCaBaseFloor*> floors = Sheet.GetMapToFloor()->GetFloorList();
    return std::any_of(floors.begin(), floors.end(),
                       [&](const TCaBaseFloor* Floor) { return Floor && SameText(Floor->GetFloorNo(), Number); });
}

// The project forgets its current definition, sheet component and component.
void ClearCurrentComponents(TCaProject& Project)
{
    if (TCaComponentSetList* sets = Project.GetComponentSetList())
        sets->SetCurrentComponentSet(nullptr);
    if (TCaBluePrintComponentList* components = Project.GetBluePrintComponentList())
        components->SetCurrentComponent(nullptr);
    if (TCaComponentList* components = Project.GetComponentList())
        components->SetCurrentComponent(nullptr);
}

// Forms disabled for the scope, enabled again however it ends.
class TFormsDisabled {
public:
    // A null Host is allowed and makes the scope do nothing.
    explicit TFormsDisabled(ISheetPanelHost* Host) : FHost(Host)
    {
        if (FHost)
            FHost->EnableForms(false);
    }
    ~TFormsDisabled()
    {
        if (FHost)
            FHost->EnableForms(true);
    }
    // A copy would enable the forms a second time, possibly while the first scope still needs them
    // disabled.
    TFormsDisabled(const TFormsDisabled&) = delete;
    TFormsDisabled& operator=(const TFormsDisabled&) = delete;

private:
    ISheetPanelHost* FHost;
};

} // namespace

// The floor entries are filled while FFloorIndex is still -1 and no host is set, so nobody is told
// of a filter yet. FFilterText stays empty until a floor is chosen or ClearView runs, and
// FilterPageItem accepts every sheet row for an empty text.
TSheetPanel::TSheetPanel(TKind Kind) : FKind(Kind), FToggleHint(kCollapsedHint)
{
    FView.SetFilter([this](const TCaPageViewItem& Item, bool& Accept) { FilterPageItem(Item, Accept); });
    FillFloorCombo();
    FFloorIndex = 0;
}

TCaProject* TSheetPanel::Project() { return TImageBoard::CurrentProject(); }

// Only the project drawing list rebuilds here; the sheet panel just resets its toggle hint, and
// its rows stay as they are until a later rebuild.
void TSheetPanel::Prepare()
{
    FCollapsed = true;
    FToggleImage = 43;
    if (FKind == TKind::Pages)
        FToggleHint = kCollapsedHint;
    else
        RebuildList(true);
}

// Index 0 and FFilterText are set together so that the floor box and the filter name the same
// entry. The view also drops its owner object, which RebuildList sets again from the project's
// sheet list.
void TSheetPanel::ClearView()
{
    FRowTexts.clear();
    FSelectedRow = -1;
    FFloorEntries = {std::string(kAllFloorsText), std::string(kOtherFloorsText)};
    FFloorIndex = 0;
    FFilterText = kAllFloorsText;
    FView.Clear();
    FView.SetOwnerObject(nullptr);
}

// FInShow makes RebuildList choose a first sheet without displaying it. It is reset on an
// exception too, because a flag left set would stop later rebuilds from showing the sheet they
// pick.
void TSheetPanel::FormShow()
{
    FInShow = true;
    try {
        RebuildList(true);
    } catch (...) {
        FInShow = false;
        throw;
    }
    FInShow = false;
}

// ---- Floor filter ----

std::string TSheetPanel::GetFloorComboText() const
{
    // An index outside the entries gives an empty text rather than an error, which covers the -1
    // in force during construction.
    return FFloorIndex >= 0 && FFloorIndex < static_cast<int>(FFloorEntries.size())
               ? FFloorEntries[static_cast<std::size_t>(FFloorIndex)]
               : std::string();
}

void TSheetPanel::FillFloorCombo()
{
    // The floor 0 entry is there even without a project. A project floor with number 0 and type
    // 基础层 produces the same caption and is not listed twice, while floor 3 of type A adds "3层(A)".
    FFloorEntries = {std::string(kAllFloorsText), std::string(kOtherFloorsText), "0层(基础层)"};
    if (TCaProject* project = Project())
        for (const TCaBaseFloor* floor : FloorsByNumber(*project)) {
            std::string caption = floor->GetFloorNo() + "层(" + floor->GetFloorType() + ")";
            if (std::find(FFloorEntries.begin(), FFloorEntries.end(), caption) == FFloorEntries.end())
                FFloorEntries.push_back(std::move(caption));
        }
    TellFloorFilter();
}

void TSheetPanel::TellFloorFilter()
{
    if (!FHost)
        return;
    FHost->SetFloorFilter(GetFloorComboText());
    FHost->FillFloorBox();
}

// Rows that are not sheets are accepted or refused by the panel kind alone, without looking at the
// floor text. For sheet rows, a sheet whose floor map is empty belongs to kOtherFloorsText, and
// any other filter text is compared with the floor numbers in the map.
void TSheetPanel::FilterPageItem(const TCaPageViewItem& Item, bool& Accept) const
{
    const bool sheetRow = dynamic_cast<const TCaBluePrintPageViewItem*>(&Item) != nullptr;
    if (!sheetRow) {
        Accept = FKind == TKind::Pages;
        return;
    }
    if (FFilterText.empty() || FFilterText == kAllFloorsText) {
        Accept = true;
        return;
    }
    TCaBluePrint& sheet = *Item.GetBluePrint();
    if (FFilterText == kOtherFloorsText)
        Accept = sheet.GetMapToFloor()->GetFloorList().empty();
    else
        Accept = MapsFloor(sheet, FFilterText);
}

// Applies the floor test to the project's whole sheet list instead of the view's rows, so the
// result does not depend on when the view was last bound. Null entries are skipped, and without a
// project the result is empty.
std::vector<TCaBluePrint*> TSheetPanel::CollectSheetsOfFloor() const
{
    std::vector<TCaBluePrint*> sheets;
    TCaProject* project = Project();
    TCaBluePrintList* list = project ? project->GetBluePrintList() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        TCaBluePrint* sheet = list->EntryAt(i);
        if (!sheet)
            continue;
        bool taken = false;
        if (FFilterText == kAllFloorsText)
            taken = true;
        else if (FFilterText == kOtherFloorsText)
            // The sheets the filter lists under the other floors: no floor
            // map names a floor of the project.
            taken = sheet->GetMapToFloor()->GetFloorList().empty();
        else
            taken = MapsFloor(*sheet, FFilterText);
        if (taken)
            sheets.push_back(sheet);
    }
    return sheets;
}

// Sets the filter text first, because CollectSheetsOfFloor reads it, then makes the current sheet
// fit the filter, and rebuilds the rows last so that they select the sheet settled on. An index
// outside the entries, or no project, changes nothing.
void TSheetPanel::ApplyFloorFilter(int Index)
{
    TCaProject* project = Project();
    if (!project || Index < 0 || Index >= static_cast<int>(FFloorEntries.size()))
        return;
    FFloorIndex = Index;
    // The first two entries are not floors, so the project's floor index becomes -1. Later entries
    // are shifted by two: Index 4 gives floor index 2 and takes the filter text from floors[2], as
    // a bare number and not the caption.
    if (Index < 2) {
        project->SetCurFloorIndex(-1);
        FFilterText = FFloorEntries[static_cast<std::size_t>(Index)];
    } else {
        project->SetCurFloorIndex(Index - 2);
        const std::vector<TCaBaseFloor*> floors = FloorsByNumber(*project);
        const auto at = static_cast<std::size_t>(Index - 2);
        FFilterText = at < floors.size() ? floors[at]->GetFloorNo() : std::string();
    }
    const std::vector<TCaBluePrint*> collected = CollectSheetsOfFloor();
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    TCaBluePrint* current = sheets.GetCurrentBluePrint();
    // Needs a non-empty collected, since it takes the front element; both callers test that first.
    const auto showFirst = [&] {
        if (FHost)
            FHost->ShowBackground(true);
        sheets.SetCurrentBluePrintID(collected.front()->GetID());
        ShowBluePrint(collected.front());
    };
    // Three cases change the sheet. With no current sheet, the first match is shown, or the
    // background hidden if there is none. With a current sheet but no match, the current ID is
    // emptied. With a current sheet outside the matches, the first match replaces it. A current
    // sheet that matches stays and is not shown again.
    if (!current) {
        if (collected.empty()) {
            if (FHost)
                FHost->ShowBackground(false);
        } else {
            showFirst();
        }
        NotifyObservers();
    } else if (collected.empty()) {
        sheets.SetCurrentBluePrintID("");
        if (FHost)
            FHost->ShowBackground(false);
    } else if (std::find(collected.begin(), collected.end(), current) == collected.end()) {
        showFirst();
    }
    RebuildList(true);
    if (FHost)
        FHost->ShowFloorStatus();
    TellFloorFilter();
    NotifyObservers();
}

// ---- Rows ----

bool TSheetPanel::IsSheetRow(int Row) const { return dynamic_cast<TCaBluePrintPageViewItem*>(FView.GetRow(Row)); }

// Prefers the current sheet's own row. If the view has none, the first selected definition row of
// that sheet is taken; the loop stops once FSelectedRow is no longer negative.
void TSheetPanel::SelectCurrentRow()
{
    TCaProject* project = Project();
    TCaBluePrint* current = project ? project->GetBluePrintList()->GetCurrentBluePrint() : nullptr;
    FSelectedRow = FView.IndexOfSheet(current);
    for (int i = 0; FSelectedRow < 0 && current && i < FView.GetRowCount(); ++i)
        if (auto* item = dynamic_cast<TCaComponentSetPageViewItem*>(FView.GetRow(i));
            item && item->Selected && item->GetBluePrint() == current)
            FSelectedRow = i;
}

// The repaint counter rises for light and full calls alike. A light call leaves row texts and
// selection untouched, so it suits changes that alter neither, such as a definition's colour.
void TSheetPanel::RebuildList(bool Full)
{
    ++FRepaints;
    if (!Full)
        return;
    TCaProject* project = Project();
    if (!project) {
        FView.Clear();
        FRowTexts.clear();
        FSelectedRow = -1;
        return;
    }
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    // The owner must be set before Bind, and the texts are read after it, one per bound row, so
    // that GetRowText and GetRow agree on an index.
    FView.SetOwnerObject(&sheets);
    FView.Bind();
    FRowTexts.clear();
    for (int i = 0; i < FView.GetRowCount(); ++i) {
        TCaPageViewItem* row = FView.GetRow(i);
        if (auto* definition = dynamic_cast<TCaComponentSetPageViewItem*>(row))
            FRowTexts.push_back(FloatToStr(definition->GetDigitizerValue()));
        else
            FRowTexts.push_back(row->GetBluePrint()->GetName());
    }
    SelectCurrentRow();
    // Reached past this point only when rows exist but none belongs to the current sheet. The
    // first sheet of the project's list then becomes current; it is displayed only by the sheet
    // panel and not during FormShow.
    if (FSelectedRow >= 0 || FRowTexts.empty())
        return;
    TCaBluePrint* first = sheets.GetCount() > 0 ? sheets.EntryAt(0) : nullptr;
    if (first) {
        sheets.SetCurrentBluePrintID(first->GetID());
        first->SetSelected(true);
        if (FKind == TKind::Pages && !FInShow)
            ShowBluePrint(first);
    }
    FSelectedRow = 0;
}

// The right edges feed the click tests. For Width 200 the label icon answers to X 146 to 162, the
// shape icon to 164 to 180 and the visible icon to 184 to 200. The colour box shares the shape
// icon's edge, which causes no clash because one is tested on definition rows and the other on
// sheet rows.
void TSheetPanel::LayoutRow(int Width)
{
    FLabelIconRight = Width - 38;
    FShapeIconRight = Width - 20;
    FColorBoxRight = Width - 20;
    FVisibleIconRight = Width;
}

// Expects a project, as ClickRow has checked. Forms stay disabled until the function returns,
// including while the sheet is shown. The project list closes the parameter editor and finishes
// drawing while the previous sheet is still current.
void TSheetPanel::MakeCurrentAndShow(TCaBluePrint& Sheet)
{
    TCaProject& project = *Project();
    TFormsDisabled disabled(FHost);
    if (FKind == TKind::PrjPages && FHost) {
        FHost->HideParameterEditor();
        FHost->FinishDrawing();
    }
    ClearCurrentComponents(project);
    TCaBluePrintList& sheets = *project.GetBluePrintList();
    sheets.SetCurrentBluePrintID(Sheet.GetID());
    sheets.UnselectAll();
    Sheet.SetSelected(true);
    ShowBluePrint(&Sheet);
    if (FHost && Sheet.IsCadFile())
        FHost->ResetPillarRecognition();
}

// Switching sheets does not end the click: on the sheet panel, one press on a non-current row's
// icon both makes that sheet current and flips the icon's switch. The project list stops after the
// switch.
void TSheetPanel::ClickSheetRow(TCaBluePrint& Sheet, int X)
{
    TCaProject& project = *Project();
    if (Sheet.GetID() != project.GetBluePrintList()->GetCurrentBluePrintID()) {
        MakeCurrentAndShow(Sheet);
        if (FKind == TKind::Pages)
            RefreshAndNotify();
        else
            NotifyObservers();
    }
    if (FKind == TKind::PrjPages)
        return;
    // Expanding a row refreshes this panel only; the project is not marked changed and observers
    // are not told, unlike the shape and label switches below.
    if (X >= 1 && X <= 15) {
        Sheet.Expanded = !Sheet.Expanded;
        RefreshView();
        return;
    }
    if (InBand(X, FShapeIconRight))
        Sheet.ShowShape = !Sheet.ShowShape;
    else if (InBand(X, FLabelIconRight))
        Sheet.ShowLabel = !Sheet.ShowLabel;
    else
        return;
    if (TCaComponentSetList* sets = project.GetComponentSetList())
        sets->SetCurrentComponentSet(nullptr);
    project.SetDirty(true);
    RefreshAndNotify();
}

// Makes the definition, its sheet and its shape current before looking at X, so a press on the eye
// or colour area selects the row as well. Item belongs to the view's rows and is used to the end,
// which is why a full rebuild must not run in here.
void TSheetPanel::ClickDefinitionRow(TCaComponentSetPageViewItem& Item, int X)
{
    TCaProject& project = *Project();
    TCaComponentSet* definition = Item.GetComponentSet();
    TCaComponentSetList* sets = project.GetComponentSetList();
    if (sets && sets->GetCurrentComponentSet() != definition) {
        if (FHost)
            FHost->FinishDrawing();
        sets->SetCurrentComponentSet(definition);
    }
    if (sets)
        sets->SetPageComponentSet(definition);
    TCaBluePrint& sheet = *Item.GetBluePrint();
    TCaBluePrintList& sheets = *project.GetBluePrintList();
    // Old selections are cleared before the new sheet and shape are set; the other order would
    // wipe out what was just selected.
    sheet.UnselectAllShapes();
    sheets.UnselectAll();
    sheet.SetSelected(true);
    sheet.SetCurrentShape(Item.GetBaseShape());
    if (TCaBluePrintComponentList* components = project.GetBluePrintComponentList())
        components->SetCurrentComponent(Item.GetComponent());
    Item.Selected = true;
    if (sheets.GetCurrentBluePrint() != &sheet) {
        sheets.SetCurrentBluePrintID(sheet.GetID());
        ShowBluePrint(&sheet);
    }
    bool changed = false;
    if (InBand(X, FVisibleIconRight)) {
        Item.SetVisible(!Item.GetVisible());
        changed = true;
    } else if (X > FColorBoxRight - 16 && X <= FColorBoxRight) {
        // Without a chooser, or when it returns false, the colour is kept and the project is not
        // marked changed.
        unsigned color = Item.GetDigitizerColor();
        if (OnChooseColor && OnChooseColor(color)) {
            Item.SetDigitizerColor(color);
            changed = true;
        }
    } else {
        RefreshAndNotify();
        return;
    }
    // A repaint is enough here, since visibility and colour do not affect the row texts, which
    // hold quantities.
    if (changed) {
        project.SetDirty(true);
        RebuildList(false);
    }
}

// Presses are ignored without a project, during a sheet load, or on a row the view does not have.
// FBusy turns any RefreshView made during the click, directly or through observers, into one
// rebuild afterwards, so the row being handled is not remade under its handler.
void TSheetPanel::ClickRow(int Row, int X)
{
    if (!Project() || (FHost && FHost->IsSheetLoading()))
        return;
    TCaPageViewItem* item = FView.GetRow(Row);
    if (!item)
        return;
    FSelectedRow = Row;
    FBusy = true;
    FRebuildAfterClick = false;
    try {
        if (auto* definition = dynamic_cast<TCaComponentSetPageViewItem*>(item))
            ClickDefinitionRow(*definition, X);
        else
            ClickSheetRow(*item->GetBluePrint(), X);
    } catch (...) {
        // Left set, FBusy would make every later RefreshView on a shown panel return without
        // rebuilding.
        FBusy = false;
        throw;
    }
    FBusy = false;
    if (FRebuildAfterClick) {
        FRebuildAfterClick = false;
        FRefreshPending = false;
        RebuildList(true);
    }
}

// The loading flag is raised around the host call and refuses nested calls, which return false. It
// is lowered on an exception too, as ClickRow and ShowBluePrint would otherwise go on refusing.
// SheetShown is called only on success, once the flag is down.
bool TSheetPanel::ShowBluePrint(TCaBluePrint* Sheet)
{
    if (!FHost || FHost->IsSheetLoading())
        return false;
    FHost->SetSheetLoading(true);
    bool shown = false;
    try {
        shown = FHost->ShowBluePrint(Sheet);
    } catch (...) {
        FHost->SetSheetLoading(false);
        throw;
    }
    FHost->SetSheetLoading(false);
    if (shown)
        FHost->SheetShown(Sheet);
    return shown;
}

// Looks for the sheet's own row only, without the fallback to a definition row that
// SelectCurrentRow has. With no current sheet the selected row is left alone.
TCaBluePrint* TSheetPanel::SelectCurrentSheetRow()
{
    TCaProject* project = Project();
    TCaBluePrint* current = project ? project->GetBluePrintList()->GetCurrentBluePrint() : nullptr;
    if (current)
        FSelectedRow = FView.IndexOfSheet(current);
    return current;
}

void TSheetPanel::ReloadCurrentBluePrint()
{
    TCaBluePrint* current = SelectCurrentSheetRow();
    if (!current)
        return;
    TCaProject* project = Project();
    {
        // The inner scope enables the forms again before the sheet is shown; ShowCurrentSheet, in
        // contrast, keeps them disabled throughout and leaves components and selection as they
        // are.
        TFormsDisabled disabled(FHost);
        ClearCurrentComponents(*project);
    }
    project->GetBluePrintList()->UnselectAll();
    current->SetSelected(true);
    ShowBluePrint(current);
}

void TSheetPanel::ShowCurrentSheet()
{
    TCaBluePrint* current = SelectCurrentSheetRow();
    if (!current)
        return;
    TFormsDisabled disabled(FHost);
    Project()->GetBluePrintList()->SetCurrentBluePrintID(current->GetID());
    ShowBluePrint(current);
}

// ---- Refresh ----

void TSheetPanel::RefreshView()
{
    // Hidden is tested before busy, so a refresh of a hidden panel is only recorded as pending,
    // even during a click.
    if (!FShown) {
        FRefreshPending = true;
        return;
    }
    if (FBusy) {
        FRebuildAfterClick = true;
        return;
    }
    FRefreshPending = false;
    RebuildList(true);
    if (FKind == TKind::Pages && FHost)
        FHost->RefreshAxisNetPanel();
    const std::string combo = GetFloorComboText();
    TCaProject* project = Project();
    TCaBluePrint* current = project ? project->GetBluePrintList()->GetCurrentBluePrint() : nullptr;
    // With a fixed entry chosen the refresh ends here. With a floor chosen, the filter is applied
    // again below, which rebuilds the rows a second time and notifies observers; it uses
    // RebuildList, not RefreshView, so it does not call back into this function directly.
    if (combo.empty() || combo == kAllFloorsText || combo == kOtherFloorsText || !current)
        return;
    const TCaBaseFloor* floor = SheetFloor(*current);
    if (!floor)
        return;
    if (FFloorEntries.empty())
        FillFloorCombo();
    const auto entry = std::find(FFloorEntries.begin(), FFloorEntries.end(), floor->GetFloorNo());
    if (entry != FFloorEntries.end())
        FFloorIndex = static_cast<int>(entry - FFloorEntries.begin());
    ApplyFloorFilter(FFloorIndex);
}

void TSheetPanel::NotifyObservers()
{
    if (TCaProject* project = Project())
        project->NotifyObservers(this);
}

void TSheetPanel::RefreshAndNotify()
{
    RefreshView();
    NotifyObservers();
}

// ---- Expand and collapse ----

void TSheetPanel::SetAllExpanded(bool Expanded)
{
    TCaProject* project = Project();
    TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr;
    // Sheets without shapes stay collapsed even when everything is expanded.
    for (int i = 0; sheets && i < sheets->GetCount(); ++i)
        if (TCaBluePrint* sheet = sheets->EntryAt(i))
            sheet->Expanded = Expanded && sheet->HasShape();
    RebuildList(true);
}

void TSheetPanel::ExpandAll() { SetAllExpanded(true); }

void TSheetPanel::CollapseAll() { SetAllExpanded(false); }

// The old FCollapsed value is the new expand state, so it is read before being flipped. From
// collapsed, image 43 becomes 44 and the sheets expand. The project list keeps its hint text.
void TSheetPanel::ToggleExpand()
{
    const bool expand = FCollapsed;
    FCollapsed = !FCollapsed;
    FToggleImage = expand ? 44 : 43;
    if (FKind == TKind::Pages)
        FToggleHint = expand ? kExpandedHint : kCollapsedHint;
    SetAllExpanded(expand);
}

// The name has RowWidth less 92 pixels: in a row of 200, a text 107 wide needs no hint and one 108
// wide gets it. Definition rows get none.
bool TSheetPanel::UpdateNameHint(int Row, int TextWidth, int RowWidth)
{
    if (!IsSheetRow(Row) || TextWidth < RowWidth - 92) {
        FHintRow = -1;
        return false;
    }
    FHintRow = Row;
    return true;
}

// A missing host counts as not loading. Sheet actions and moving need a sheet row selected, so a
// selected definition row turns them off; moving and expanding do not depend on loading.
TSheetPanel::TActionState TSheetPanel::UpdateActions() const
{
    TCaProject* project = Project();
    const bool p = project != nullptr;
    const bool c = p && project->GetBluePrintList()->GetCurrentBluePrint();
    const bool l = !FHost || !FHost->IsSheetLoading();
    const bool s = IsSheetRow(FSelectedRow);
    TActionState state;
    state.PageAdd = p && l;
    state.FloorCombo = p && l;
    state.SheetActions = s && l;
    state.ApplyScaleVisible = s && l;
    state.NewDigitizer = p && c && l;
    state.DeleteSection = l;
    state.Move = s;
    state.Expand = p && GetRowCount() > 0;
    return state;
}

} // namespace kvld
