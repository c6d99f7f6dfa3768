/*
 * Turns a project's component list into the rows of a grouped tree and carries out the list's
 * commands on them. A tree view makes the rows, a data provider turns them into cell texts, and
 * BindView joins the two again after a change. RebuildList is the common path after project,
 * hierarchy, expansion and deletion changes: it rereads the presets, rebinds and works out the
 * current row anew. Row numbers hold just until the next binding, so the current component is kept
 * beside its row number. The user interface is reached through callbacks, several of which are
 * tested before use.
 */
#include "Forms/Estimating/kvldEstimating.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/kvldComponentInsertUndo.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Library/DataView/unHiberarchyShow.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <set>
#include <utility>

KVLD_DEFINE_CLASS(kvld::TEstimating, TObject, nullptr, {})

namespace kvld {

namespace {

constexpr std::string_view kFloor = "楼层";

// Each name serves both as the provider's field name and as the property it reads, so a name must
// match on both sides.
const char* const kFields[] = {"Index",    "Name",   "DigitizerType", "Notes", "DigitalResult", "Location",
                               "DisPlayTotalQty", "DisPlayQty", "FloorNum", "Units", "TotalQty", "Qty"};


// Folds the letters A to Z and leaves other bytes alone, so multi-byte characters come through
// whole: "墙A" becomes "墙a".
std::string Lower(std::string Text)
{
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](unsigned char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; });
    return Text;
}

// Strips spaces and tabs at both ends. For "  ab " the first kept position is 2 and the last is 3,
// so two characters are taken; a text of blanks alone gives an empty one.
std::string Trimmed(std::string_view Text)
{
    const auto first = Text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string() : std::string(Text.substr(first, Text.find_last_not_of(" \t") - first + 1));
}

// Compares all four grouping values whatever levels the project currently shows. Move relies on
// this to choose the neighbour to pass.
bool SameGroup(TCaBaseComponent& A, TCaBaseComponent& B)
{
    return A.GetCompSubClass() == B.GetCompSubClass() && A.GetCompCategory() == B.GetCompCategory() &&
           A.GetCompSpec() == B.GetCompSpec() && A.GetFloorName() == B.GetFloorName();
}

// The pointer leads into the project's own list, so writing through it changes the project's
// setting. Without a project it is null, and callers have to test for that.
TStrings* HiberarchyOf(TCaProject* Project)
{
    return Project ? &Project->GetCompTypeList().GetHiberarchyList() : nullptr;
}

} // namespace

// Area and line area share picture 3. Kinds without a picture give -1, for which the cell painter
// draws no icon.
int DrawnKindImage(int DigitizerType)
{
    switch (DigitizerType) {
    case DtPoint:
        return 0;
    case DtLines:
        return 1;
    case DtSegment:
        return 2;
    case DtArea:
    case DtLineArea:
        return 3;
    case DtNote:
        return 47;
    default:
        return -1;
    }
}

TEstimating::TEstimating(std::filesystem::path PresetsFile)
    : FPresetsFile(PresetsFile.empty() ? UserProgramFolder() / "系统数据" / "HiberarchyShow.xml"
                                       : std::move(PresetsFile)),
      FView(std::make_unique<TCaEstimatingTreeView>()), FFilter(MakeObject<TFilterCondList>()),
      FClipBoard(std::make_unique<TCaClipBoard>())
{
    FView->OnFilterComponent = [this](TCaBaseComponent& Component, bool& Include) {
        Include = FilterComponent(Component);
    };
    for (const char* name : kFields) {
        TThunderProvField* field = FProvider.AddField();
        field->SetFieldName(name);
        field->SetPropName(name);
    }
    // Adjusts the text after the provider has found it. The index counts from one, so data row 0
    // shows "1". Level rows leave the drawn kind and floor number blank; component rows without
    // quantity groups leave the floor number blank, and the two raw quantities when they read
    // exactly "0".
    FProvider.OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& Field, std::string& Value,
                                         int& HRValue) {
        const TCaBaseViewItem* row = Row(ARow);
        if (Field == "Index") {
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        } else if (row && !row->IsComponentRow() && (Field == "DigitizerType" || Field == "FloorNum")) {
            Value.clear();
        } else if (row && row->IsComponentRow() && !row->HasQuantityGroups()) {
            if (Field == "FloorNum" || ((Field == "TotalQty" || Field == "Qty") && Lower(Value) == "0"))
                Value.clear();
        }
    };
    // A level row's layer is the position of its code among the view's levels: with two levels, a
    // row carrying the second code gets layer 1. Component rows, and codes that are not found,
    // keep the layer that was passed in.
    FProvider.OnGetProviderRowDataObjLayer = [this](TThunderDataProvider*, int ARow, int& Layer) {
        const TCaBaseViewItem* row = Row(ARow);
        if (!row || row->IsComponentRow())
            return;
        const std::vector<std::string>& levels = FView->GetLevels();
        const auto found = std::find(levels.begin(), levels.end(), row->GetCode());
        if (found != levels.end())
            Layer = static_cast<int>(found - levels.begin());
    };
    FillHiberarchyItems();
}

// Unlinks provider and view from each other before the members are destroyed, so that neither is
// left pointing at the other while it goes.
TEstimating::~TEstimating()
{
    ReleaseSubCopies();
    FProvider.SetDataView(nullptr);
    FView->SetDataProvider(nullptr);
}

std::filesystem::path TEstimating::LayoutFile()
{
    return UserProgramFolder() / "系统数据" / "窗体控件数据" / "frmEstimating.xml";
}

void TEstimating::SetProject(TCaProject* Project)
{
    FProject = Project;
    Refresh();
}

// The project and the view's owner object are dropped before the rebinding, so the view is bound
// without a list. With FProject already null, FillHiberarchyItems also leaves no preset chosen.
void TEstimating::ClearList()
{
    FCurrentRow = -1;
    FBoundList = nullptr;
    FCurrentComponent = nullptr;
    FProject = nullptr;
    FView->SetOwnerObject(nullptr);
    BindView();
    FillHiberarchyItems();
    NotifyRows();
}

// When the callback reports the list hidden, the rebuild is put off and just noted in
// FRefreshPending. Without a callback the list counts as showing and is rebuilt at once.
void TEstimating::Refresh()
{
    if (IsShowing && !IsShowing()) {
        FRefreshPending = true;
        return;
    }
    FRefreshPending = false;
    RebuildList();
}

void TEstimating::BindView()
{
    FProvider.SetDataView(FView.get());
    FView->SetDataProvider(&FProvider);
    FProvider.DataBind();
}

// Rereads the preset file, so earlier positions in FItems may no longer hold. The custom entry is
// always the last one, and the search for the project's levels stops before it. FItemIndex stays
// -1 when those levels match no preset or there is no project.
void TEstimating::FillHiberarchyItems()
{
    THiberarchyShow presets;
    presets.LoadFromFile(FPresetsFile);
    FItems = presets.HiberarchyList();
    FItems.emplace_back(kCustomHiberarchy);
    FItemIndex = -1;
    if (TStrings* levels = HiberarchyOf(FProject)) {
        const auto found = std::find(FItems.begin(), FItems.end() - 1, levels->GetCommaText());
        if (found != FItems.end() - 1)
            FItemIndex = static_cast<int>(found - FItems.begin());
    }
}

void TEstimating::RebuildList()
{
    FillHiberarchyItems();
    TCaComponentList* list = FProject ? FProject->GetComponentList() : nullptr;
    if (!list) {
        NotifyRows();
        return;
    }
    FBoundList = list;
    {
        // Sub-components show under their component; no change to undo.
        const TUndoSuspendScope suspended;
        list->Expand(true);
    }
    FView->SetOwnerObject(list);
    BindView();
    // The old row number belongs to the previous binding. The current row is found again through
    // the project's current component, and stays -1 if that component has no row, for example
    // because it is filtered out.
    FCurrentRow = -1;
    FCurrentComponent = nullptr;
    if (TCaComponent* current = list->GetCurrentComponent())
        for (int r = 0; r < RowCount(); ++r)
            if (Row(r)->GetComponent() == current) {
                FCurrentRow = r;
                FCurrentComponent = current;
                break;
            }
    // The components of the definition just drawn on the current sheet come
    // up flagged, once.
    TCaComponentSetList* sets = FProject->GetComponentSetList();
    TCaComponentSet* page = sets ? sets->GetPageComponentSet() : nullptr;
    TCaBluePrintList* sheets = FProject->GetBluePrintList();
    TCaBluePrint* sheet = sheets ? sheets->GetCurrentBluePrint() : nullptr;
    if (page && sheet) {
        const std::string path = sheet->GetIDPath();
        for (int r = 0; r < RowCount(); ++r) {
            auto* component = dynamic_cast<TCaComponent*>(Row(r)->GetComponent());
            // Flags a component when it belongs to the page's set, has a drawn kind, and at least
            // one of its sheet paths starts with the current sheet's path.
            if (!component || component->GetComponentSetObj() != page || component->GetDigitizerType() == DtNone)
                continue;
            const std::vector<std::string> drawn = component->GetBluePrintIDPathList();
            if (std::any_of(drawn.begin(), drawn.end(), [&](const std::string& P) { return P.starts_with(path); }))
                Row(r)->SetSelected(true);
        }
    }
    // Clearing the page set is what limits the flagging to one rebuild: the next one finds no page
    // set and skips the loop.
    if (sets)
        sets->SetPageComponentSet(nullptr);
    NotifyRows();
}

void TEstimating::NotifyRows()
{
    if (OnRowsChanged)
        OnRowsChanged();
}

// Tells the view whether to take a component. The last test applies even with no filter active,
// and needs both values: a "墙" component of another subclass still passes.
bool TEstimating::FilterComponent(TCaBaseComponent& Component) const
{
    if (FFilterActive && !FFilter->Matches(&Component))
        return false;
    return !(Component.GetCompCategory() == "墙" && Component.GetCompSubClass() == "砖墙");
}

std::string TEstimating::RowText(int DataRow, const std::string& Field) const
{
    std::string text;
    const_cast<TThunderDataProvider&>(FProvider).GetText(DataRow, Field, text);
    return text;
}

// Overwrites the project's levels in place without rebuilding the rows; the callers run
// RebuildList afterwards.
void TEstimating::SetLevels(const std::vector<std::string>& Levels)
{
    TStrings* levels = HiberarchyOf(FProject);
    if (!levels)
        return;
    levels->Clear();
    for (const std::string& level : Levels)
        levels->Add(level);
}

std::vector<std::string> TEstimating::CurrentLevels() const
{
    std::vector<std::string> levels;
    if (TStrings* current = HiberarchyOf(FProject))
        for (int i = 0; i < current->Count(); ++i)
            levels.push_back(current->Get(i));
    return levels;
}

// Splits the comma text in a temporary list first, so "a,b" becomes two levels, and then hands
// them to SetLevels.
void TEstimating::SetLevelsText(const std::string& Text)
{
    TStringList levels;
    levels.SetCommaText(Text);
    std::vector<std::string> chosen;
    for (int i = 0; i < levels.Count(); ++i)
        chosen.push_back(levels.Get(i));
    SetLevels(chosen);
}

// The last item opens the level choice, the others are presets: with four items, indexes 0 to 2
// apply a preset and 3 asks the user. Other indexes are ignored.
void TEstimating::ChooseHiberarchy(int Index)
{
    if (!FProject || Index < 0 || Index >= static_cast<int>(FItems.size()))
        return;
    if (Index + 1 < static_cast<int>(FItems.size()))
        SetLevelsText(FItems[static_cast<std::size_t>(Index)]);
    else if (ChooseLevels) {
        if (const std::optional<std::vector<std::string>> chosen = ChooseLevels(CurrentLevels())) {
            SetLevels(*chosen);
            const std::string text = HiberarchyOf(FProject)->GetCommaText();
            // A combination not yet among the presets is added to the file. The file is loaded
            // again for this because FItems also holds the custom entry, which must not be saved
            // as a preset.
            if (std::find(FItems.begin(), FItems.end() - 1, text) == FItems.end() - 1) {
                THiberarchyShow presets;
                presets.LoadFromFile(FPresetsFile);
                presets.HiberarchyList().push_back(text);
                presets.SaveToFile(FPresetsFile);
            }
        }
    }
    // A cancelled choice selects the project's setting again.
    RebuildList();
    // The rebuild may have moved every row, so the first component row becomes the current one.
    // The second notification is needed because RebuildList sent its own before this selection was
    // made.
    for (int r = 0; r < RowCount(); ++r)
        if (Row(r)->IsComponentRow()) {
            SelectRow(r);
            break;
        }
    NotifyRows();
}

void TEstimating::ApplyPreset(int Index)
{
    if (!FProject)
        return;
    THiberarchyShow presets;
    presets.LoadFromFile(FPresetsFile);
    SetLevelsText(presets.GetItem(Index));
    RebuildList();
}

// Unlike the last item of ChooseHiberarchy, this leaves the preset file alone: the chosen levels
// go to the project and nowhere else.
void TEstimating::ChooseCustomLevels()
{
    if (!FProject || !ChooseLevels)
        return;
    if (const std::optional<std::vector<std::string>> chosen = ChooseLevels(CurrentLevels()))
        SetLevels(*chosen);
    RebuildList();
}

// Clears the flags of all rows and makes the given row current without flagging it. It does not
// call NotifyRows, so callers whose grid has to follow do that themselves.
void TEstimating::SelectRow(int DataRow)
{
    for (int r = 0; r < RowCount(); ++r)
        Row(r)->SetSelected(false);
    FCurrentComponent = nullptr;
    FCurrentRow = DataRow;
    TCaBaseViewItem* row = Row(DataRow);
    if (!row || !FProject)
        return;
    TCaComponentList* list = FProject->GetComponentList();
    TCaComponentSetList* sets = FProject->GetComponentSetList();
    if (row->IsComponentRow()) {
        FCurrentComponent = row->GetComponent();
        // The mask drops the bits above the low seven, so a value of 0x81 is tested as 1. A
        // project component of a drawable kind becomes current in the list, its set becomes the
        // current set, its shapes are selected and the observers are told. Everything else falls
        // through to the end, where both current entries are cleared.
        const TDigitizerType type = static_cast<TDigitizerType>(FCurrentComponent->GetDigitizerType() & 0x7F);
        auto* component = dynamic_cast<TCaComponent*>(FCurrentComponent);
        if (component && ((type >= DtPoint && type <= DtLineArea) || type == DtNote)) {
            if (list)
                list->SetCurrentComponent(component);
            if (sets)
                sets->SetCurrentComponentSet(dynamic_cast<TCaComponentSet*>(component->GetComponentSetObj()));
            if (SelectShapes)
                SelectShapes(*component);
            FProject->NotifyObservers(this);
            return;
        }
    }
    if (list)
        list->SetCurrentComponent(nullptr);
    if (sets)
        sets->SetCurrentComponentSet(nullptr);
}

void TEstimating::ExpandAll()
{
    FView->ExpandAll();
    RebuildList();
}

void TEstimating::CollapseAll()
{
    FView->CollapseAll();
    RebuildList();
}

// A null argument switches filtering off but leaves the stored conditions as they were. Given
// conditions are assigned into the list's own filter object, and the rebinding lets the view ask
// FilterComponent again.
void TEstimating::ApplyFilter(const TFilterCondList* Conditions)
{
    FFilterActive = Conditions != nullptr;
    if (Conditions)
        FFilter->Assign(const_cast<TFilterCondList*>(Conditions));
    BindView();
    NotifyRows();
}

// Gathers the components first and removes them afterwards, so a refused selection changes
// nothing. Flagged rows must all be component rows. A level row can be deleted when it is current
// and no component is flagged, and then stands for the components it collects.
void TEstimating::DeleteItems()
{
    TCaBaseViewItem* current = Row(FCurrentRow);
    if (!current || !FProject)
        return;
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "是否要删除构件？", "确认"))
        return;
    std::vector<TCaBaseComponent*> doomed;
    for (int r = 0; r < RowCount(); ++r) {
        TCaBaseViewItem* row = Row(r);
        if (!row->GetSelected())
            continue;
        if (!row->IsComponentRow()) {
            ShowInformation("多选时请选择构件类型的对象！");
            return;
        }
        AddTopMost(doomed, *row);
    }
    if (!current->IsComponentRow()) {
        if (!doomed.empty()) {
            ShowInformation("多选时请选择构件类型的对象！");
            return;
        }
        current->CollectComponents(doomed);
    } else
        AddTopMost(doomed, *current);
    TCaComponentList* list = FProject->GetComponentList();
    std::set<TCaBaseComponent*> done;
    {
        // One step: the history holds the deleted components until it lets
        // the step go, so "撤消" puts them back.
        const TTransactionScope step("删除构件");
        for (TCaBaseComponent* component : doomed) {
            // A component that comes up twice is skipped by its address alone, before anything is
            // called on it, since the first pass has already removed it.
            if (!done.insert(component).second)
                continue;
            // Removal with undo is tried first. If it does not apply, a component with an owner is
            // taken out of that owner, and another one out of the project's list if it is there.
            if (auto* project = dynamic_cast<TCaComponent*>(component); project && RemoveForUndo(*project))
                continue;
            if (TCaBaseComponent* owner = component->GetOwnerComponent())
                owner->RemoveChild(component);
            else if (list && list->IndexOf(component) >= 0)
                list->Remove(component);
        }
    }
    RebuildList();
    FProject->NotifyObservers(this);
}

// Looks for the nearest component of the same group in the given direction and moves to its place.
// With A and C in one group and B in another, moving A down in the list A, B, C passes over B at 1
// and calls Move(0, 2). Nothing happens without such a neighbour, or when the component's owner is
// not a component list.
void TEstimating::Move(int Direction)
{
    auto* list = FCurrentComponent ? dynamic_cast<TCaComponentList*>(FCurrentComponent->GetOwner()) : nullptr;
    if (!list)
        return;
    const int i = list->IndexOf(FCurrentComponent);
    for (int j = i + Direction; j >= 0 && j < list->GetCount(); j += Direction) {
        auto* other = dynamic_cast<TCaBaseComponent*>(list->GetItem(j));
        if (!other || !SameGroup(*other, *FCurrentComponent))
            continue;
        {
            // One step: the list lives outside the undo pages, so the step
            // keeps its order.
            const TTransactionScope step(Direction < 0 ? "上移构件" : "下移构件");
            KeepOrderForUndo(*list);
            list->Move(i, j);
        }
        // An expanded neighbour takes up its own row and one for each child, so the current row
        // has to jump over all of them: a collapsed one shifts it by 1, one expanded with three
        // children by 4.
        const int skipped = other->GetExpanded() ? other->GetChildCount() : 0;
        TCaBaseComponent* moved = FCurrentComponent;
        BindView();
        FCurrentRow += Direction * (skipped + 1);
        FCurrentComponent = moved;
        NotifyRows();
        return;
    }
}

void TEstimating::MoveUp() { Move(-1); }
void TEstimating::MoveDown() { Move(1); }

void TEstimating::LocateCurrent()
{
    if (FCurrentComponent && LocateShape)
        LocateShape(*FCurrentComponent);
}

// A text of blanks is trimmed to nothing, and FindNext then returns without a message. LastFound
// is set to -1 so that a search through the collapsed components begins at list item 0.
void TEstimating::StartSearch(const std::string& Text, bool Upward, bool FromEnd, bool IncludeCollapsed)
{
    FSearch.Text = Trimmed(Text);
    FSearch.Upward = Upward;
    FSearch.FromEnd = FromEnd;
    FSearch.IncludeCollapsed = IncludeCollapsed;
    FSearch.LastFound = -1;
    FindNext();
}

void TEstimating::CancelSearch()
{
    FSearch.Text.clear();
    FSearch.Upward = false;
    FSearch.FromEnd = false;
}

// Searches names for the text without regard to the case of Latin letters, in one of two ways.
// With collapsed components included it walks the list itself and resumes after LastFound;
// otherwise it walks the visible rows and resumes beside the current row. Neither way wraps round.
void TEstimating::FindNext()
{
    if (!FProject || FSearch.Text.empty())
        return;
    const std::string needle = Lower(FSearch.Text);
    const auto matches = [&](TCaBaseComponent& Component) {
        return Lower(Component.GetName()).find(needle) != std::string::npos;
    };
    const std::string missing = "构件名称“" + FSearch.Text + "”没有找到！";
    if (FSearch.IncludeCollapsed) {
        TCaComponentList* list = FBoundList;
        for (int i = FSearch.LastFound + 1; list && i < list->GetCount(); ++i) {
            auto* component = dynamic_cast<TCaBaseComponent*>(list->GetItem(i));
            if (!component)
                continue;
            // A hit in a direct child counts for its parent: the parent's path is opened and the
            // parent's row selected, and the next search goes on with the following list item.
            bool found = matches(*component);
            for (int c = 0; !found && c < component->GetChildCount(); ++c)
                found = component->GetChild(c) && matches(*component->GetChild(c));
            if (found) {
                ExpandPathTo(*component);
                SelectComponentRow(*component);
                FSearch.LastFound = i;
                return;
            }
        }
        ShowInformation(missing);
        return;
    }
    const int count = RowCount();
    int start = 0;
    if (FSearch.Upward) {
        // From the first row upward nothing is left: the search does not wrap.
        start = FSearch.FromEnd ? count - 1 : FCurrentRow >= 0 ? FCurrentRow - 1 : count - 1;
    } else
        start = FSearch.FromEnd ? 0 : FCurrentRow >= 0 ? FCurrentRow + 1 : 0;
    // The start from the end is used up by the first step. Later steps begin next to the current
    // row, which SelectRow has set to the last hit: after a hit in row 4 the search goes on at 5,
    // or at 3 when going upward.
    FSearch.FromEnd = false;
    for (int r = start; r >= 0 && r < count; r += FSearch.Upward ? -1 : 1) {
        TCaBaseViewItem* row = Row(r);
        if (row->IsComponentRow() && matches(*row->GetComponent())) {
            if (auto* component = dynamic_cast<TCaComponent*>(row->GetComponent()))
                FProject->GetComponentList()->SetCurrentComponent(component);
            SelectRow(r);
            NotifyRows();
            return;
        }
    }
    ShowInformation(missing);
}

// Opens the levels above a component from the outside in, because inner level rows appear only
// once the outer ones are expanded and bound again. Rows are matched by name, and neighbouring
// passes share a name.
void TEstimating::ExpandPathTo(TCaBaseComponent& Component)
{
    const std::string floor = Component.GetFloorName();
    const std::string spec = Component.GetCompSpec();
    const std::string category = Component.GetCompCategory();
    const std::string subClass = Component.GetCompSubClass();
    const auto pass = [&](const std::function<bool(const TCaBaseViewItem&)>& Wanted, bool WithComponent) {
        const int count = RowCount();
        // The rebinding inside the loop can change the rows, so the row count is checked again and
        // the row fetched anew on each turn.
        for (int r = 0; r < count && r < RowCount(); ++r) {
            TCaBaseViewItem* row = Row(r);
            if (row->IsComponentRow() || !Wanted(*row))
                continue;
            row->Expand(false);
            if (WithComponent && Component.GetChildCount() > 0)
                Component.Expand(false);
            BindView();
        }
    };
    pass([&](const TCaBaseViewItem& Row) {
        const std::string name = Row.GetName();
        // A component without a floor is grouped under the name kEstimatingOther, so that name is
        // looked for in place of the empty one.
        return (Row.GetCode() == kFloor && name == (floor.empty() ? std::string(kEstimatingOther) : floor)) ||
               name == spec;
    }, false);
    pass([&](const TCaBaseViewItem& Row) { return Row.GetName() == spec || Row.GetName() == category; }, false);
    pass([&](const TCaBaseViewItem& Row) { return Row.GetName() == category || Row.GetName() == subClass; },
         true);
    pass([&](const TCaBaseViewItem& Row) { return Row.GetName() == subClass; }, true);
}

// Finds the row by name, floor, type values and ID together and takes the first match. If the
// component has no row, the selection stays as it was and no message appears.
void TEstimating::SelectComponentRow(const TCaBaseComponent& Component)
{
    auto& target = const_cast<TCaBaseComponent&>(Component);
    for (int r = 0; r < RowCount(); ++r) {
        TCaBaseComponent* item = Row(r)->GetComponent();
        if (item && item->GetName() == target.GetName() && item->GetFloorName() == target.GetFloorName() &&
            item->GetCompSpec() == target.GetCompSpec() && item->GetCompCategory() == target.GetCompCategory() &&
            item->GetCompSubClass() == target.GetCompSubClass() && item->GetID() == target.GetID()) {
            SelectRow(r);
            NotifyRows();
            return;
        }
    }
}

} // namespace kvld
