#include "Forms/Properties/fmCompSetProperties.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Properties/fmPropEditorDialogs.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/ShapeEditor/fmSketchMap.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QResizeEvent>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

TThunderGrid* NewGrid(QWidget* Parent, const char* Name, std::initializer_list<kvld::TGridColumn> Columns)
{
    auto* grid = new TThunderGrid(Parent);
    grid->setObjectName(Name);
    kvld::AddGridColumns(*grid, Columns);
    return grid;
}

} // namespace

TfrmCompSetProperties::TfrmCompSetProperties(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmCompSetProperties");
    resize(678, 561);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FExprGrid = NewGrid(this, "thgParamExpr", {{"Index", "序号", 30}, {"Code", "参数名称", 112}, {"ParamExpr", "参数值", 283}});
    FExprGrid->setFixedHeight(97);
    FExprGrid->SetGridViewState(gvTreeGrid);
    layout->addWidget(FExprGrid);
    FSplitter1 = new QSplitter(Qt::Horizontal, this);
    FSplitter1->setObjectName("Splitter1");
    FSplitter1->setHandleWidth(4);
    layout->addWidget(FSplitter1, 1);
    Panel1 = new QWidget(FSplitter1);
    Panel1->setObjectName("Panel1");
    Panel1->setMinimumWidth(30);
    auto* sketchLayout = new QVBoxLayout(Panel1);
    sketchLayout->setContentsMargins(0, 0, 0, 0);
    FSketch = new TframSketchMap(Panel1);
    sketchLayout->addWidget(FSketch);
    Panel2 = new QWidget(FSplitter1);
    Panel2->setObjectName("Panel2");
    auto* listLayout = new QVBoxLayout(Panel2);
    listLayout->setContentsMargins(0, 0, 0, 0);
    const auto tools = [&](const char* Add, const char* Delete, QAction*& AddAction, QAction*& DeleteAction) {
        auto* bar = new QToolBar(Panel2);
        AddAction = bar->addAction(QString::fromUtf8("增加"));
        AddAction->setObjectName(Add);
        DeleteAction = bar->addAction(QString::fromUtf8("删除"));
        DeleteAction->setObjectName(Delete);
        listLayout->addWidget(bar);
    };
    auto* split2 = new QSplitter(Qt::Vertical, Panel2);
    split2->setObjectName("Splitter2");
    split2->setHandleWidth(4);
    tools("AddParam", "DeleteParam", AddParam, DeleteParam);
    FParamGrid = NewGrid(Panel2, "thgParamList", {{"Index", "", 30}, {"Code", "属性名称", 80}, {"ParamExpr", "属性值", 97}});
    listLayout->addWidget(FParamGrid, 1);
    tools("AddParamResult", "DeleteParamResult", AddParamResult, DeleteParamResult);
    FResultGrid = NewGrid(Panel2, "thgParamResultList",
                          {{"Index", "", 30}, {"Code", "名称", 80}, {"Formulary", "公式", 100},
                           {"ParamMathExpr", "表达式", 100}, {"ParamResult", "结果", 80}});
    listLayout->addWidget(FResultGrid, 1);
    delete split2;

    FExprGrid->SetDataProvider(&FLogic.ExprProvider());
    FLogic.ExprProvider().SetComponentView(FExprGrid);
    FParamGrid->SetDataProvider(&FLogic.ParamProvider());
    FLogic.ParamProvider().SetComponentView(FParamGrid);
    FResultGrid->SetDataProvider(&FLogic.ResultProvider());
    FLogic.ResultProvider().SetComponentView(FResultGrid);
    for (TThunderGrid* grid : {FExprGrid, FResultGrid})
        grid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                   TThunderFont& AFont, QColor& Background) {
            GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        };
    FExprGrid->OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic.ExprCanEdit(Grid->GridRowToDataRow(ARow), FieldName);
    };
    FExprGrid->OnGetCellIsReadOnly = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                            bool& Value) {
        Value = FLogic.ExprReadOnly(Grid->GridRowToDataRow(ARow), FieldName);
    };
    FExprGrid->OnGetCellButtonStyle = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                             TThunderButtonStyle& Style) {
        Style = FLogic.ExprButtonStyle(Grid->GridRowToDataRow(ARow), FieldName, Style);
    };
    FDialogs = MakePropEditorDialogs(this);
    FLogic.SetDialogs(FDialogs.get());
    // The choice is stored into the entry as if typed, through the checks.
    FExprGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                          std::string& Value, bool&) {
        if (FLogic.ExprEllipsis(Grid->GridRowToDataRow(ARow), FieldName, Value))
            Grid->SetEditText(ACol, ARow, Value);
    };
    FExprGrid->OnPickListGetOption = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                            QStringList& PickList, unsigned&) {
        std::vector<std::string> items;
        if (!FLogic.ExprPickList(Grid->GridRowToDataRow(ARow), FieldName, items))
            return;
        PickList.clear();
        for (const std::string& item : items)
            PickList.append(QString::fromStdString(item));
    };
    FParamGrid->OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic.ParamCanEdit(Grid->GridRowToDataRow(ARow), FieldName);
    };
    FResultGrid->OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                           bool& Value) { Value = FLogic.ResultCanEdit(Grid->GridRowToDataRow(ARow), FieldName); };
    FParamGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                         TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        if (FLogic.ParamTinted(Grid->GridRowToDataRow(ARow), FieldName, ARow == Grid->Row() && ACol == Grid->Col())) {
            Background = kvld::LockedCellColour();
            AFont.Color = Qt::black;
        }
    };
    FParamGrid->OnAfterSelectCell = [this](TThunderGrid* Grid, int, int, int, int ARow) {
        FLogic.SelectParamRow(Grid->GridRowToDataRow(ARow));
    };
    FResultGrid->OnAfterSelectCell = [this](TThunderGrid* Grid, int, int, int, int ARow) {
        FLogic.SelectResultRow(Grid->GridRowToDataRow(ARow));
    };
    connect(AddParam, &QAction::triggered, this, [this] { FLogic.AddParam(false); });
    connect(AddParamResult, &QAction::triggered, this, [this] { FLogic.AddParam(true); });
    connect(DeleteParam, &QAction::triggered, this, [this] { FLogic.DeleteParam(false); });
    connect(DeleteParamResult, &QAction::triggered, this, [this] { FLogic.DeleteParam(true); });
    // The section size goes into the templates once the grid has painted.
    FLogic.OnQueueWrite = [this](std::function<void()> Write) { QTimer::singleShot(0, this, std::move(Write)); };
    FLogic.OnRefresh = [this] {
        FExprGrid->RefreshView();
        FParamGrid->RefreshView();
        FResultGrid->RefreshView();
    };
    FSketch->Logic().OnApplyDone = [this](kvld::TSketchMap&) { FLogic.SketchEdited(); };
    connect(FSplitter1, &QSplitter::splitterMoved, this, [this] {
        if (Panel1->isVisible() && Panel2->isVisible() && isVisible() && FLogic.GetComponentSet())
            FSketchWidth = Panel1->width();
    });
    ApplyLayout();
}

TfrmCompSetProperties::~TfrmCompSetProperties()
{
    FLogic.OnQueueWrite = [](std::function<void()>) {};
    FLogic.OnRefresh = nullptr;
    FLogic.SetDialogs(nullptr);
    FExprGrid->SetDataProvider(nullptr);
    FParamGrid->SetDataProvider(nullptr);
    FResultGrid->SetDataProvider(nullptr);
}

bool TfrmCompSetProperties::SetComponentSet(TCaComponentSet* Definition)
{
    FLogic.SetComponentSet(Definition);
    FSketch->SetShape(FLogic.GetShape(), false);
    ApplyLayout();
    return true;
}

void TfrmCompSetProperties::RebuildView()
{
    const bool editing = !FLogic.GetReadOnly();
    for (TThunderGrid* grid : {FExprGrid, FParamGrid, FResultGrid})
        grid->SetOptions(editing ? grid->Options().Include(goEditing) : grid->Options().Exclude(goEditing));
    FLogic.RebuildView();
    FSketch->SetShape(FLogic.GetShape(), false);
    ApplyLayout();
    FExprGrid->RefreshView();
}

void TfrmCompSetProperties::ApplyLayout()
{
    const bool shape = FLogic.GetShape() != nullptr;
    Panel2->setVisible(shape);
    FSketch->setVisible(shape);
    AddParam->setVisible(shape);
    DeleteParam->setVisible(shape);
    AddParamResult->setVisible(shape);
    DeleteParamResult->setVisible(shape);
    if (shape)
        FSplitter1->setSizes({FSketchWidth, std::max(width() - FSketchWidth - 4, 0)});
}

void TfrmCompSetProperties::StretchLastColumn()
{
    TThunderGridColumns& columns = FExprGrid->Columns();
    const int count = columns.Count();
    if (count < 1)
        return;
    std::vector<int> widths;
    for (int i = 0; i + 1 < count; ++i)
        widths.push_back(columns.GetColumn(i)->Width());
    TThunderColumn* last = columns.GetColumn(count - 1);
    last->SetWidth(kvld::TCompSetPropertiesFrame::LastColumnWidth(width(), widths, last->Width()));
}

void TfrmCompSetProperties::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    StretchLastColumn();
}
