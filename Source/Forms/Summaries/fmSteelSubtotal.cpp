#include "Forms/Summaries/fmSteelSubtotal.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Reports/unCaSteelSubTotalSubListView.h"
#include "BusiModel/Reports/unCaSteelSubTotalTreeView.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Forms/Common/kvldExportGridToExcel.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Summaries/fmFilterCond.h"
#include "Forms/Summaries/fmListPick.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <string_view>

namespace {

using TColumn = kvld::TGridColumn;

const TColumn kTreeColumns[] = {
    {"Index", "序号", 80, true},
    {"Name", "钢筋信息", 241, true},
    {"TotalWeight", "总重量(kg)", 96, true},
};

const TColumn kCompColumns[] = {
    {"Index", "序号", 35, true},        {"Name", "钢筋名称", 80, true},        {"Diameter", "直径(mm)", 60, true},
    {"Length", "长度(m)", 60, true},    {"LengthExpr", "计算式", 521, true},   {"SteelCount", "根数", 38, true},
    {"Weight", "重量(kg)", 61, true},   {"Joins", "接头(个)", 60, true},       {"JoinType", "接头类型", 69, true},
    {"ConvLocate", "反查图元", 58, true},
};

constexpr std::string_view kLocateField = "ConvLocate";

void Align(TThunderGrid& Grid, std::initializer_list<const char*> Fields, TAlignment Alignment)
{
    for (const char* field : Fields)
        if (TThunderColumn* column = Grid.Columns().GetColumn(FindColumnByFieldName(Grid.Columns(), field)))
            column->SetAlignment(Alignment);
}

} // namespace

TFrmSteelSubTotalReportFrame::TFrmSteelSubTotalReportFrame(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmSteelSubTotalReportFrame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TThunderGrid(this);
    FGrid->setObjectName("thgSubTotalReport");
    layout->addWidget(FGrid);
    FGrid->SetGridViewState(gvTreeGrid);
    FGrid->SetDrawExpandCellCol(1);
}

TfrmSteelSubtotal::TfrmSteelSubtotal(QWidget* Parent, const std::filesystem::path& GroupingFile)
    : QWidget(Parent), FLogic(std::make_unique<kvld::TSteelSubtotal>(GroupingFile))
{
    setObjectName("frmSteelSubtotal");
    setWindowTitle("钢筋小计");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName("tbSteel");
    FToolBar->setAutoFillBackground(true);
    QPalette palette = FToolBar->palette();
    palette.setColor(QPalette::Window, kvld::WinColorToQColor(kvld::TColor(10737407)));
    FToolBar->setPalette(palette);
    layout->addWidget(FToolBar);
    AddAction("actExpand", "展开");
    AddAction("actCollapse", "折叠");
    AddAction("actFilter", "过滤数据");
    AddAction("actClearFilter", "取消过滤");
    AddAction("actExportExcel", "导出到Excel");
    auto* label = new QLabel("层次结构展示 ", FToolBar);
    label->setObjectName("Label1");
    FToolBar->addWidget(label);
    FDisplay = new QComboBox(FToolBar);
    FDisplay->setObjectName("cbDisplay");
    FDisplay->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FToolBar->addWidget(FDisplay);
    FRange = new QCheckBox("按直径范围展示", FToolBar);
    FRange->setObjectName("ckbRange");
    FToolBar->addWidget(FRange);
    QAction* range = new QAction("按直径范围展示", this);
    range->setObjectName("actShowRange");
    FActions["actShowRange"] = range;

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("Splitter1");
    layout->addWidget(splitter);
    FFrame = new TFrmSteelSubTotalReportFrame(splitter);
    FCompGrid = new TThunderGrid(splitter);
    FCompGrid->setObjectName("thgComp");
    splitter->addWidget(FFrame);
    splitter->addWidget(FCompGrid);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    kvld::TSteelSubtotal& logic = *FLogic;
    TThunderGrid& tree = FFrame->thgSubTotalReport();
    kvld::AddSummaryColumns(tree, logic.TreeProvider(), kTreeColumns);
    tree.SetDataProvider(&logic.TreeProvider());
    logic.TreeProvider().SetComponentView(&tree);
    Align(tree, {"TotalWeight"}, taRightJustify);
    kvld::AddSummaryColumns(*FCompGrid, logic.CompProvider(), kCompColumns);
    FCompGrid->SetDataProvider(&logic.CompProvider());
    logic.CompProvider().SetComponentView(FCompGrid);
    Align(*FCompGrid, {"Index", "ConvLocate"}, taCenter);
    Align(*FCompGrid, {"Diameter", "Length", "SteelCount", "Weight", "Joins"}, taRightJustify);

    logic.IsShowing = [this] { return IsShowing(); };
    logic.OnRowsChanged = [this] { ShowRows(); };
    logic.ChooseLevels = [this](const std::vector<std::string>& Available, const std::vector<std::string>& Required)
        -> std::optional<std::vector<std::string>> {
        TfrmHiberarchySet dialog(this);
        dialog.SetChoices(Available, Required);
        return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Result()) : std::nullopt;
    };

    connect(FDisplay, &QComboBox::activated, this, [this](int Index) {
        FLogic->ChooseGrouping(Index);
        ShowChoices();
    });
    connect(FRange, &QCheckBox::toggled, range, &QAction::trigger);
    connect(range, &QAction::triggered, this, [this] { FLogic->SetShowRange(FRange->isChecked()); });
    connect(Action("actExpand"), &QAction::triggered, this, [this] { FLogic->ExpandAll(); });
    connect(Action("actCollapse"), &QAction::triggered, this, [this] { FLogic->CollapseAll(); });
    connect(Action("actFilter"), &QAction::triggered, this, [this] { Filter(); });
    connect(Action("actClearFilter"), &QAction::triggered, this, [this] {
        if (FLogic->GetProject())
            FLogic->ApplyFilter(nullptr);
    });
    connect(Action("actExportExcel"), &QAction::triggered, this, [this] { Export(); });

    tree.OnSelectCell = [this](TThunderGrid*, int, int ARow, bool&) { SelectRow(ARow); };
    tree.OnGetCellParams = kvld::MarkErrorCells;
    FCompGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        if (ARow < Grid->TitleRows() || (FieldName != "Weight" && FieldName != "Length"))
            return;
        for (const char* field : {"Weight", "Length"}) {
            const int column = FindColumnByFieldName(Grid->Columns(), field);
            if (column >= 0 && Grid->GetCellText(column, ARow).find("错误") != std::string::npos)
                AFont.Color = Qt::red;
        }
    };
    kvld::ShowLocateImages(*FCompGrid, kLocateField, [this](int DataRow) { return FLogic->RowComponent(DataRow) != nullptr; });
    FCompGrid->OnClick = [this](TThunderBaseGrid*) {
        const TThunderColumn* column = FCompGrid->Columns().GetColumn(FCompGrid->Col());
        if (column && column->FieldName() == kLocateField)
            FLogic->LocateRow(FCompGrid->GridRowToDataRow(FCompGrid->Row()));
    };
    ShowChoices();
    UpdateActions();
}

TfrmSteelSubtotal::~TfrmSteelSubtotal()
{
    FFrame->thgSubTotalReport().SetDataProvider(nullptr);
    FCompGrid->SetDataProvider(nullptr);
}

QAction* TfrmSteelSubtotal::AddAction(const char* Name, const char* Caption)
{
    auto* action = new QAction(QString::fromUtf8(Caption), this);
    action->setObjectName(Name);
    FToolBar->addAction(action);
    FActions[Name] = action;
    return action;
}

QAction* TfrmSteelSubtotal::Action(const std::string& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

bool TfrmSteelSubtotal::IsShowing() const { return kvld::IsShownWithPane(*this); }

void TfrmSteelSubtotal::ShowChoices()
{
    const kvld::TChoiceBox& choices = FLogic->Groupings();
    FDisplay->clear();
    for (const std::string& item : choices.Items)
        FDisplay->addItem(QString::fromStdString(item));
    FDisplay->setCurrentIndex(choices.Selected);
}

void TfrmSteelSubtotal::ShowRows()
{
    ShowChoices();
    FFrame->thgSubTotalReport().RefreshView();
    FCompGrid->RefreshView();
    UpdateActions();
}

void TfrmSteelSubtotal::SelectRow(int GridRow)
{
    FLogic->SelectRow(FFrame->thgSubTotalReport().GridRowToDataRow(GridRow));
    FCompGrid->RefreshView();
}

void TfrmSteelSubtotal::SetProject(TCaProject* Project)
{
    FLogic->SetProject(Project);
    ShowRows();
}

void TfrmSteelSubtotal::ClearProject()
{
    FLogic->ClearProject();
    ShowRows();
}

void TfrmSteelSubtotal::UpdateActions()
{
    const bool project = FLogic->GetProject() != nullptr;
    const bool rows = project && FLogic->CurrentView().GetRowCount() > 0;
    FDisplay->setEnabled(project);
    FRange->setEnabled(project);
    Action("actShowRange")->setEnabled(project);
    for (const char* name : {"actExpand", "actCollapse", "actExportExcel"})
        Action(name)->setEnabled(rows);
    for (const char* name : {"actFilter", "actClearFilter"})
        Action(name)->setEnabled(project);
}

void TfrmSteelSubtotal::Filter()
{
    if (!FLogic->GetProject())
        return;
    TFrmFilterCond dialog(this);
    dialog.Init(FLogic->GetProject(), &FLogic->Filter());
    if (dialog.exec() == QDialog::Accepted)
        FLogic->ApplyFilter(&dialog.Result());
    else
        FLogic->SelectRow(FLogic->CurrentRow());
    ShowRows();
}

void TfrmSteelSubtotal::Export()
{
    TCaProject* project = FLogic->GetProject();
    if (!project)
        return;
    ExportThunderGridToExcel(FFrame->thgSubTotalReport(), project->GetName() + "_钢筋小计表",
                             GetDrawSetting().GetShowExcel(), true, true, true, nullptr);
}

std::filesystem::path TfrmSteelSubtotal::GridLayoutFile() const
{
    TCaProject* project = FLogic->GetProject();
    return project && !project->GetProjectDir().empty()
               ? project->GetProjectDir() / "窗体控件数据" / (objectName().toStdString() + ".xml")
               : std::filesystem::path();
}

void TfrmSteelSubtotal::SaveGridLayouts(const std::string& FormVersion)
{
    kvld::SaveGridLayouts(GridLayoutFile(), "钢筋小计", FormVersion,
                          {{"thgCompSubTotalList", &thgSubTotalReport()}, {"thgCompSubTotalSubList", FCompGrid}});
}

void TfrmSteelSubtotal::LoadGridLayouts(const std::string& FormVersion)
{
    kvld::LoadGridLayouts(GridLayoutFile(), "钢筋小计", FormVersion,
                          {{"thgCompSubTotalList", &thgSubTotalReport()}, {"thgCompSubTotalSubList", FCompGrid}});
}
