/*
 * Shows component summaries as a subtotal tree with a list of the selected node's components, and
 * holds the choice and filter helpers that TCalcExpr shares. OpenProject loads the choices and
 * fills the quantity names; Rebuild then trims the columns, picks the tree, replaces the component
 * view and binds both. FFilterActive and FFilter act in three places: on the quantity names, on
 * tree nodes and on component rows. FCurrent is the tree linked to FTreeProvider, and SelectView
 * is what switches it. Rows are remembered by number, so the node is looked up again after each
 * rebuild.
 */
#include "Forms/Summaries/kvldCompSubtotal.h"

#include "Forms/Summaries/kvldGroupingChoices.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaSubTotalSubListView.h"
#include "BusiModel/Reports/unCaSubTotalTreeCustomView.h"
#include "BusiModel/Reports/unCaSubTotalTreeView.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Library/DataView/unCaSmartLayoutSubTotalShow.h"
#include "Library/DataView/unHiberarchySubTotalShow.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

KVLD_DEFINE_CLASS(kvld::TCompSubtotal, TObject, nullptr, {})

namespace kvld {

namespace {

constexpr const char* kExpression = "表达式";

bool Contains(const std::vector<std::string>& List, std::string_view Item)
{
    // Compares exactly, whereas ConditionNames ignores ASCII case when it drops duplicates.
    return std::find(List.begin(), List.end(), Item) != List.end();
}

// The related components of the summary pass the filter, or it has none.
bool SummaryPasses(TCaCompSummary& Summary, const TFilterCondList* Filter)
{
    if (!Filter || Summary.CountRelatedComps() == 0)
        return true;
    // One matching component is enough to keep the whole summary; null entries are skipped.
    for (int i = 0; i < Summary.CountRelatedComps(); ++i)
        if (TCaBaseComponent* component = Summary.GetRelatedComp(i); component && Filter->MatchesComponent(component))
            return true;
    return false;
}

} // namespace

// ---- TChoiceBox -------------------------------------------------------------

std::string TChoiceBox::Text() const
{
    // An index outside the list, such as -1 for an empty box, gives an empty text, so callers can
    // compare or remember it without checking first.
    return Selected >= 0 && Selected < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(Selected)]
                                                                      : std::string();
}

int TChoiceBox::IndexOf(std::string_view Item) const
{
    const auto found = std::find(Items.begin(), Items.end(), Item);
    return found == Items.end() ? -1 : static_cast<int>(found - Items.begin());
}

bool TChoiceBox::SelectAt(int Index)
{
    // A refused index leaves the earlier selection in place, so the Choose methods can return
    // without restoring anything.
    if (Index < 0 || Index >= static_cast<int>(Items.size()))
        return false;
    Selected = Index;
    return true;
}

bool TChoiceBox::Select(std::string_view Item)
{
    const int index = IndexOf(Item);
    // A missing item leaves the selection unchanged. The fill methods depend on this: they set a
    // default index first and then try the preferred names in turn.
    if (index >= 0)
        Selected = index;
    return index >= 0;
}

// ---- TCompSubtotal ----------------------------------------------------------

TCompSubtotal::TCompSubtotal(std::filesystem::path GroupingFile)
    : FGroupingFile(GroupingFile.empty() ? UserProgramFolder() / "系统数据" / THiberarchySubTotalShow::kFileName
                                         : std::move(GroupingFile)),
      FFilter(MakeObject<TFilterCondList>()),
      FTree(std::make_unique<TCaSubTotalTreeView>()),
      FSubList(std::make_unique<TCaSubTotalSubListView>())
{
    const auto rowFilter = [this](TObject* Row, bool& Accept) { RowFilter(Row, Accept); };
    FTree->OnFilterRow = rowFilter;
    FCustomTree = std::make_unique<TCaSubTotalTreeCustomView>();
    FCustomTree->OnFilterRow = rowFilter;
    for (const char* field : {"Index", "DisplayName", "TotalQty", "Units", "Qty", "CalcExpr", "Name"}) {
        TThunderProvField* provided = FTreeProvider.AddField();
        provided->SetFieldName(field);
        provided->SetPropName(field);
    }
    for (const char* field :
         {"Index", "Floor", "Location", "BluePrintNameStr", "DisPlayTotalQty", "DisPlayQty", "ConvLocate", "TotalQty",
          "Qty"}) {
        TThunderProvField* provided = FCompProvider.AddField();
        provided->SetFieldName(field);
        provided->SetPropName(std::string_view(field) == "Index" || std::string_view(field) == "ConvLocate" ? ""
                                                                                                            : field);
    }
    // The lower grid numbers its rows itself.
    FCompProvider.OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                         std::string& Value, int& HRValue) {
        // ARow counts from zero, so row 0 shows "1". The number comes from the position and not
        // from the row object, so it stays gapless when the filter hides rows.
        if (FieldName == "Index") {
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        }
    };
    FTreeProvider.OnGetProviderRowDataObjLayer = [this](TThunderDataProvider*, int ARow, int& Layer) {
        Layer = RowLayer(FCurrent->GetRowObject(ARow));
    };
    // This sets FCurrent for the first time; the destructor, Rebuild and the layer handler use it
    // without a null check.
    SelectView();
    FCompProvider.SetDataView(FSubList.get());
    FSubList->SetDataProvider(&FCompProvider);
    LoadGroupingChoices();
    LoadLayoutChoices();
}

TCompSubtotal::~TCompSubtotal()
{
    // Views and providers refer to each other, so both directions are cut while all four objects
    // still exist.
    FCurrent->SetDataProvider(nullptr);
    FTreeProvider.SetDataView(nullptr);
    FSubList->SetDataProvider(nullptr);
    FCompProvider.SetDataView(nullptr);
}

TCaSubTotalBaseView& TCompSubtotal::CurrentView() const { return *FCurrent; }

std::string TCompSubtotal::QtyName() const { return IsDynamic() ? std::string() : FQuantityNames.Text(); }

std::filesystem::path TCompSubtotal::DisplayColumnFile() const
{
    // A project that has no folder yet keeps no file.
    return FProject && !FProject->GetProjectDir().empty()
               ? FProject->GetProjectDir() / "窗体控件数据" / TCaSmartLayoutSubTotalShow::kFileName
               : std::filesystem::path();
}

void TCompSubtotal::LoadGroupingChoices()
{
    FGroupings.Items = LoadGroupings(FGroupingFile);
    FGroupings.Items.emplace_back(kCustomGrouping);
    FGroupings.Selected = 0;
}

TCaCompSummaryList* TCompSubtotal::Summaries() const
{
    // A list given through SetSummaryList takes precedence over the project's own summaries.
    return FSummaryList ? FSummaryList : FProject ? FProject->GetCompSummaryList() : nullptr;
}

void TCompSubtotal::SetSummaryList(TCaCompSummaryList* Summaries, TCaProject* Project)
{
    // The list is stored before the project opens, because OpenProject already reads Summaries()
    // for the quantity names and the rows.
    FSummaryList = Summaries;
    OpenProject(Project);
}

void TCompSubtotal::LoadLayoutChoices()
{
    FLayouts.Items = {kSingleLayout};
    // An embedded view offers the single layout alone and reads no file; SaveDisplayColumns skips
    // it in the same way.
    if (FEmbedded) {
        FLayouts.Selected = 0;
    } else if (FProject) {
        TCaSmartLayoutSubTotalShow file;
        if (const std::filesystem::path path = DisplayColumnFile(); !path.empty())
            file.LoadFromFile(path);
        FDynamicColumns = file.DisplayColList();
        // The dynamic layout is offered only if the file holds a first column. A stored dynamic
        // layout without one leaves index 0, because Select does not find the item.
        if (!file.GetColumn(0).empty())
            FLayouts.Items.emplace_back(kDynamicLayout);
        FLayouts.Items.emplace_back(kCustomLayout);
        FLayouts.Selected = 0;
        if (file.GetLayout(0) == kDynamicLayout)
            FLayouts.Select(kDynamicLayout);
    } else {
        FLayouts.Items.emplace_back(kCustomLayout);
        FLayouts.Selected = 0;
    }
    FCurrentLayout = FLayouts.Text();
}

void TCompSubtotal::FillQuantityNames()
{
    if (!FProject)
        return;
    // The name is taken before the list is replaced, so a choice survives new summaries or a new
    // filter even if its index moves. If it is gone, "清单实体" is tried, then the first name stays;
    // an empty list gives -1.
    std::string remembered = FQuantityNames.Text();
    if (remembered.empty())
        remembered = "清单实体";
    FQuantityNames.Items = ConditionNames(Summaries(), FFilterActive ? FFilter.get() : nullptr);
    FQuantityNames.Selected = FQuantityNames.Items.empty() ? -1 : 0;
    if (!FQuantityNames.Select(remembered))
        FQuantityNames.Select("清单实体");
    SelectView();
}

std::vector<std::string> TCompSubtotal::ConditionNames(TCaCompSummaryList* Summaries, const TFilterCondList* Filter)
{
    std::vector<std::string> names;
    for (int i = 0; Summaries && i < Summaries->GetCount(); ++i) {
        auto* summary = dynamic_cast<TCaCompSummary*>(Summaries->GetItem(i));
        // The filter works on whole summaries: one that fails contributes none of its conditions,
        // so a name found only there is not offered.
        if (!summary || !SummaryPasses(*summary, Filter))
            continue;
        TCaCompSumCondList& conds = summary->GetCompSumCondList();
        for (int j = 0; j < conds.GetCount(); ++j)
            if (const TCaCompSumCond* cond = conds.GetCond(j);
                cond && std::none_of(names.begin(), names.end(), [&](const std::string& Name) {
                    return SameText(Name, cond->GetName());
                }))
                names.push_back(cond->GetName());
    }
    return names;
}

void TCompSubtotal::SetLevelsFrom(const std::string& Grouping) { FLevels = SplitLevels(Grouping); }

void TCompSubtotal::SelectView()
{
    TCaSubTotalBaseView* wanted = IsDynamic() ? static_cast<TCaSubTotalBaseView*>(FCustomTree.get()) : FTree.get();
    // The standard tree gets the quantity name before the early return below, since the name can
    // change while the tree stays the same.
    if (!FQuantityNames.Items.empty())
        FTree->QtyName = FQuantityNames.Text();
    if (wanted == FCurrent)
        return;
    // The old tree is unlinked while FCurrent still points to it. Levels and owner are not carried
    // over to the new one; Rebuild sets them.
    if (FCurrent)
        FCurrent->SetDataProvider(nullptr);
    FTreeProvider.SetDataView(nullptr);
    FCurrent = wanted;
    FTreeProvider.SetDataView(FCurrent);
    FCurrent->SetDataProvider(&FTreeProvider);
}

void TCompSubtotal::KeepKnownColumns()
{
    // Unlike TCalcExpr::KnownColumns, this removes unknown columns from the stored choice itself,
    // so a column lost to a filter does not return when the filter is cleared, and
    // SaveDisplayColumns writes the trimmed list.
    std::erase_if(FDynamicColumns, [this](const std::string& Column) {
        const std::size_t cut = Column.find(kExpression);
        // Only a suffix counts as the expression mark. "清单实体表达式" is cut to "清单实体" and kept if that
        // quantity exists; a column with other text after the mark is looked up whole.
        const bool expression = cut != std::string::npos && cut + std::string_view(kExpression).size() == Column.size();
        return !Contains(FQuantityNames.Items, expression ? Column.substr(0, cut) : Column);
    });
    for (const std::string& column : FDynamicColumns)
        for (TThunderDataProvider* provider : {&FTreeProvider, &FCompProvider})
            if (!provider->FindField(column)) {
                TThunderProvField* field = provider->AddField();
                field->SetFieldName(column);
                field->SetPropName(column);
            }
}

void TCompSubtotal::Rebuild()
{
    if (!FProject)
        return;
    // The columns are trimmed first so that both providers have their fields before any binding.
    KeepKnownColumns();
    SelectView();
    // Assigning FSubList destroys the old view, so it is unlinked from the provider beforehand.
    FSubList->SetDataProvider(nullptr);
    FCompProvider.SetDataView(nullptr);
    if (IsDynamic())
        FSubList = std::make_unique<TCaSubTotalSubListCustomView>();
    else
        FSubList = std::make_unique<TCaSubTotalSubListView>();
    // Each rebuild makes a new view, so the handler has to be attached again. Without an active
    // filter, or for a row of another type, Accept keeps the value it came with.
    FSubList->OnFilterRow = [this](TObject* Row, bool& Accept) {
        if (FFilterActive)
            if (auto* row = dynamic_cast<TCaSubTotalSubListViewItem*>(Row))
                Accept = FFilter->MatchesViewItem(row);
    };
    FCompProvider.SetDataView(FSubList.get());
    FSubList->SetDataProvider(&FCompProvider);
    // Levels go in before the summaries, and DataBind follows both, so the provider reads rows
    // grouped by the new levels. NodeAt has to wait for this, as it asks the tree for its current
    // rows.
    FCurrent->SetLevels(FLevels);
    FCurrent->SetOwnerObject(Summaries());
    FTreeProvider.DataBind();
    ShowComponents(NodeAt(FSelectedRow));
    if (OnRowsChanged)
        OnRowsChanged();
}

TSubTotalNode* TCompSubtotal::NodeAt(int DataRow) const
{
    return dynamic_cast<TSubTotalNode*>(FCurrent->GetRowObject(DataRow));
}

int TCompSubtotal::RowLayer(TObject* Row)
{
    // Counts the node and its chain of owner nodes from -1, then takes off one more level. A node
    // with two node owners gives 2 - 1 = 1, with one owner 1 - 1 = 0; a node without owners and a
    // row that is no node are both held at 0.
    int layer = -1;
    for (auto* node = dynamic_cast<TSubTotalNode*>(Row); node; node = dynamic_cast<TSubTotalNode*>(node->GetOwner()))
        ++layer;
    return std::max(layer - 1, 0);
}

void TCompSubtotal::ShowComponents(TSubTotalNode* Node)
{
    // Without a project no node is kept, so the list below is bound to nothing.
    FSelectedNode = FProject ? Node : nullptr;
    // The list takes over the quantity name its node was built with, before the owner is set; for
    // other node types QtyName stays as it is.
    if (auto* single = dynamic_cast<TCaSubTotalViewItem*>(FSelectedNode))
        FSubList->QtyName = single->QtyName;
    FSubList->SetOwnerObject(FSelectedNode);
    FCompProvider.DataBind();
}

TCaBaseComponent* TCompSubtotal::RowComponent(int DataRow) const
{
    // A row object of another type, or none, yields nullptr, which LocateRow treats as nothing to
    // locate.
    auto* row = dynamic_cast<TCaSubTotalSubListBaseViewItem*>(FSubList->GetRowObject(DataRow));
    return row ? row->GetComponent() : nullptr;
}

void TCompSubtotal::LocateRow(int DataRow)
{
    TCaBaseComponent* component = RowComponent(DataRow);
    // No message appears when the row has no component or no Locate handler is set; it is meant
    // for a search that ran and failed.
    if (!component || !Locate)
        return;
    if (!Locate(component))
        ShowInformation("该构件找不到对应的图形！");
}

void TCompSubtotal::RowFilter(TObject* Row, bool& Accept) const
{
    if (FFilterActive)
        Accept = NodePassesFilter(Row, *FFilter, Accept);
}

bool TCompSubtotal::NodePassesFilter(TObject* Row, const TFilterCondList& Filter, bool Otherwise)
{
    auto* node = dynamic_cast<TSubTotalNode*>(Row);
    // A row that is no subtotal node is not judged; it keeps the caller's earlier decision.
    if (!node)
        return Otherwise;
    TCondType kind = ctnone;
    if (dynamic_cast<TCaSubTotalViewItem*>(node)) {
        // The level code decides which kind of condition the node's name is tested against: floors
        // as ctFloor, summaries as ctCompSet, other levels as ctnone.
        const std::string code = node->GetCode();
        kind = code == kLevelFloor ? ctFloor : code == kLevelSummary ? ctCompSet : ctnone;
    }
    // Both tests must hold, so a floor whose name matches is still hidden when none of its
    // components passes.
    return Filter.MatchesText(node->GetName(), kind) && node->HasFilteredComponent(Filter) > 0;
}

void TCompSubtotal::OpenProject(TCaProject* Project)
{
    FProject = Project;
    // A project opens unfiltered.
    FFilter->Clear();
    // The filter is switched off before FillQuantityNames runs, otherwise the names would be
    // limited by the previous project's conditions.
    FFilterActive = false;
    LoadLayoutChoices();
    FSelectedRow = 0;
    FillQuantityNames();
    FCurrentGrouping = FGroupings.Text();
    // The custom entry stands for no levels of its own, so the tree is not rebuilt until a
    // grouping is chosen.
    if (FCurrentGrouping == kCustomGrouping || FGroupings.Selected < 0)
        return;
    SetLevelsFrom(FCurrentGrouping);
    Rebuild();
}

void TCompSubtotal::CloseProject()
{
    // FProject goes first, so later calls find no project; FSummaryList is released only after
    // ClearRows has detached the tree from it.
    FProject = nullptr;
    FStale = false;
    ClearRows();
    FSummaryList = nullptr;
}

void TCompSubtotal::ClearRows()
{
    // The tree lets go of the summaries before the provider reads it again, and the component list
    // is emptied after that. FSelectedRow is kept, so a later Rebuild returns to the same row
    // number.
    FCurrent->SetOwnerObject(nullptr);
    FTreeProvider.DataBind();
    ShowComponents(nullptr);
    if (OnRowsChanged)
        OnRowsChanged();
}

void TCompSubtotal::SaveDisplayColumns()
{
    if (FEmbedded)
        return;
    if (const std::filesystem::path path = DisplayColumnFile(); !path.empty())
        TCaSmartLayoutSubTotalShow().SaveLayout(path, FLayouts.Text(), FDynamicColumns);
}

void TCompSubtotal::ProjectChanged(TCaProject* Project)
{
    // A hidden window does no work and only remembers the change; an unset IsShowing counts as
    // showing.
    if (IsShowing && !IsShowing()) {
        FStale = true;
        return;
    }
    if (!FProject)
        FProject = Project;
    FStale = false;
    FillQuantityNames();
    if (!FGroupings.Items.empty() && FGroupings.Text() != kCustomGrouping && FGroupings.Selected >= 0) {
        SetLevelsFrom(FGroupings.Text());
        Rebuild();
    }
}

std::vector<std::string> ChooseGroupingLevels(TChoiceBox& Groupings, std::string& Current, const TChooseLevels& Choose,
                                              const std::filesystem::path& File)
{
    // An ordinary entry needs no dialog; its text becomes the current grouping and is split into
    // levels.
    if (Groupings.Text() != TCompSubtotal::kCustomGrouping) {
        Current = Groupings.Text();
        return SplitLevels(Current);
    }
    const auto chosen =
        Choose ? Choose({std::string(kLevelSummary), std::string(kLevelFloor)}, {std::string(kLevelSummary)})
               : std::nullopt;
    // Without a result from the dialog, the box goes back to the grouping in Current, so it does
    // not stay on the custom entry while the tree shows another grouping.
    if (!chosen) {
        Groupings.Select(Current);
        return SplitLevels(Current);
    }
    Current = JoinLevels(*chosen);
    // The joined text is added before Select, which can only find items already in the list.
    // Current then holds that text, and it serves as the fallback if a later dialog is cancelled.
    AddGrouping(Groupings.Items, Current, File);
    Groupings.Select(Current);
    return *chosen;
}

void TCompSubtotal::ChooseGrouping(int Index)
{
    if (!FProject || !FGroupings.SelectAt(Index))
        return;
    FLevels = ChooseGroupingLevels(FGroupings, FCurrentGrouping, ChooseLevels, FGroupingFile);
    Rebuild();
}

void TCompSubtotal::ChooseQuantity(int Index)
{
    if (!FProject || !FQuantityNames.SelectAt(Index))
        return;
    FTree->QtyName = FQuantityNames.Text();
    // The levels are read again from the selected grouping, which is no longer the custom entry
    // once ChooseGroupingLevels has accepted levels.
    SetLevelsFrom(FGroupings.Text());
    Rebuild();
}

bool ChooseLayoutColumns(TChoiceBox& Layouts, std::string& Current, const TChooseColumns& Choose,
                         const std::vector<std::string>& Names, std::vector<std::string>& Columns,
                         std::string_view Fixed)
{
    static constexpr const char* kDynamic = "动态列展示";
    // Only the custom entry opens the dialog; the fixed and dynamic layouts take effect at once
    // with the columns as they are.
    if (Layouts.Text() != TCompSubtotal::kCustomLayout) {
        Current = Layouts.Text();
        return true;
    }
    const auto chosen = Choose ? Choose(Names, Columns) : std::nullopt;
    // Columns and Current are untouched here; only the box is set back, and false tells the caller
    // that no rebuild is needed.
    if (!chosen) {
        Layouts.Select(Current);
        return false;
    }
    Columns = *chosen;
    // Once columns are chosen the dynamic layout exists, so it joins the list and becomes the
    // selection. Picking index 1 in {fixed, custom} ends with {fixed, dynamic, custom} and index 1
    // on the dynamic entry, which leaves the custom entry free to be picked again.
    Layouts.Items = {std::string(Fixed), kDynamic, TCompSubtotal::kCustomLayout};
    Current = kDynamic;
    Layouts.Select(Current);
    return true;
}

void TCompSubtotal::ChooseLayout(int Index)
{
    if (!FProject || !FLayouts.SelectAt(Index))
        return;
    if (ChooseLayoutColumns(FLayouts, FCurrentLayout, ChooseColumns, FQuantityNames.Items, FDynamicColumns,
                            kSingleLayout))
        Rebuild();
    else if (OnRowsChanged)
        OnRowsChanged();
}

void TCompSubtotal::ApplyFilter(const TFilterCondList* Conditions)
{
    FFilter->Clear();
    // The flag separates an empty condition list, which still counts as a filter, from nullptr,
    // which means none. FillQuantityNames reads it, so it is set first.
    FFilterActive = Conditions != nullptr;
    if (Conditions)
        FFilter->Assign(const_cast<TFilterCondList*>(Conditions));
    FillQuantityNames();
    Rebuild();
}

void TCompSubtotal::ExpandAll() { ChangeExpansion(true); }

void TCompSubtotal::CollapseAll() { ChangeExpansion(false); }

void TCompSubtotal::ChangeExpansion(bool Expand)
{
    if (!FProject)
        return;
    Expand ? FCurrent->ExpandAll(true) : FCurrent->CollapseAll(true);
    // The provider is bound again because expanding or collapsing changes which nodes are rows.
    FTreeProvider.DataBind();
    if (OnRowsChanged)
        OnRowsChanged();
}

} // namespace kvld
