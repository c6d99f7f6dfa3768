#include "Forms/Summaries/fmDeductionListFrame.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Common/kvldGridColumns.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <span>
#include <string_view>

namespace {

using TFrameColumn = kvld::TGridColumn;

const TFrameColumn kQuantityColumns[] = {
    {"Index", "序号", 36, true},          {"Code", "项目名称", 120, true},      {"Units", "单位", 48, true},
    {"ParamResult", "工程量", 80, false}, {"ParamExpr", "工程量计算式", 160, false},
    {"TotalValue", "工程量", 80, true},   {"TotalExpr", "工程量表达式", 200, true},
    {"DeductionValue", "增减总值", 80, true}, {"AdjustValue", "调整值", 70, true}, {"AdjTag", "调整值", 70, false},
    {"OriginalValue", "原始值", 80, true}, {"Notes", "备注", 120, true},
};

const TFrameColumn kLineColumns[] = {
    {"CompName", "增减构件", 120, true},   {"Location", "增减构件位置", 140, true},
    {"ParamExpr", "增减值公式", 200, true}, {"DeductionResult", "增减值", 80, true},
    {"IsSelected", "是否增减", 64, true},  {"ConvLocate", "反查图元", 64, true},
    {"Notes", "备注", 120, true},
};

constexpr std::string_view kLocateField = "ConvLocate";

// Every edit of a line is written outside the undo history, which it clears.
class TLineProvider : public TThunderDataProvider {
public:
    int SetEditText(int ARow, const std::string& FieldName, const std::string& Value) override
    {
        TCaNonUndoableScope scope;
        return TThunderDataProvider::SetEditText(ARow, FieldName, Value);
    }
};

void AddColumns(TThunderGrid& Grid, TThunderDataProvider& Provider, std::span<const TFrameColumn> Columns)
{
    for (const TFrameColumn& c : Columns) {
        kvld::AddGridColumn(Grid, c);
        kvld::AddProviderField(Provider, c.Field, std::string_view(c.Field) == kLocateField ? "" : c.Field);
    }
}

} // namespace

TfrmDeductionListFrame::TfrmDeductionListFrame(QWidget* Parent)
    : QWidget(Parent), FQuantityProvider(std::make_unique<TThunderDataProvider>()),
      FLineProvider(std::make_unique<TLineProvider>())
{
    setObjectName("frmDeductionListFrame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FSplitter = new QSplitter(Qt::Vertical, this);
    FSplitter->setObjectName("Splitter1");
    layout->addWidget(FSplitter);

    FUpper = new QWidget(FSplitter);
    FUpper->setObjectName("Panel5");
    // The quantities stay readable however far the splitter is pulled up.
    FUpper->setMinimumHeight(35);
    auto* upper = new QVBoxLayout(FUpper);
    upper->setContentsMargins(0, 0, 0, 0);
    auto* kinds = new QWidget(FUpper);
    kinds->setObjectName("RadioGroup");
    auto* kindsLayout = new QHBoxLayout(kinds);
    FRadioGroup = new QButtonGroup(this);
    for (std::string_view kind : {kvld::TDeductionListFrame::kBillKind, kvld::TDeductionListFrame::kQuotaKind}) {
        auto* button = new QRadioButton(QString::fromUtf8(kind.data(), static_cast<int>(kind.size())), kinds);
        kindsLayout->addWidget(button);
        FRadioGroup->addButton(button, FRadioGroup->buttons().size());
    }
    kindsLayout->addStretch();
    FRadioGroup->button(0)->setChecked(true);
    upper->addWidget(kinds);
    FQuantityGrid = new TThunderGrid(FUpper);
    FQuantityGrid->setObjectName("thgPrjQuantity");
    upper->addWidget(FQuantityGrid);

    FLower = new QWidget(FSplitter);
    FLower->setObjectName("Panel3");
    auto* lower = new QVBoxLayout(FLower);
    lower->setContentsMargins(0, 0, 0, 0);
    auto* toolBar = new QWidget(FLower);
    auto* toolLayout = new QHBoxLayout(toolBar);
    toolLayout->addWidget(new QLabel("增减项目", toolBar));
    FAdd = new QToolButton(toolBar);
    FAdd->setObjectName("btnAdd");
    FAdd->setText("添加");
    FDelete = new QToolButton(toolBar);
    FDelete->setObjectName("btnDelete");
    FDelete->setText("删除");
    auto* toggle = new QToolButton(toolBar);
    toggle->setText("显示/隐藏");
    toggle->hide();
    toolLayout->addWidget(FAdd);
    toolLayout->addWidget(FDelete);
    toolLayout->addWidget(toggle);
    toolLayout->addStretch();
    lower->addWidget(toolBar);
    FLineGrid = new TThunderGrid(FLower);
    FLineGrid->setObjectName("thgDeductionList");
    lower->addWidget(FLineGrid);

    BuildQuantityGrid();
    BuildLineGrid();
    WireLineGrid();
    connect(FRadioGroup, &QButtonGroup::idClicked, this, [this](int) { RadioGroupClick(); });
    connect(FAdd, &QToolButton::clicked, this, [this] { AddRuleItemClick(); });
    connect(FDelete, &QToolButton::clicked, this, [this] { DeleteRuleItemClick(); });
    FLogic.OnRefreshGrids = [this] { RefreshGrids(); };
    FLogic.OnCloseLineEditor = [this] { CloseLineEditor(); };
}

TfrmDeductionListFrame::~TfrmDeductionListFrame()
{
    FLogic.OnRefreshGrids = nullptr;
    FLogic.OnCloseLineEditor = nullptr;
    FQuantityGrid->SetDataProvider(nullptr);
    FLineGrid->SetDataProvider(nullptr);
    FLogic.QuantityView().SetDataProvider(nullptr);
    FLogic.LineView().SetDataProvider(nullptr);
    FQuantityProvider->SetDataView(nullptr);
    FLineProvider->SetDataView(nullptr);
}

QRadioButton& TfrmDeductionListFrame::RadioButton(int Index) const
{
    return *static_cast<QRadioButton*>(FRadioGroup->button(Index));
}

void TfrmDeductionListFrame::BuildQuantityGrid()
{
    AddColumns(*FQuantityGrid, *FQuantityProvider, kQuantityColumns);
    for (int i = 0; i < FQuantityGrid->Columns().Count(); ++i)
        FQuantityGrid->Columns().GetColumn(i)->SetReadOnly(true);
    TGridOptions options = FQuantityGrid->Options();
    options.Exclude(goEditing);
    FQuantityGrid->SetOptions(options);
    FQuantityProvider->OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                              std::string& Value, int&) {
        // The row number is shown; the provider's own answer stays unset.
        if (FieldName == "Index")
            Value = std::to_string(ARow + 1);
    };
    kvld::BindSummaryGrid(*FQuantityGrid, *FQuantityProvider, FLogic.QuantityView());
    FQuantityGrid->OnSelectCell = [this](TThunderGrid* Grid, int, int ARow, bool&) {
        FLogic.SelectQuantity(Grid->GridRowToDataRow(ARow));
    };
    FQuantityGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                        TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
}

void TfrmDeductionListFrame::BuildLineGrid()
{
    AddColumns(*FLineGrid, *FLineProvider, kLineColumns);
    for (const char* field : {"Index", "Units"}) {
        TThunderProvField* provided = FLineProvider->AddField();
        provided->SetFieldName(field);
        provided->SetPropName(std::string_view(field) == "Index" ? "" : field);
    }
    FLineProvider->FindField("IsSelected")->SetDataType(tdpBoolean);
    for (int i = 0; i < FLineGrid->Columns().Count(); ++i) {
        TThunderColumn* column = FLineGrid->Columns().GetColumn(i);
        column->SetReadOnly(column->FieldName() == "DeductionResult" || column->FieldName() == kLocateField);
        if (column->FieldName() == "IsSelected")
            column->SetButtonStyle(tgbsCheckBox);
    }
    TGridOptions options = FLineGrid->Options();
    options.Include(goEditing);
    FLineGrid->SetOptions(options);
    kvld::BindSummaryGrid(*FLineGrid, *FLineProvider, FLogic.LineView());
}

void TfrmDeductionListFrame::WireLineGrid()
{
    kvld::NumberSummaryRows(*FLineProvider, kLocateField);
    FLineProvider->OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string&,
                                                       kvld::TVariant&, int&) { FLogic.LineEdited(); };
    FLineGrid->OnSelectCell = [this](TThunderGrid* Grid, int, int ARow, bool&) {
        FLogic.SetCurrentLine(Grid->GridRowToDataRow(ARow));
    };
    FLineGrid->OnGetCellCanEdit = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                         bool& Value) {
        // Only the cell whose editor is asked for may append a line.
        if (ACol == Grid->Col() && ARow == Grid->Row())
            Value = FLogic.PrepareEdit(Grid->GridRowToDataRow(ARow), FieldName);
        else
            Value = Value && FLogic.LineAt(Grid->GridRowToDataRow(ARow)) != nullptr;
    };
    FLineGrid->OnBeforeChanged = [](TThunderGrid*, int, int, const std::string& FieldName, const std::string&,
                                    std::string& NewValue, bool& CanChange) {
        if (FieldName == "DeductionResult")
            CanChange = kvld::TDeductionListFrame::AcceptDeductionResult(NewValue);
    };
    FLineGrid->OnGetCellButtonStyle = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                             TThunderButtonStyle& Style) {
        if (FieldName == kLocateField)
            Style = kvld::TDeductionListFrame::ShowsLocate(FLogic.LineAt(Grid->GridRowToDataRow(ARow))) ? tgbsEllipsis
                                                                                                         : tgbsNone;
    };
    FLineGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                          std::string&, bool&) {
        if (FieldName == kLocateField)
            FLogic.LocateLine(Grid->GridRowToDataRow(ARow));
    };
    FLineGrid->OnClick = [this](TThunderBaseGrid*) {
        const TThunderColumn* column = FLineGrid->Columns().GetColumn(FLineGrid->Col());
        if (column && column->FieldName() == kLocateField)
            FLogic.LocateLine(FLineGrid->GridRowToDataRow(FLineGrid->Row()));
    };
    FLineGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
}

void TfrmDeductionListFrame::DeleteRuleItemClick() { FLogic.DeleteRuleItem(); }

void TfrmDeductionListFrame::RadioGroupClick()
{
    QAbstractButton* chosen = FRadioGroup->checkedButton();
    FLogic.ChooseKind(chosen ? chosen->text().toStdString() : std::string());
}

void TfrmDeductionListFrame::RefreshGrids()
{
    FQuantityProvider->RefreshView();
    FLineProvider->RefreshView();
    const int lines = FLogic.LineView().GetRowCount();
    if (lines > 0 && FLogic.GetCurrentLine() < 0)
        FLogic.SetCurrentLine(0);
    if (FLogic.GetCurrentLine() >= 0)
        FLineGrid->SetRow(FLineGrid->DataRowToGridRow(FLogic.GetCurrentLine()));
}

void TfrmDeductionListFrame::CloseLineEditor()
{
    if (FLineGrid->EditorMode())
        FLineGrid->SetEditorMode(false);
}
