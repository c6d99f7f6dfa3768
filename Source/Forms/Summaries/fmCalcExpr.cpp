#include "Forms/Summaries/fmCalcExpr.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Reports/unCaSubTotalSubListView.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Forms/Common/kvldExportGridToExcel.h"
#include "Library/DataView/unCaSubTotalBaseView.h"
#include "Forms/Summaries/fmCalcExprFrame.h"
#include "Forms/Summaries/fmCalcExprSmartLayoutSet.h"
#include "Forms/Summaries/fmFilterCond.h"
#include "Forms/Summaries/fmListPick.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <string_view>

namespace {

const kvld::TGridColumn kCompColumns[] = {
    {"Index", "序号", 35, true},           {"Floor", "楼层", 50, true},
    {"Location", "位置", 114, true},       {"BluePrintNameStr", "图纸", 98, true},
    {"DisPlayTotalQty", "工程量", 106, true}, {"DisPlayQty", "单层工程量", 121, true},
    {"ConvLocate", "反查图元", 53, true},  {"TotalQty", "工程量", 64, false},
    {"Qty", "单层工程量", 64, false},
};

constexpr std::string_view kLocateField = "ConvLocate";
constexpr int kTreeResultsFrom = 2;
constexpr int kCompResultsFrom = 4;

void Fill(QComboBox& Box, const kvld::TChoiceBox& Choices)
{
    Box.clear();
    for (const std::string& item : Choices.Items)
        Box.addItem(QString::fromStdString(item));
    Box.setCurrentIndex(Choices.Selected);
}

} // namespace

TfrmCalcExpr::TfrmCalcExpr(QWidget* Parent, const std::filesystem::path& GroupingFile)
    : QWidget(Parent, Qt::Window), FLogic(std::make_unique<kvld::TCalcExpr>(GroupingFile))
{
    setObjectName("frmCalcExpr");
    setWindowTitle("工程量计算书");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName("RzToolbar1");
    layout->addWidget(FToolBar);
    AddAction("actSetFormPositon", "缩合窗体", "展开窗体");
    AddAction("actExpand", "展开", "展开");
    AddAction("actCollapse", "折叠", "折叠");
    AddAction("actClearFilter", "取消过滤", "取消过滤");
    AddAction("actFilter", "过滤数据", "过滤数据");
    AddAction("actExportExcel", "导出到Excel", "导出到Excel");
    FDisplay = AddBox("层次结构展示", "Label1", "cbDisplay", true);
    // The result box takes no part: every result has its column.
    FResult = AddBox("计算结果", "Label2", "cbCaclResult", false);
    FLayout = AddBox("智能展示", "Label3", "cbSmartLayout", true);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter);
    kvld::TCalcExpr& logic = *FLogic;
    FFrame = new TfrmCalcExprFrame(logic.Frame(), splitter);
    FCompGrid = new TThunderGrid(splitter);
    FCompGrid->setObjectName("thgComp");
    FCompGrid->setMinimumHeight(60);
    splitter->addWidget(FFrame);
    splitter->addWidget(FCompGrid);
    splitter->setSizes({437 - 148, 148});
    kvld::AddSummaryColumns(*FCompGrid, logic.CompProvider(), kCompColumns);
    kvld::NumberSummaryRows(logic.CompProvider(), kLocateField);
    FCompGrid->SetDataProvider(&logic.CompProvider());
    logic.CompProvider().SetComponentView(FCompGrid);
    FCompGrid->OnGetCellParams = kvld::MarkErrorCells;
    kvld::ShowLocateImages(*FCompGrid, kLocateField, [this](int DataRow) { return FLogic->RowComponent(DataRow) != nullptr; });

    logic.IsShowing = [this] { return isVisible(); };
    logic.OnRowsChanged = [this] { ShowRows(); };
    logic.Shrink = [this] { Shrink(); };
    logic.ChooseLevels = HiberarchyDialogOf(this);
    logic.ChooseColumns = [this](const std::vector<std::string>& Names, const std::vector<std::string>& Current)
        -> std::optional<std::vector<std::string>> {
        TfrmCalcExprSmartLayoutSet dialog(this);
        dialog.Fill(Names, Current);
        return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Result()) : std::nullopt;
    };

    connect(FDisplay, &QComboBox::activated, this, [this](int Index) { FLogic->ChooseGrouping(Index); ShowChoices(); });
    connect(FResult, &QComboBox::activated, this, [this](int Index) { FLogic->ChooseResult(Index); ShowChoices(); });
    connect(FLayout, &QComboBox::activated, this, [this](int Index) { FLogic->ChooseLayout(Index); ShowChoices(); });
    connect(Action("actSetFormPositon"), &QAction::triggered, this, [this] { ToggleSize(); });
    connect(Action("actExpand"), &QAction::triggered, this, [this] { FLogic->ExpandAll(); });
    connect(Action("actCollapse"), &QAction::triggered, this, [this] { FLogic->CollapseAll(); });
    connect(Action("actFilter"), &QAction::triggered, this, [this] { Filter(); });
    connect(Action("actClearFilter"), &QAction::triggered, this, [this] { FLogic->ApplyFilter(nullptr); ShowChoices(); });
    connect(Action("actExportExcel"), &QAction::triggered, this, [this] { Export(); });

    TThunderGrid& tree = thgSubTotalReport();
    tree.OnSelectCell = [this](TThunderGrid*, int, int ARow, bool&) { SelectRow(ARow); };
    FCompGrid->OnClick = [this](TThunderBaseGrid*) {
        const TThunderColumn* column = FCompGrid->Columns().GetColumn(FCompGrid->Col());
        if (column && column->FieldName() == kLocateField)
            FLogic->LocateRow(FCompGrid->GridRowToDataRow(FCompGrid->Row()));
    };

    resize(978, 437);
    FDesignedSize = size();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ShowChoices();
    ApplyColumns(true);
    UpdateActions();
}

TfrmCalcExpr::~TfrmCalcExpr()
{
    FCompGrid->SetDataProvider(nullptr);
    FLogic->CompProvider().SetComponentView(nullptr);
    // The frame unhooks itself from the logic, which dies before our children.
    delete FFrame;
    FFrame = nullptr;
}

TThunderGrid& TfrmCalcExpr::thgSubTotalReport() { return FFrame->thgSubTotalReport(); }

QAction* TfrmCalcExpr::AddAction(const char* Name, const char* Caption, const char* Hint)
{
    auto* action = new QAction(QString::fromUtf8(Caption), this);
    action->setObjectName(Name);
    action->setToolTip(QString::fromUtf8(Hint));
    FToolBar->addAction(action);
    FActions[Name] = action;
    return action;
}

QComboBox* TfrmCalcExpr::AddBox(const char* Label, const char* LabelName, const char* Name, bool Shown)
{
    auto* label = new QLabel(QString::fromUtf8(Label), FToolBar);
    label->setObjectName(LabelName);
    auto* box = new QComboBox(FToolBar);
    box->setObjectName(Name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FToolBar->addWidget(label)->setVisible(Shown);
    FToolBar->addWidget(box)->setVisible(Shown);
    return box;
}

QAction* TfrmCalcExpr::Action(const std::string& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

void TfrmCalcExpr::ShowChoices()
{
    Fill(*FDisplay, FLogic->Groupings());
    Fill(*FResult, FLogic->ResultNames());
    Fill(*FLayout, FLogic->Layouts());
}

void TfrmCalcExpr::ApplyColumns(bool ExtraPass)
{
    TThunderGrid& tree = thgSubTotalReport();
    if (ExtraPass) {
        kvld::ShowDynamicColumns(tree, kTreeResultsFrom, false, FLogic->KnownColumns());
        kvld::ShowDynamicColumns(*FCompGrid, kCompResultsFrom, true, FLogic->KnownColumns());
    }
    const std::vector<std::string> shown = FLogic->ShownColumns();
    kvld::ShowDynamicColumns(tree, kTreeResultsFrom, false, shown);
    kvld::ShowDynamicColumns(*FCompGrid, kCompResultsFrom, true, shown);
    // The locate button stays last.
    TThunderGridColumns& comp = FCompGrid->Columns();
    if (TThunderColumn* locate = comp.GetColumn(FindColumnByFieldName(comp, kLocateField))) {
        locate->SetVisible(true);
        comp.Move(locate->Index(), comp.Count() - 1);
    }
}

void TfrmCalcExpr::ShowRows()
{
    ShowChoices();
    ApplyColumns(false);
    thgSubTotalReport().RefreshView();
    FCompGrid->RefreshView();
    UpdateActions();
}

void TfrmCalcExpr::SelectRow(int GridRow)
{
    FLogic->SelectRow(thgSubTotalReport().GridRowToDataRow(GridRow));
    FCompGrid->RefreshView();
}

bool TfrmCalcExpr::SetProject(TCaProject* Project)
{
    const bool bound = FLogic->SetProject(Project);
    ShowChoices();
    ApplyColumns(true);
    ShowRows();
    return bound;
}

void TfrmCalcExpr::ClearProject()
{
    FLogic->ClearProject();
    ShowChoices();
    UpdateActions();
}

void TfrmCalcExpr::UpdateActions()
{
    const bool rows = FLogic->GetProject() && FLogic->Frame().CurrentView().GetRowCount() > 0;
    for (const char* name : {"actExpand", "actCollapse", "actExportExcel"})
        Action(name)->setEnabled(rows);
    for (const char* name : {"actFilter", "actClearFilter"})
        Action(name)->setEnabled(FLogic->GetProject() != nullptr);
}

void TfrmCalcExpr::Shrink()
{
    if (FShrunk)
        return;
    resize(400, 200);
    if (BoardOrigin)
        move(BoardOrigin());
    QAction* toggle = Action("actSetFormPositon");
    toggle->setToolTip(QString::fromUtf8("还原窗体"));
    FShrunk = true;
}

void TfrmCalcExpr::ToggleSize()
{
    if (!FShrunk) {
        Shrink();
        return;
    }
    hide();
    resize(FDesignedSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Action("actSetFormPositon")->setToolTip(QString::fromUtf8("缩合窗体"));
    FShrunk = false;
    show();
}

void TfrmCalcExpr::Filter()
{
    RunSummaryFilter(this, FLogic->GetProject(), FLogic->Filter(), FLogic->FilterActive(),
                     [this](const TFilterCondList* Conditions) { FLogic->ApplyFilter(Conditions); });
    ShowChoices();
}

void TfrmCalcExpr::Export()
{
    TCaProject* project = FLogic->GetProject();
    if (!project)
        return;
    ExportThunderGridToExcel(thgSubTotalReport(), project->GetName() + "_工程量计算书", GetDrawSetting().GetShowExcel(),
                             true, true, false, nullptr);
}

void TfrmCalcExpr::closeEvent(QCloseEvent* Event)
{
    FLogic->SaveDisplayChoice();
    QWidget::closeEvent(Event);
}
