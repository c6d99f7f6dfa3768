#include "Forms/Summaries/fmSteelDeductionListFrame.h"

#include "BusiModel/Reports/unCaSteelPrjQuantityView.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "Forms/Common/kvldFigureGrid.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Forms/SteelFigures/fmSelHoopSteel.h"
#include "Forms/Summaries/kvldSteelDeductionListFrame.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace {

const kvld::TGridColumn kColumns[] = {
    {"Index", "序号", 30},          {"DispCode", "钢筋名", 100},     {"SteelDiameter", "直径", 39},
    {"SteelLevel", "级别", 32},     {"SteelPicNum", "图号", 31},     {"SteelGraphi", "图形", 180},
    {"SteelMathFormula", "计算式", 251}, {"SteelLength", "长度(mm)", 59}, {"SteelRadical", "根数", 31},
    {"SteelWeight", "单重(kg)", 62}, {"SteelJoinCount", "搭接", 44},  {"SteelWaste", "损耗", 0},
    {"SteelBelong", "钢筋归类", 57}, {"SteelJoinType", "搭接形式", 54}, {"SteelMaterialType", "钢筋类型", 60},
    {"Notes", "备注", 0},
};

const QColor kSystemRow(0xFA, 0xFA, 0xD2);

} // namespace

TfrmSteelDeductionListFrame::TfrmSteelDeductionListFrame(QWidget* Parent)
    : QWidget(Parent), FLogic(std::make_unique<kvld::TSteelDeductionList>()),
      FProvider(std::make_unique<TThunderDataProvider>())
{
    setObjectName("frmSteelDeductionListFrame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolBar = new QToolBar(this);
    layout->addWidget(FToolBar);
    FGrid = new kvld::TFigureGrid(this);
    FGrid->setObjectName("thgSteel");
    FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    const struct {
        const char* Name;
        const char* Caption;
        void (TfrmSteelDeductionListFrame::*Run)();
        bool OnToolBar;
    } commands[] = {
        {"actInsertSteel", "插入", &TfrmSteelDeductionListFrame::InsertSteel, true},
        {"actDelSteel", "删除", &TfrmSteelDeductionListFrame::DeleteSteel, true},
        {"actCopySteel", "复制", &TfrmSteelDeductionListFrame::CopySteel, false},
        {"actPasteSteel", "粘贴", &TfrmSteelDeductionListFrame::PasteSteel, false},
    };
    for (const auto& c : commands) {
        auto* action = new QAction(QString::fromUtf8(c.Caption), this);
        action->setObjectName(c.Name);
        connect(action, &QAction::triggered, this, [this, run = c.Run] { (this->*run)(); });
        if (c.OnToolBar)
            FToolBar->addAction(action);
        FGrid->addAction(action);
        FActions[c.Name] = action;
    }
    FToolBar->addWidget(new QLabel(QString::fromUtf8("该构件的钢筋总重为："), FToolBar));
    FTotalWeight = new QLabel(QString::fromUtf8("0 kg"), FToolBar);
    FTotalWeight->setObjectName("lbTotalWeight");
    FToolBar->addWidget(FTotalWeight);
    layout->addWidget(FGrid);
    kvld::AddSettingsColumns(*FGrid, *FProvider, kColumns, true);
    for (int c = 0; c < FGrid->Columns().Count(); ++c)
        if (TThunderColumn* column = FGrid->Columns().GetColumn(c);
            column->FieldName() == "SteelWaste" || column->FieldName() == "Notes")
            column->SetVisible(false);
    FGrid->SetFixedCols(1);
    FGrid->OnGetRowHeights = [](TThunderGrid* Grid, int ARow, int& Height) {
        Height = ARow < Grid->DataRowToGridRow(0) ? 18 : 30;
    };
    kvld::EnableGridEditing(*FGrid);
    kvld::NumberSummaryRows(*FProvider, "SteelGraphi");
    kvld::BindSummaryGrid(*FGrid, *FProvider, FLogic->View());
    WireGrid();
    FGrid->viewport()->installEventFilter(this);
    ShowComponent(nullptr);
}

TfrmSteelDeductionListFrame::~TfrmSteelDeductionListFrame()
{
    FGrid->SetDataProvider(nullptr);
    FLogic->View().SetDataProvider(nullptr);
    FProvider->SetDataView(nullptr);
}

TThunderGrid& TfrmSteelDeductionListFrame::thgSteel() { return *FGrid; }

bool TfrmSteelDeductionListFrame::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Wheel)
        FWheel = true;
    return QWidget::eventFilter(Watched, Event);
}

TCaSteelPrjQuantityView& TfrmSteelDeductionListFrame::View() { return FLogic->View(); }

QAction* TfrmSteelDeductionListFrame::Action(const std::string& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

void TfrmSteelDeductionListFrame::WireGrid()
{
    FGrid->OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic->CanEdit(Grid->GridRowToDataRow(ARow), FieldName);
    };
    FGrid->OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = FieldName == "SteelGraphi" || FieldName == "SteelWeight" || FieldName == "SteelJoinType" ||
                FieldName == "SteelBelong" || FieldName == "SteelMaterialType" || FieldName == "Index" ||
                FieldName == "SteelLevel";
    };
    FGrid->OnGetCellButtonStyle = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                         TThunderButtonStyle& Style) {
        Style = kvld::TSteelDeductionList::ButtonStyle(FLogic->RowAt(Grid->GridRowToDataRow(ARow)), FieldName);
    };
    FGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                      std::string& Value, bool& SetDataChanged) {
        if (FieldName != "SteelPicNum" || !FLogic->RowAt(Grid->GridRowToDataRow(ARow)))
            return;
        TFrmSelHoopSteel chooser(this);
        if ((RunFigureChooser ? RunFigureChooser(chooser) : chooser.exec()) != QDialog::Accepted)
            return;
        std::string code = Value;
        chooser.GetSelectedName(code);
        if (!FLogic->FigureChosen(Grid->GridRowToDataRow(ARow), code))
            return;
        Value = code;
        SetDataChanged = true;
        FGrid->InvalidateGrid();
    };
    FGrid->OnDrawCell = [this](TThunderGrid* Grid, int ACol, int ARow, const QRect& Rect, TGridDrawState) {
        const TThunderColumn* column = ACol < Grid->Columns().Count() ? Grid->Columns().GetColumn(ACol) : nullptr;
        if (column && column->FieldName() == "SteelGraphi")
            FGrid->DrawSketch(
                [this, row = Grid->GridRowToDataRow(ARow)](kvld::TBitmap32& Canvas, const kvld::TRect& Area) {
                    return FLogic->DrawFigure(row, Canvas, Area);
                },
                Rect.adjusted(1, 1, -1, -1));
    };
    FGrid->OnPickListGetOption = [](TThunderGrid*, int, int, const std::string& FieldName, QStringList& List,
                                    unsigned&) {
        List.clear();
        for (const std::string& code : kvld::TSteelDeductionList::Choices(FieldName))
            List.append(QString::fromStdString(code));
    };
    FGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const TCaSteelPrjQuantityViewItem* row = FLogic->RowAt(Grid->GridRowToDataRow(ARow));
        if (ACol == 0 || !row || row->GetSelected())
            return;
        if (kvld::TSteelDeductionList::IsNewBarRow(row)) {
            Background = Grid->palette().color(QPalette::Base);
            AFont.Color = Qt::black;
        } else if (row->GetSteelOwner() == soSystem) {
            Background = kSystemRow;
            AFont.Color = Qt::black;
        }
    };
    FGrid->OnSelectCell = [this](TThunderGrid* Grid, int ACol, int ARow, bool&) {
        FLastSelectedRow = ARow;
        const int data = Grid->GridRowToDataRow(ARow);
        // Rolling through "序号" with the wheel moves the cursor only.
        const bool wheel = std::exchange(FWheel, false);
        if (ACol == 0 && !wheel)
            if (TCaSteelPrjQuantityViewItem* row = FLogic->RowAt(data)) {
                row->SetSelected(true);
                FGrid->InvalidateGrid();
            }
        UpdateActions();
    };
    FProvider->OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                    kvld::TVariant& Value, int& HRValue) {
        std::string text = Value.AsString();
        if (FLogic->BeforeStore(ARow, FieldName, text))
            Value = text;
        else
            HRValue = -1;
    };
    FProvider->OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                   kvld::TVariant& Value, int&) {
        FLogic->AfterStore(ARow, FieldName, Value.AsString());
        RowsChanged();
    };
}

bool TfrmSteelDeductionListFrame::LoadComponent(TCaBaseComponent* Component)
{
    FLogic->LoadComponent(Component);
    FProvider->DataBind();
    const bool bound = FLogic->SteelList() != nullptr;
    FGrid->setEnabled(bound);
    for (const char* name : {"actDelSteel", "actInsertSteel", "actCopySteel"})
        FActions[name]->setEnabled(bound);
    FLastSelectedRow = -1;
    RowsChanged();
    return true;
}

void TfrmSteelDeductionListFrame::Clear()
{
    FLogic->Clear();
    FGrid->RefreshView();
    RowsChanged();
}

void TfrmSteelDeductionListFrame::ShowComponent(TCaBaseComponent* Component, bool Editable)
{
    LoadComponent(Component);
    // Without a list nothing shows, not even the new-bar row.
    if (!FLogic->SteelList())
        Clear();
    for (const auto& [name, action] : FActions)
        action->setEnabled(action->isEnabled() && Editable);
}

void TfrmSteelDeductionListFrame::RowsChanged()
{
    FGrid->RefreshView();
    FTotalWeight->setText(QString::fromStdString(FLogic->TotalWeightText()));
    UpdateActions();
}

std::vector<int> TfrmSteelDeductionListFrame::ChosenRows() const
{
    std::vector<int> rows;
    const int current = FGrid->GridRowToDataRow(FGrid->Row());
    for (int r = 0; r < FLogic->View().GetRowCount(); ++r) {
        const TCaSteelPrjQuantityViewItem* row = FLogic->RowAt(r);
        if (r == current || (row && row->GetSelected()))
            rows.push_back(r);
    }
    return rows;
}

void TfrmSteelDeductionListFrame::UpdateActions()
{
    const bool bound = FLogic->SteelList() != nullptr;
    const int current = FGrid->GridRowToDataRow(FGrid->Row());
    const bool onLast = current >= FLogic->View().GetRowCount() - 1;
    bool system = false;
    for (const int r : ChosenRows())
        if (const TCaSteelPrjQuantityViewItem* row = FLogic->RowAt(r);
            row && !kvld::TSteelDeductionList::IsNewBarRow(row) && row->GetSteelOwner() == soSystem)
            system = true;
    FActions["actDelSteel"]->setEnabled(bound && !onLast && !system);
    FActions["actCopySteel"]->setEnabled(bound && !onLast);
    FActions["actPasteSteel"]->setEnabled(bound && FLogic->HasCopiedBars());
}

void TfrmSteelDeductionListFrame::InsertSteel()
{
    FLogic->InsertNewBarRow(FGrid->GridRowToDataRow(FGrid->Row()));
    RowsChanged();
}

void TfrmSteelDeductionListFrame::DeleteSteel()
{
    if (FGrid->EditorMode())
        FGrid->SetEditorMode(false);
    const int current = FGrid->GridRowToDataRow(FGrid->Row());
    if (current < 0 || current >= FLogic->View().GetRowCount())
        return;
    if (kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "是否刪除该钢筋信息?", "提示"))
        FLogic->DeleteRows(ChosenRows());
    RowsChanged();
}

void TfrmSteelDeductionListFrame::CopySteel()
{
    FLogic->CopyRows(ChosenRows());
    UpdateActions();
}

void TfrmSteelDeductionListFrame::PasteSteel()
{
    FLogic->Paste(FLastSelectedRow);
    RowsChanged();
}
