#include "Forms/Summaries/fmFarCompSelQDDE.h"

#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/unCaFarCompQtyStatView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"
#include "Forms/Common/kvldPaneSizes.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Library/DataView/unPlainDataView.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <tuple>

namespace {

using TColumn = kvld::TGridColumn;

const TColumn kTreeColumns[] = {{"Index", "序号", 55, true}, {"DisplayName", "名称", 180, true}};
const TColumn kStatColumns[] = {
    {"Index", "序号", 40, true},
    {"DispCode", "编码", 110, true, tgbsEllipsis},
    {"AdjCoefExpr", "系数", 60, true},
    {"DisplayName", "清单/定额名称", 200, true},
    {"Units", "单位", 50, true},
    {"SumCode", "合计项名", 110, true},
    {"DisPlayMathExpr", "工程量", 200, true},
    {"UnitCoef", "换算系数", 60, false},
    {"DisPlayQty", "工程量", 60, false},
    {"Concrete", "砼强度", 60, false},
    {"Notes", "备注", 60, false},
    {"Qty", "工程量", 60, false},
    {"MathExpr", "数值计算式", 60, false},
    {"QtyExpr", "合计计算公式", 60, false},
};
const TColumn kParamCondColumns[] = {
    {"Index", "序号", 35, true}, {"NameUnits", "参数名称", 120, true}, {"Value", "参数值", 100, true}};
const TColumn kSumCondColumns[] = {{"Index", "序号", 35, true},
                                   {"Name", "计算结果参数名称", 150, true},
                                   {"QtyExpr", "表达式", 200, false},
                                   {"CalResult", "结果", 120, true},
                                   {"Units", "单位", 50, true}};
const TColumn kComponentColumns[] = {
    {"Index", "序号", 35, true},           {"Floor", "楼层", 60, true},    {"Location", "位置", 150, true},
    {"BluePrintNameStr", "图纸", 90, true}, {"DisPlayTotalQty", "工程量", 300, true}, {"Loop", "", 40, false},
    {"ConvLocate", "反查图元", 60, false},  {"TotalQty", "", 40, false},
};

constexpr int kMinPaneSize = 35;
// The statistics rows' layers: bill rows and the new-bill row, then the rows under a bill.
constexpr int kTopStatLayer = 4;

TThunderGrid* MakeGrid(QWidget* Parent, const char* Name, TThunderDataProvider& Provider, TBaseDataView& View,
                       std::span<const TColumn> Columns)
{
    auto* grid = new TThunderGrid(Parent);
    grid->setObjectName(Name);
    kvld::AddSummaryColumns(*grid, Provider, Columns);
    // Every grid numbers its rows from 1.
    kvld::NumberSummaryRows(Provider);
    kvld::BindSummaryGrid(*grid, Provider, View);
    grid->OnGetCellParams = kvld::MarkErrorCells;
    return grid;
}

// A parameter's name followed by its units in brackets, when it has units.
void ShowNameWithUnits(TThunderDataProvider& Provider, TPlainDataView& View)
{
    Provider.OnGetProviderText = [&View](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                         std::string& Value, int& HRValue) {
        if (FieldName == "Index") {
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        } else if (FieldName == "NameUnits") {
            auto* cond = dynamic_cast<TCaInputParamCond*>(View.GetRowObject(ARow));
            const std::string units = cond ? cond->GetUnits() : std::string();
            Value = !cond ? std::string() : units.empty() ? cond->GetName() : cond->GetName() + "(" + units + ")";
            HRValue = 0;
        }
    };
}

} // namespace

TfrmFarCompSelQDDE::TfrmFarCompSelQDDE(QWidget* Parent) : QWidget(Parent, Qt::Window)
{
    setObjectName("frmFarCompSelQDDE");
    setWindowTitle("选择清单/定额");
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName("spl1");
    layout->addWidget(splitter, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* closeButton = new QPushButton("退出", this);
    closeButton->setObjectName("btnClose");
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    // The left panel: the tree with its toolbar, its parameter conditions below.
    auto* left = new QWidget(splitter);
    left->setObjectName("pnlLeft");
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* treeBar = new QToolBar(left);
    leftLayout->addWidget(treeBar);
    auto* leftSplitter = new QSplitter(Qt::Vertical, left);
    leftSplitter->setObjectName("Splitter1");
    leftLayout->addWidget(leftSplitter);
    FTreeGrid = MakeGrid(leftSplitter, "thgFarCompSummary", FTreeProvider, FLogic.TreeView(), kTreeColumns);
    // The tree numbers its rows "1", "1.1", … itself.
    FTreeProvider.OnGetProviderText = nullptr;
    leftSplitter->addWidget(FTreeGrid);
    FParamCondGrid =
        MakeGrid(leftSplitter, "thgInputParamCondList", FParamCondProvider, FLogic.ParamCondView(), kParamCondColumns);
    ShowNameWithUnits(FParamCondProvider, FLogic.ParamCondView());
    leftSplitter->addWidget(FParamCondGrid);
    splitter->addWidget(left);
    for (auto [name, caption, expanded] : {std::tuple{"actExpand", "展开", true}, {"actCollapse", "折叠", false}}) {
        QAction* action = treeBar->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        // Clang before 16 cannot capture a structured binding by name.
        connect(action, &QAction::triggered, this, [this, expand = expanded] { FLogic.ExpandTree(expand); });
    }
    FPages = new QTabWidget(splitter);
    FPages->setObjectName("pgcComp");
    splitter->addWidget(FPages);
    // "清单/定额 ": the statistics panel above the library pages.
    FStatSplitter = new QSplitter(Qt::Vertical, FPages);
    FStatSplitter->setObjectName("spl7");
    FStatPanel = new QWidget(FStatSplitter);
    FStatPanel->setObjectName("pnlComp");
    auto* statLayout = new QVBoxLayout(FStatPanel);
    statLayout->setContentsMargins(0, 0, 0, 0);
    FStatGrid = MakeGrid(FStatPanel, "thgCalcQty", FStatProvider, FLogic.StatView(), kStatColumns);
    FStatProvider.OnGetProviderRowDataObjLayer = [this](TThunderDataProvider*, int ARow, int& Layer) {
        Layer = FLogic.StatView().IsTopRow(ARow) ? kTopStatLayer : kTopStatLayer + 1;
    };
    statLayout->addWidget(FStatGrid);
    FStatSplitter->addWidget(FStatPanel);
    FSelPages = new QTabWidget(FStatSplitter);
    FSelPages->setObjectName("pgcSel");
    for (const char* page : {"清单定额指引", "选择清单", "选择定额", "项目特征"})
        FSelPages->addTab(new QWidget(FSelPages), page);
    FStatSplitter->addWidget(FSelPages);
    FPages->addTab(FStatSplitter, "清单/定额 ");
    // "汇总构件属性": the summary's computed quantities above its components.
    auto* propertyPage = new QSplitter(Qt::Vertical, FPages);
    FSumCondGrid = MakeGrid(propertyPage, "thgCompSumProperty", FSumCondProvider, FLogic.SumCondView(), kSumCondColumns);
    propertyPage->addWidget(FSumCondGrid);
    FComponentGrid =
        MakeGrid(propertyPage, "thgCompSumSearch", FComponentProvider, FLogic.ComponentView(), kComponentColumns);
    propertyPage->addWidget(FComponentGrid);
    FPages->addTab(propertyPage, "汇总构件属性");
    BuildLibraryPages();
    // Neither side of a splitter shrinks below 35 pixels.
    for (QSplitter* each : {splitter, leftSplitter, FStatSplitter})
        kvld::RefuseSmallPanes(*each, kMinPaneSize);

    FLogic.IsShowing = [this] { return isVisible(); };
    FLogic.OnRowsChanged = [this] { ShowRows(); };
    FTreeGrid->OnSelectCell = [this](TThunderGrid*, int, int ARow, bool&) {
        if (ARow != FLogic.GetTreeRow())
            FLogic.SelectTreeRow(ARow);
    };
    FTreeGrid->viewport()->installEventFilter(this);
}

bool TfrmFarCompSelQDDE::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FTreeGrid->viewport() && Event->type() == QEvent::MouseButtonRelease &&
        FTreeGrid->Row() >= FTreeGrid->TitleRows())
        FLogic.SelectTreeRow(FTreeGrid->Row());
    return QWidget::eventFilter(Watched, Event);
}

TfrmFarCompSelQDDE::~TfrmFarCompSelQDDE()
{
    FLogic.OnRowsChanged = nullptr;
    for (TThunderGrid* grid : {FTreeGrid, FParamCondGrid, FStatGrid, FSumCondGrid, FComponentGrid})
        grid->SetDataProvider(nullptr);
    for (TBaseDataView* view : std::initializer_list<TBaseDataView*>{&FLogic.TreeView(), &FLogic.ParamCondView(),
                                                                     &FLogic.StatView(), &FLogic.SumCondView(),
                                                                     &FLogic.ComponentView()})
        view->SetDataProvider(nullptr);
    for (TThunderDataProvider* provider :
         {&FTreeProvider, &FParamCondProvider, &FStatProvider, &FSumCondProvider, &FComponentProvider})
        provider->SetDataView(nullptr);
}

void TfrmFarCompSelQDDE::Activate(TCaFartherCompSummary* FarSummary, TCaCompSummary* Summary, TCaProject* Project)
{
    if (!Project)
        return;
    // The guide page comes to the front, unless this copy hides it.
    FSelPages->setCurrentIndex(FSelPages->isTabVisible(0) ? 0 : 1);
    FLogic.Activate(FarSummary, Summary, Project);
}

void TfrmFarCompSelQDDE::ResetWindow()
{
    FLogic.ResetWindow();
    if (isVisible())
        close();
}

void TfrmFarCompSelQDDE::ShowRows()
{
    for (TThunderDataProvider* provider :
         {&FTreeProvider, &FParamCondProvider, &FStatProvider, &FSumCondProvider, &FComponentProvider})
        provider->RefreshView();
    ShowLibraries();
    ShowGuideItems();
    if (FLogic.GetTreeRow() >= 1)
        FTreeGrid->SetRow(FLogic.GetTreeRow());
}

void TfrmFarCompSelQDDE::UseAsPropertyCopy()
{
    findChild<QWidget*>("pnlLeft")->hide();
    FSelPages->setTabVisible(0, false);
    resize(700, 550);
    FStatPanelHeight = 200;
}

void TfrmFarCompSelQDDE::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // The splitter has its height only once the window is laid out.
    if (FStatPanelHeight > 0)
        FStatSplitter->setSizes(
            {FStatPanelHeight,
             std::max(FStatSplitter->height() - FStatSplitter->handleWidth() - FStatPanelHeight, 0)});
}

void TfrmFarCompSelQDDE::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    FModalLoop = &loop;
    show();
    if (isVisible())
        loop.exec();
    FModalLoop = nullptr;
}

void TfrmFarCompSelQDDE::ShowForSummary(QWidget* Owner, TCaFartherCompSummary& FarSummary, TCaProject& Project)
{
    TfrmFarCompSelQDDE window(Owner);
    window.UseAsPropertyCopy();
    window.Activate(&FarSummary, nullptr, &Project);
    window.ShowModal();
}

void TfrmFarCompSelQDDE::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    if (FModalLoop)
        FModalLoop->quit();
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr; owner && owner->isVisible()) {
        owner->activateWindow();
        owner->setFocus();
    }
}
