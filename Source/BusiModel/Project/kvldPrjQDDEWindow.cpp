#include "BusiModel/Project/kvldPrjQDDEWindow.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unPrjQDDEShowSummaryView.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Library/Rules/unOption.h"
#include "Library/Text/kvldBase64.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldVariant.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr std::string_view kAllSpecialties = "工程数据";

// The bill item before (Step -1) or after (Step 1) Index in the list; -1 when none.
int NeighbourListing(const TCaQDDEItemList& List, int Index, int Step)
{
    for (int i = Index + Step; i >= 0 && i < List.GetCount(); i += Step)
        if (dynamic_cast<TCaListing*>(List.GetItem(i)))
            return i;
    return -1;
}

} // namespace

int TCompSummaryRowsView::DataBind()
{
    ClearRows();
    for (TCaCompSummary* summary : FSummaries)
        if (Accepts(summary))
            FRows.push_back(summary);
    return 0;
}

TPrjQDDEWindow::TPrjQDDEWindow()
    : FTreeView(std::make_unique<TCaPlCompDataView>()), FSubtotalView(std::make_unique<TPrjQDDEShowSummaryView>()),
      FSummaryView(std::make_unique<TCompSummaryRowsView>(FCompSummaries))
{
    FTreeView->OnFilterItem = [this](TObject* Object, bool& Accept) { Accept = FilterItem(Object); };
}

TPrjQDDEWindow::~TPrjQDDEWindow() = default;

void TPrjQDDEWindow::SetProject(TCaProject* Project)
{
    FProject = Project;
    RebuildTree();
}

void TPrjQDDEWindow::ClearAll()
{
    ClearRows();
    FCurrentRow = 1;
}

void TPrjQDDEWindow::ClearRows()
{
    FTreeView->SetOwnerObject(nullptr);
    FTreeView->ClearRows();
    FCompSummaries.clear();
    FSelected = nullptr;
    ShowCompSummaries();
}

std::vector<std::string> TPrjQDDEWindow::Specialties() const
{
    std::vector<std::string> texts{std::string(kAllSpecialties)};
    TCaComponentList* components = FProject ? FProject->GetPrjComponentList() : nullptr;
    for (int i = 0; components && i < components->GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaComponent*>(components->GetItem(i))) {
            std::string spec = component->GetCompSpec();
            if (std::find(texts.begin() + 1, texts.end(), spec) == texts.end())
                texts.push_back(std::move(spec));
        }
    return texts;
}

void TPrjQDDEWindow::SetSpecialty(int Index, std::string_view Text)
{
    FSpecFilter = Index == 0 ? std::string() : std::string(Text);
    RebuildTree();
    if (RowCount() > 1 && FCurrentRow > RowCount())
        SelectRow(1);
}

bool TPrjQDDEWindow::FilterItem(TObject* Object) const
{
    if (auto* listing = dynamic_cast<TCaListing*>(Object)) {
        if (!FProject || FProject->GetCostPattern() != "清单" || listing->GetQty() == 0)
            return false;
        return FSpecFilter.empty() || listing->HasStatOfSpec(FSpecFilter);
    }
    if (auto* quota = dynamic_cast<TCaQuota*>(Object))
        return FSpecFilter.empty() || quota->HasStatOfSpec(FSpecFilter);
    return true;
}

void TPrjQDDEWindow::RebuildTree()
{
    FCompSummaries.clear();
    FTreeView->SetOwnerObject(FProject ? FProject->GetQDDEItemList() : nullptr);
    FTreeView->DataBind();
    SelectCurrent();
}

void TPrjQDDEWindow::SelectCurrent()
{
    FSelected = dynamic_cast<TCaStatItem*>(RowObject(FCurrentRow));
    if (FSelected)
        CollectCompSummaries(FSelected);
    else
        FCompSummaries.clear();
    ShowCompSummaries();
}

void TPrjQDDEWindow::ShowCompSummaries()
{
    FSubtotalView->SetItemCode(FSelectedCode);
    FSubtotalView->SetItemDispCode(FSelectedDispCode);
    FSubtotalView->SetProject(FProject);
    FSubtotalView->SetCompSummaries(&FCompSummaries);
    FSubtotalView->DataBind();
    FSummaryView->DataBind();
}

TCaCompSummary* TPrjQDDEWindow::LocateTarget(bool Subtotal, int DataRow)
{
    if (Subtotal) {
        auto* item = dynamic_cast<TPrjQDDEShowSummaryViewItem*>(FSubtotalView->GetRowObject(DataRow));
        return item ? item->GetCompSummary() : nullptr;
    }
    return dynamic_cast<TCaCompSummary*>(FSummaryView->GetRowObject(DataRow));
}

bool TPrjQDDEWindow::TotalQtyInError(int DataRow)
{
    auto* summary = dynamic_cast<TCaCompSummary*>(FSummaryView->GetRowObject(DataRow));
    return summary && summary->GetTotalQty().find("错误") != std::string::npos;
}

void TPrjQDDEWindow::SelectRow(int GridRow)
{
    FCurrentRow = GridRow;
    SelectCurrent();
}

TPrjQDDEActions TPrjQDDEWindow::UpdateActions()
{
    TPrjQDDEActions actions;
    if (!FProject || RowCount() == 0)
        return actions;
    actions.FExpandAll = actions.FCollapseAll = actions.FSortAndReGen = true;
    actions.FExportSJQD = actions.FExportQXQD = actions.FExportExcel = true;
    IList* list = nullptr;
    if (dynamic_cast<TCaListing*>(FSelected))
        list = FProject->GetQDDEItemList();
    else if (FSelected)
        list = dynamic_cast<IList*>(FSelected->GetOwner());
    if (!list || list->GetCount() < 2)
        return actions;
    const int index = list->IndexOf(FSelected);
    actions.FMoveUp = index > 0;
    actions.FMoveDown = index >= 0 && index < list->GetCount() - 1;
    return actions;
}

bool TPrjQDDEWindow::MoveListing(int Step)
{
    TCaQDDEItemList& list = *FProject->GetQDDEItemList();
    const int index = list.IndexOf(FSelected);
    const int neighbour = index < 0 ? -1 : NeighbourListing(list, index, Step);
    if (neighbour < 0 || (Step > 0 && FCurrentRow >= RowCount()))
        return false;
    auto* other = static_cast<TCaListing*>(list.GetItem(neighbour));
    const int rows = 1 + (other->GetExpanded() ? other->GetCount() : 0);
    list.Move(index, neighbour);
    FTreeView->DataBind();
    SelectRow(FCurrentRow + Step * rows);
    return true;
}

bool TPrjQDDEWindow::MoveQuota(int Step)
{
    auto* bill = dynamic_cast<TCaListing*>(FSelected->GetOwner());
    const int index = bill ? bill->IndexOf(FSelected) : -1;
    if (index < 0 || index + Step < 0 || index + Step >= bill->GetCount())
        return false;
    bill->Move(index, index + Step);
    FTreeView->DataBind();
    SelectRow(FCurrentRow + Step);
    return true;
}

bool TPrjQDDEWindow::MoveUp()
{
    if (!FProject || !FSelected)
        return false;
    return dynamic_cast<TCaListing*>(FSelected) ? MoveListing(-1) : MoveQuota(-1);
}

bool TPrjQDDEWindow::MoveDown()
{
    if (!FProject || !FSelected)
        return false;
    return dynamic_cast<TCaListing*>(FSelected) ? MoveListing(1) : MoveQuota(1);
}

bool TPrjQDDEWindow::DeleteSelected()
{
    bool deleted = false;
    if (FProject && FSelected
        && Notifier().ShowMessage(TMessageKind::Confirmation, "是否要删除清单/定额项？", "提示")) {
        TCaStatItem* item = FSelected;
        FSelected = nullptr;
        FCompSummaries.clear();
        ShowCompSummaries();
        if (auto* bill = dynamic_cast<TCaListing*>(item->GetOwner()))
            bill->Remove(item);
        else
            FProject->GetQDDEItemList()->Remove(item);
        deleted = true;
    }
    FTreeView->DataBind();
    if (deleted)
        SelectCurrent();
    return deleted;
}

void TPrjQDDEWindow::ExpandAll(bool Expanded)
{
    for (int row = 1; row <= RowCount(); ++row)
        if (auto* item = dynamic_cast<TCaBaseItem*>(RowObject(row)))
            Expanded ? item->Expand(true) : item->Collapse(true);
    FTreeView->DataBind();
    SelectRow(1);
}

void TPrjQDDEWindow::SortAndReGenListingSubCode()
{
    if (!FProject)
        return;
    FProject->GetQDDEItemList()->SortAndRegenerateSubCodes();
    RebuildTree();
    TCaUndoRedoManager::GetInstance().ClearHistory();
}

bool TPrjQDDEWindow::ProviderText(int DataRow, std::string_view Field, std::string& Text)
{
    if (Field == "Index") {
        Text = std::to_string(DataRow + 1);
        return true;
    }
    if (Field == "Qty" && !FSpecFilter.empty())
        if (auto* item = dynamic_cast<TCaStatItem*>(FTreeView->GetRowObject(DataRow))) {
            Text = FloatToStr(item->GetRoundedQtyOfSpec(FSpecFilter));
            return true;
        }
    return false;
}

int TPrjQDDEWindow::RowLayer(TObject* Object) { return dynamic_cast<TCaListing*>(Object) ? 0 : 1; }

bool TPrjQDDEWindow::ProviderEditText(int DataRow, std::string_view Field, std::string& Text)
{
    auto* item = Field == "Name" ? dynamic_cast<TCaStatItem*>(FTreeView->GetRowObject(DataRow)) : nullptr;
    if (!item)
        return false;
    kvld::TVariant name;
    item->ReadProp("Name", name);
    Text = name.AsString();
    return true;
}

bool TPrjQDDEWindow::CanEditCell(int GridRow, std::string_view Field)
{
    return Field == "DispCode" && dynamic_cast<TCaListing*>(RowObject(GridRow));
}

void TPrjQDDEWindow::AfterEdit()
{
    if (FProject)
        FProject->SetDirty(true);
}

std::vector<std::string> TPrjQDDEWindow::UnitChoices()
{
    std::vector<std::string> codes;
    if (const TOptionList* options = GetGlobalOptionList())
        if (const TOption* units = options->FindOption("单位列表"))
            units->GetCodes(codes);
    return codes;
}

void TPrjQDDEWindow::CollectCompSummaries(TCaStatItem* Item)
{
    FSelectedCode = Item->GetCode();
    FSelectedDispCode = Item->GetDispCode();
    FCompSummaries = CompSummariesOfItem(*Item, FSpecFilter);
}

std::vector<TCaCompSummary*> CompSummariesOfItem(TCaStatItem& Item, std::string_view Specialty)
{
    std::vector<TCaCompSummary*> summaries;
    for (int i = 0; i < Item.GetStatCount(); ++i) {
        TCaCompQtyStat* stat = Item.GetStatObject(i);
        TCaFartherCompSummary* far = stat ? stat->GetFarSummary() : nullptr;
        if (!far || (!Specialty.empty() && far->GetCompSpec() != Specialty))
            continue;
        for (int j = 0; j < far->CountCompSummaries(); ++j)
            if (TCaCompSummary* summary = far->GetCompSummary(j);
                summary && std::find(summaries.begin(), summaries.end(), summary) == summaries.end())
                summaries.push_back(summary);
    }
    return summaries;
}

fs::path TPrjQDDEWindow::LayoutFile(const fs::path& Folder, std::string_view FormName)
{
    return Folder / "系统数据" / "窗体控件数据" / (std::string(FormName) + ".xml");
}

bool TPrjQDDEWindow::SaveLayout(const fs::path& File, std::string_view LayoutText)
{
    try {
        std::error_code error;
        fs::create_directories(File.parent_path(), error);
        TXmlDocument document;
        document.CreateRoot("root").AddChild("工程清单定额").AddChild("thgPrjQDDE").SetText(Base64Encode(LayoutText));
        document.SaveToFile(File);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string TPrjQDDEWindow::LoadLayout(const fs::path& File)
{
    TXmlDocument document;
    if (!document.LoadFromFile(File))
        return {};
    for (const TXmlNode& group : document.Root().Children())
        if (group.Name() == "工程清单定额")
            for (const TXmlNode& grid : group.Children())
                if (grid.Name() == "thgPrjQDDE")
                    return Base64Decode(grid.Text()).value_or(std::string());
    return {};
}

} // namespace kvld
