#include "Forms/Summaries/fmCompSubtotal.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Reports/kvldSubTotalTree.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Forms/Common/kvldExportGridToExcel.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Common/kvldGridColumns.h"
#include "Forms/Summaries/fmFilterCond.h"
#include "Forms/Summaries/fmListPick.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <QVBoxLayout>

#include <string_view>

namespace {

using TColumn = kvld::TGridColumn;

const TColumn kTreeColumns[] = {
    {"Index", "序号", 60, true},         {"DisplayName", "显示名称", 160, true}, {"TotalQty", "工程量", 90, true},
    {"Units", "单位", 50, true},         {"Qty", "单层工程量", 90, true},        {"CalcExpr", "计算式", 300, true},
    {"Name", "构件信息", 100, false},
};

const TColumn kCompColumns[] = {
    {"Index", "序号", 40, true},           {"Floor", "楼层", 70, true},
    {"Location", "位置", 120, true},       {"BluePrintNameStr", "图纸", 100, true},
    {"DisPlayTotalQty", "工程量", 150, true}, {"DisPlayQty", "单层工程量", 150, true},
    {"ConvLocate", "反查图元", 60, true},  {"TotalQty", "TotalQty", 80, false},
    {"Qty", "Qty", 80, false},
};

constexpr std::string_view kLocateField = "ConvLocate";
constexpr const char* kLayoutElement = "构件小计";

void AddColumns(TThunderGrid& Grid, const TColumn* Begin, const TColumn* End)
{
    for (const TColumn* c = Begin; c != End; ++c)
        kvld::AddGridColumn(Grid, *c)->SetReadOnly(true);
}

TThunderColumn* ColumnOf(TThunderGrid& Grid, std::string_view FieldName)
{
    return Grid.Columns().GetColumn(FindColumnByFieldName(Grid.Columns(), FieldName));
}

void Fill(QComboBox& Box, const kvld::TChoiceBox& Choices)
{
    Box.clear();
    for (const std::string& item : Choices.Items)
        Box.addItem(QString::fromStdString(item));
    Box.setCurrentIndex(Choices.Selected);
}

} // namespace

TfrmCompSubtotal::TfrmCompSubtotal(QWidget* Parent, const std::filesystem::path& GroupingFile)
    : QWidget(Parent), FLogic(std::make_unique<kvld::TCompSubtotal>(GroupingFile))
{
    setObjectName("frmCompSubtotal");
    setWindowTitle("构件小计");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName("RzToolbar1");
    layout->addWidget(FToolBar);
    FDisplay = AddBox("层次结构展示", "Label1", "cbDisplay");
    FQuantity = AddBox("计算结果", "Label2", "cbCaclResult");
    FLayout = AddBox("智能展示", "Label3", "cbSmartLayout");
    AddAction("actExpand", "展开");
    AddAction("actCollapse", "折叠");
    AddAction("actClearFilter", "取消过滤");
    AddAction("actFilter", "过滤数据");
    AddAction("actExportExcel", "导出到Excel");
    AddAction("actPrint", "打印")->setVisible(false);

    FTreeGrid = new TThunderGrid(this);
    FTreeGrid->setObjectName("thgSubTotalReport");
    layout->addWidget(FTreeGrid, 3);
    AddColumns(*FTreeGrid, std::begin(kTreeColumns), std::end(kTreeColumns));
    FTreeGrid->SetGridViewState(gvTreeGrid);
    FTreeGrid->SetDrawExpandCellCol(1);
    FCompGrid = new TThunderGrid(this);
    FCompGrid->setObjectName("thgComp");
    layout->addWidget(FCompGrid, 2);
    AddColumns(*FCompGrid, std::begin(kCompColumns), std::end(kCompColumns));

    kvld::TCompSubtotal& logic = *FLogic;
    FTreeGrid->SetDataProvider(&logic.TreeProvider());
    logic.TreeProvider().SetComponentView(FTreeGrid);
    FCompGrid->SetDataProvider(&logic.CompProvider());
    logic.CompProvider().SetComponentView(FCompGrid);
    logic.IsShowing = [this] { return IsShowing(); };
    logic.OnRowsChanged = [this] { ShowRows(); };
    logic.ChooseLevels = HiberarchyDialogOf(this);
    logic.ChooseColumns = [this](const std::vector<std::string>& Names, const std::vector<std::string>& Current)
        -> std::optional<std::vector<std::string>> {
        TfrmSmartLayoutSet dialog(this);
        dialog.SetChoices(Names, Current);
        return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Result()) : std::nullopt;
    };

    connect(FDisplay, &QComboBox::activated, this, [this](int Index) { FLogic->ChooseGrouping(Index); ShowChoices(); });
    connect(FQuantity, &QComboBox::activated, this, [this](int Index) { FLogic->ChooseQuantity(Index); ShowChoices(); });
    connect(FLayout, &QComboBox::activated, this, [this](int Index) { FLogic->ChooseLayout(Index); ShowChoices(); });
    connect(Action("actExpand"), &QAction::triggered, this, [this] { FLogic->ExpandAll(); });
    connect(Action("actCollapse"), &QAction::triggered, this, [this] { FLogic->CollapseAll(); });
    connect(Action("actFilter"), &QAction::triggered, this, [this] { Filter(); });
    connect(Action("actClearFilter"), &QAction::triggered, this, [this] { FLogic->ApplyFilter(nullptr); ShowChoices(); });
    connect(Action("actExportExcel"), &QAction::triggered, this, [this] { Export(); });

    FTreeGrid->OnSelectCell = [this](TThunderGrid*, int, int ARow, bool&) { SelectRow(ARow); };
    for (TThunderGrid* grid : {FTreeGrid, FCompGrid})
        grid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                   TThunderFont& AFont, QColor& Background) {
            GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
            if (Grid->objectName() != "thgComp" || (FieldName != "DisPlayQty" && FieldName != "DisPlayTotalQty"))
                return;
            const std::string text = Grid->GetCellText(ACol, ARow);
            if (text.find("错误") != std::string::npos)
                AFont.Color = Qt::red;
        };
    kvld::ShowLocateImages(*FCompGrid, kLocateField, [this](int DataRow) { return FLogic->RowComponent(DataRow) != nullptr; });
    FCompGrid->OnClick = [this](TThunderBaseGrid*) {
        const TThunderColumn* column = FCompGrid->Columns().GetColumn(FCompGrid->Col());
        if (column && column->FieldName() == kLocateField)
            FLogic->LocateRow(FCompGrid->GridRowToDataRow(FCompGrid->Row()));
    };
    ShowChoices();
    ApplyColumns(true);
    UpdateActions();
}

TfrmCompSubtotal::~TfrmCompSubtotal()
{
    FTreeGrid->SetDataProvider(nullptr);
    FCompGrid->SetDataProvider(nullptr);
}

QAction* TfrmCompSubtotal::AddAction(const char* Name, const char* Caption)
{
    auto* action = new QAction(QString::fromUtf8(Caption), this);
    action->setObjectName(Name);
    FToolBar->addAction(action);
    FActions[Name] = action;
    return action;
}

QComboBox* TfrmCompSubtotal::AddBox(const char* Label, const char* LabelName, const char* Name)
{
    auto* label = new QLabel(QString::fromUtf8(Label), FToolBar);
    label->setObjectName(LabelName);
    auto* box = new QComboBox(FToolBar);
    box->setObjectName(Name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QAction* labelEntry = FToolBar->addWidget(label);
    QAction* boxEntry = FToolBar->addWidget(box);
    if (std::string_view(Name) == "cbCaclResult")
        FQuantityEntries = {labelEntry, boxEntry};
    return box;
}

QAction* TfrmCompSubtotal::Action(const std::string& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

bool TfrmCompSubtotal::IsShowing() const { return kvld::IsShownWithPane(*this); }

void TfrmCompSubtotal::ShowChoices()
{
    Fill(*FDisplay, FLogic->Groupings());
    Fill(*FQuantity, FLogic->QuantityNames());
    Fill(*FLayout, FLogic->Layouts());
    for (QAction* entry : FQuantityEntries)
        entry->setVisible(FLogic->ShowsQuantityBox());
}

void TfrmCompSubtotal::ApplyColumns(bool RebuildColumns)
{
    const bool dynamic = FLogic->IsDynamic();
    if (RebuildColumns || dynamic) {
        kvld::ShowDynamicColumns(*FTreeGrid, 2, false, FLogic->DynamicColumns());
        kvld::ShowDynamicColumns(*FCompGrid, 4, true, FLogic->DynamicColumns());
    }
    if (!dynamic) {
        TThunderGridColumns& tree = FTreeGrid->Columns();
        for (int i = 2; i < tree.Count(); ++i)
            tree.GetColumn(i)->SetVisible(false);
        for (const char* field : {"TotalQty", "Units", "Qty", "CalcExpr"})
            if (TThunderColumn* column = ColumnOf(*FTreeGrid, field))
                column->SetVisible(true);
        TThunderGridColumns& comp = FCompGrid->Columns();
        for (int i = 4; i < comp.Count() - 1; ++i)
            comp.GetColumn(i)->SetVisible(false);
        for (const char* field : {"TotalQty", "Qty", "ConvLocate"})
            if (TThunderColumn* column = ColumnOf(*FCompGrid, field))
                column->SetVisible(true);
        if (TThunderColumn* locate = ColumnOf(*FCompGrid, kLocateField))
            comp.Move(locate->Index(), comp.Count() - 1);
    }
}

void TfrmCompSubtotal::SetQuantityCaptions()
{
    const std::string name = FLogic->QtyName();
    for (TThunderGrid* grid : {FTreeGrid, FCompGrid}) {
        for (const char* field : {"TotalQty", "DisPlayTotalQty"})
            if (TThunderColumn* column = ColumnOf(*grid, field))
                column->Title().SetCaption(name);
        for (const char* field : {"Qty", "DisPlayQty"})
            if (TThunderColumn* column = ColumnOf(*grid, field))
                column->Title().SetCaption("单层" + name);
    }
}

void TfrmCompSubtotal::ShowRows()
{
    ShowChoices();
    ApplyColumns(false);
    SetQuantityCaptions();
    FTreeGrid->RefreshView();
    FCompGrid->RefreshView();
    UpdateActions();
}

void TfrmCompSubtotal::SelectRow(int GridRow)
{
    const int row = FTreeGrid->GridRowToDataRow(GridRow);
    FLogic->SetSelectedRow(row);
    FLogic->ShowComponents(FLogic->NodeAt(row));
    FCompGrid->RefreshView();
}

void TfrmCompSubtotal::OpenProject(TCaProject* Project)
{
    FLogic->OpenProject(Project);
    ShowChoices();
    ShowRows();
}

TfrmCompSubtotal* TfrmCompSubtotal::CreateEmbedded(QWidget* Parent)
{
    auto* form = new TfrmCompSubtotal(Parent);
    form->setWindowFlag(Qt::FramelessWindowHint);
    if (Parent) {
        QLayout* layout = Parent->layout() ? Parent->layout() : new QVBoxLayout(Parent);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(form);
    }
    form->FCompGrid->hide();
    for (const char* name : {"actFilter", "actClearFilter"})
        form->Action(name)->setVisible(false);
    form->FLogic->SetEmbedded(true);
    return form;
}

void TfrmCompSubtotal::SetSummaryList(TCaCompSummaryList* Summaries, TCaProject* Project)
{
    FLogic->SetSummaryList(Summaries, Project);
    ShowChoices();
    ShowRows();
}

void TfrmCompSubtotal::CloseProject()
{
    FLogic->CloseProject();
    ShowChoices();
}

void TfrmCompSubtotal::UpdateActions()
{
    const bool project = FLogic->GetProject() != nullptr;
    const bool rows = project && FLogic->CurrentView().GetRowCount() > 0;
    for (const char* name : {"actExpand", "actCollapse", "actExportExcel"})
        Action(name)->setEnabled(rows);
    for (const char* name : {"actFilter", "actClearFilter"})
        Action(name)->setEnabled(rows || FLogic->FilterActive());
}

void TfrmCompSubtotal::Filter()
{
    RunSummaryFilter(this, FLogic->GetProject(), FLogic->Filter(), FLogic->FilterActive(),
                     [this](const TFilterCondList* Conditions) { FLogic->ApplyFilter(Conditions); });
    ShowChoices();
}

void TfrmCompSubtotal::Export()
{
    TCaProject* project = FLogic->GetProject();
    if (!project)
        return;
    ExportThunderGridToExcel(*FTreeGrid, project->GetName() + "_土建小计表", GetDrawSetting().GetShowExcel(),
                                   true, true, false, nullptr);
}

std::filesystem::path TfrmCompSubtotal::GridLayoutFile() const
{
    TCaProject* project = FLogic->GetProject();
    return project && !project->GetProjectDir().empty()
               ? project->GetProjectDir() / "窗体控件数据" / (objectName().toStdString() + ".xml")
               : std::filesystem::path();
}

void TfrmCompSubtotal::SaveGridLayouts(const std::string& FormVersion)
{
    kvld::SaveGridLayouts(GridLayoutFile(), kLayoutElement, FormVersion,
                          {{"thgCompSubTotalList", FTreeGrid}, {"thgCompSubTotalSubList", FCompGrid}});
}

void TfrmCompSubtotal::LoadGridLayouts(const std::string& FormVersion)
{
    kvld::LoadGridLayouts(GridLayoutFile(), kLayoutElement, FormVersion,
                          {{"thgCompSubTotalList", FTreeGrid}, {"thgCompSubTotalSubList", FCompGrid}});
}
