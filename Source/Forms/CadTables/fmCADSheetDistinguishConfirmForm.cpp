#include "Forms/CadTables/fmCADSheetDistinguishConfirmForm.h"
#include "Forms/CadTables/kvldTableGrid.h"
#include "Platform/Ui/unCaMessageShowEx.h"

#include "BusiModel/Components/unCaCADSheetData.h"
#include "BusiModel/Params/unCaColorList.h"
#include "Forms/CadTables/fmReplaceAll.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kTitleRows = 1;
// Grid columns before the work columns: the row number and the row flag.
constexpr int kLeadColumns = 2;
const QColor kInvalid(255, 0, 0);

bool IsPropField(const std::string& FieldName) { return FieldName.find("Prop") != std::string::npos; }

} // namespace

TfrmCADSheetDistinguishConfirmForm::TfrmCADSheetDistinguishConfirmForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmCADSheetDistinguishConfirmForm");
    setWindowTitle("CAD表");
    resize(900, 560);
    BuildControls();
    BindGrid();
    FLogic.AskYesNoCancel = [this](std::string_view Text) {
        static_assert(kvld::kAnswerYes == kvld::mrYes && kvld::kAnswerNo == kvld::mrNo &&
                      kvld::kAnswerCancel == kvld::mrCancel);
        return AskQuestion(Text, "提示", true, this);
    };
}

TfrmCADSheetDistinguishConfirmForm::~TfrmCADSheetDistinguishConfirmForm()
{
    kvld::UnbindTableGrid(*thgSheetDistinguish, tdpSheetDistinguish, FView);
}

void TfrmCADSheetDistinguishConfirmForm::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    tbTools = new QToolBar(this);
    QToolBar* tools = tbTools;
    auto action = [this, tools](const char* Text, const char* Name, void (TfrmCADSheetDistinguishConfirmForm::*Run)()) {
        auto* a = new QAction(Text, this);
        a->setObjectName(Name);
        connect(a, &QAction::triggered, this, [this, Run] { (this->*Run)(); });
        tools->addAction(a);
        return a;
    };
    actReplaceAll = action("批量替换", "actReplaceAll", &TfrmCADSheetDistinguishConfirmForm::ReplaceAll);
    tools->addSeparator();
    actInsertRow = action("插入行", "actInsertRow", &TfrmCADSheetDistinguishConfirmForm::InsertRow);
    actDelRow = action("删除行", "actDelRow", &TfrmCADSheetDistinguishConfirmForm::DeleteRows);
    tools->addSeparator();
    actInsertCol = action("插入列", "actInsertCol", &TfrmCADSheetDistinguishConfirmForm::InsertColumn);
    actDelCols = action("删除列", "actDelCols", &TfrmCADSheetDistinguishConfirmForm::DeleteColumns);
    tools->addSeparator();
    actMatchTitle = action("匹配列头", "actMatchTitle", &TfrmCADSheetDistinguishConfirmForm::MatchTitles);
    actClearTitle = action("清空列头", "actClearTitle", &TfrmCADSheetDistinguishConfirmForm::ClearTitles);
    layout->addWidget(tools);

    thgSheetDistinguish = new TThunderGrid(this);
    thgSheetDistinguish->setObjectName("thgSheetDistinguish");
    thgSheetDistinguish->SetMouseDownEnterEditorMode(true);
    layout->addWidget(thgSheetDistinguish, 1);

    pmGrid = new QMenu(this);
    pmGrid->addAction(actInsertCol);
    pmGrid->addAction(actInsertRow);
    pmGrid->addSeparator();
    pmGrid->addAction(actDelCols);
    pmGrid->addAction(actDelRow);

    auto* bottom = new QHBoxLayout();
    lblNote = new QLabel("注：列标题为“空”的列，数据将被舍弃", this);
    lblNote->setObjectName("lblNote");
    bottom->addWidget(lblNote);
    bottom->addStretch();
    bottom->addWidget(new QLabel("对识别结果不满意？", this));
    auto* adjust = new QPushButton("请点这里调整", this);
    adjust->setEnabled(false);
    bottom->addWidget(adjust);
    actOK = new QAction("确定", this);
    actOK->setObjectName("actOK");
    actCancel = new QAction("取消", this);
    actCancel->setObjectName("actCancel");
    connect(actOK, &QAction::triggered, this, [this] { Confirm(); });
    connect(actCancel, &QAction::triggered, this, &QDialog::reject);
    btnOK = new QPushButton("确定", this);
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("取消", this);
    btnCancel->setObjectName("btnCancel");
    btnOK->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, actOK, &QAction::trigger);
    connect(btnCancel, &QPushButton::clicked, actCancel, &QAction::trigger);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);
}

void TfrmCADSheetDistinguishConfirmForm::BindGrid()
{
    TThunderGrid* grid = thgSheetDistinguish;
    FView.SetOwnerObject(&FLogic.Rows());
    kvld::BindTableGrid(*grid, tdpSheetDistinguish, FView);
    TThunderColumn* sno = grid->Columns().Add();
    sno->SetFieldName("Sno");
    sno->Title().SetCaption("序号");
    sno->SetWidth(40);

    tdpSheetDistinguish.OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                               std::string& Value, int&) {
        if (FieldName == "Sno")
            Value = ARow == 0 ? "序号" : std::to_string(ARow);
        else if (FieldName == "Selected" && ARow == 0)
            Value = "选中";
    };
    tdpSheetDistinguish.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow,
                                                             const std::string& FieldName, kvld::TVariant& Value,
                                                             int& HRValue) {
        if (HRValue != 0 || FieldName == "Selected")
            return;
        std::string text = Value.AsString();
        if (!FLogic.BeforeSetText(ARow, FieldName, text))
            HRValue = -1;
        Value = kvld::TVariant(text);
    };
    tdpSheetDistinguish.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow,
                                                            const std::string& FieldName, kvld::TVariant&, int&) {
        FLogic.AfterSetText(ARow, FieldName);
        thgSheetDistinguish->InvalidateGrid();
    };
    grid->OnGetCanEditAcceptKey = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, QChar Key,
                                         bool& CanAccept) {
        CanAccept = FLogic.AcceptsKey(Grid->GridRowToDataRow(ARow), FieldName, Key.unicode());
    };
    grid->OnGetCellButtonStyle = [](TThunderGrid*, int, int ARow, const std::string& FieldName,
                                    TThunderButtonStyle& Style) {
        if (FieldName == "Selected")
            Style = ARow == 1 ? tgbsNone : tgbsCheckBox;
        else
            Style = IsPropField(FieldName) && ARow == 1 ? tgbsDropDown : tgbsNone;
    };
    grid->OnPickListGetOption = [this](TThunderGrid*, int, int ARow, const std::string& FieldName, QStringList& List,
                                       unsigned&) {
        if (!IsPropField(FieldName) || ARow != 1)
            return;
        List.clear();
        std::vector<std::string> captions;
        if (FLogic.OnGetColumnCaptions)
            FLogic.OnGetColumnCaptions(captions);
        for (const std::string& caption : captions)
            List << QString::fromStdString(caption);
    };
    grid->OnGetCellIsReadOnly = [](TThunderGrid*, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = IsPropField(FieldName) && ARow == 1;
    };
    grid->OnGetCellCanEdit = [](TThunderGrid*, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FieldName != "Sno" && !(FieldName == "Selected" && ARow == 1);
    };
    grid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                   TThunderFont& AFont, QColor& Background) {
        const TCaWorkRow* row = FLogic.Rows().RowAt(Grid->GridRowToDataRow(ARow));
        const TCaWorkCell* cell = row ? row->FindCell(FieldName) : nullptr;
        // Each later class of cell takes over from the earlier ones; a flagged
        // data row marks every cell of it.
        std::string rule;
        if (ARow == 0) {
            const bool columnSelected = FLogic.CaptionRow() && FLogic.CaptionRow()->IsCellSelected(FieldName);
            rule = columnSelected ? "selected" : "caption";
        } else if (ACol == Grid->Col() && ARow == Grid->Row()) {
            rule = "CurCell";
        }
        if ((cell && cell->GetSelected()) || (row && ARow > 1 && row->GetAllSelected()))
            rule = "selected";
        if (!rule.empty())
            ApplyNamedGridColors(GlobalColorList(), rule, Background, AFont);
        if (cell && cell->GetInvalid())
            Background = kInvalid;
        if (FieldName == "Selected" && ARow == 1)
            AFont.Font = Grid->font();
        if (FReplaceRunning && ACol == Grid->Col() && ARow == Grid->Row() && ACol >= kLeadColumns && ARow >= 2)
            AFont.Color = Background == kInvalid ? QColor(0, 128, 0) : QColor(255, 0, 0);
    };
    grid->OnColTitleClick = [this](TThunderBaseGrid*, int ACol, bool&) {
        const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
        ColumnTitleClicked(ACol, keys == Qt::ControlModifier);
    };
    grid->installEventFilter(this);
}

void TfrmCADSheetDistinguishConfirmForm::ColumnTitleClicked(int GridColumn, bool Add)
{
    if (GridColumn <= 0 || GridColumn >= thgSheetDistinguish->Columns().Count())
        return;
    FLogic.SelectColumn(thgSheetDistinguish->Columns().GetColumn(GridColumn)->FieldName(), Add);
    UpdateActions();
    thgSheetDistinguish->InvalidateGrid();
}

bool TfrmCADSheetDistinguishConfirmForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != thgSheetDistinguish)
        return QDialog::eventFilter(Watched, Event);
    auto* mouse = dynamic_cast<QMouseEvent*>(Event);
    if (mouse && Event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        const QPoint at = mouse->position().toPoint();
        const TGridCoord cell = thgSheetDistinguish->CellAtPoint(at.x(), at.y());
        if (cell.Y >= kTitleRows) {
            FLogic.ClearColumnSelection();
            if (cell.X == 1)
                FLogic.ClearRowFlags();
        }
    } else if (mouse && Event->type() == QEvent::MouseButtonRelease) {
        if (mouse->button() == Qt::RightButton)
            pmGrid->popup(mouse->globalPosition().toPoint());
        tdpSheetDistinguish.RefreshView();
        UpdateActions();
    }
    return QDialog::eventFilter(Watched, Event);
}

bool TfrmCADSheetDistinguishConfirmForm::Init(const std::string& Caption, int Kind, bool Split,
                                              const TCaCADSheetData* Sheet)
{
    setWindowTitle(QString::fromStdString(Caption));
    FLogic.Init(Kind, Split, Sheet);
    if (Sheet) {
        AddSelectedColumn();
        for (int c = 0; c < FLogic.Cols().GetCount(); ++c)
            AddGridColumn(*FLogic.Cols().ColAt(c), -1);
        RebuildFields();
    }
    Reload();
    UpdateActions();
    return true;
}

void TfrmCADSheetDistinguishConfirmForm::AddSelectedColumn()
{
    TThunderColumn* column = thgSheetDistinguish->Columns().Add();
    column->SetFieldName("Selected");
    column->Title().SetCaption("选中");
    TThunderFont font = column->Font();
    font.Font.setPointSize(8);
    column->SetFont(font);
    column->SetWidth(30);
    column->SetAlignment(taCenter);
}

void TfrmCADSheetDistinguishConfirmForm::AddGridColumn(const TCaWorkCol& Col, int Position)
{
    TThunderGridColumns& columns = thgSheetDistinguish->Columns();
    TThunderColumn* column = columns.Add();
    column->SetFieldName(Col.GetFieldName());
    column->SetWidth(80);
    column->SetButtonStyle(tgbsAuto);
    column->SetDropDownRows(11);
    if (Position >= 0 && Position < columns.Count() - 1)
        columns.Move(columns.Count() - 1, Position);
}

void TfrmCADSheetDistinguishConfirmForm::RebuildFields()
{
    while (tdpSheetDistinguish.FieldCount() > 0)
        tdpSheetDistinguish.DeleteField(tdpSheetDistinguish.FieldCount() - 1);
    TThunderProvField* selected = tdpSheetDistinguish.AddField();
    selected->SetFieldName("Selected");
    selected->SetPropName("Selected");
    selected->SetDataType(tdpBoolean);
    for (int c = 0; c < FLogic.Cols().GetCount(); ++c) {
        TThunderProvField* field = tdpSheetDistinguish.AddField();
        field->SetFieldName(FLogic.Cols().ColAt(c)->GetFieldName());
        field->SetPropName(FLogic.Cols().ColAt(c)->GetPropName());
        field->SetDataType(tdpString);
    }
}

void TfrmCADSheetDistinguishConfirmForm::Reload()
{
    tdpSheetDistinguish.DataBind();
    tdpSheetDistinguish.RefreshView();
    thgSheetDistinguish->InvalidateGrid();
}

void TfrmCADSheetDistinguishConfirmForm::EndEditing() { thgSheetDistinguish->SetEditorMode(false); }

std::set<int> TfrmCADSheetDistinguishConfirmForm::GridSelectedRows() const
{
    std::set<int> rows;
    const TGridRect selection = thgSheetDistinguish->Selection();
    for (int r = selection.Top; r <= selection.Bottom; ++r)
        if (const int row = thgSheetDistinguish->GridRowToDataRow(r); row >= 1 && selection.Top != selection.Bottom)
            rows.insert(row);
    return rows;
}

bool TfrmCADSheetDistinguishConfirmForm::Ask(const char* Question) const
{
    return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Question, "提示");
}

void TfrmCADSheetDistinguishConfirmForm::UpdateActions()
{
    const int current = thgSheetDistinguish->GridRowToDataRow(thgSheetDistinguish->Row());
    std::set<int> selected = GridSelectedRows();
    if (current >= 1)
        selected.insert(current);
    actDelCols->setEnabled(FLogic.CanDeleteColumns());
    actDelRow->setEnabled(FLogic.HasFlaggedRow(selected));
    actInsertCol->setEnabled(FLogic.CanInsertColumn());
    actInsertRow->setEnabled(FLogic.Rows().GetCount() == 1 || current >= 1);
}

void TfrmCADSheetDistinguishConfirmForm::InsertRow()
{
    EndEditing();
    FLogic.InsertRow(thgSheetDistinguish->GridRowToDataRow(thgSheetDistinguish->Row()));
    Reload();
}

void TfrmCADSheetDistinguishConfirmForm::DeleteRows()
{
    std::set<int> selected = GridSelectedRows();
    if (const int current = thgSheetDistinguish->GridRowToDataRow(thgSheetDistinguish->Row()); current >= 1)
        selected.insert(current);
    if (!FLogic.HasFlaggedRow(selected)) {
        kvld::ShowInformation("请选择要删除的行！");
        return;
    }
    if (!Ask("是否删除当前所选中的行？"))
        return;
    FLogic.DeleteRows(selected);
    Reload();
    thgSheetDistinguish->SetRow(kTitleRows);
    UpdateActions();
}

void TfrmCADSheetDistinguishConfirmForm::InsertColumn()
{
    EndEditing();
    int index = -1;
    TCaWorkCol* col = FLogic.InsertColumn(index);
    AddGridColumn(*col, index < 0 ? -1 : index + kLeadColumns);
    RebuildFields();
    Reload();
}

void TfrmCADSheetDistinguishConfirmForm::DeleteColumns()
{
    if (!Ask("是否删除当前所选中的列？"))
        return;
    std::vector<std::string> names;
    FLogic.Rows().GetSelectedColumns(&names);
    TThunderGridColumns& columns = thgSheetDistinguish->Columns();
    for (int c = columns.Count() - 1; c >= kLeadColumns; --c)
        for (const std::string& name : names)
            if (kvld::SameText(columns.GetColumn(c)->FieldName(), name)) {
                columns.Delete(c);
                break;
            }
    thgSheetDistinguish->InvalidateGrid();
    FLogic.DeleteColumns();
    RebuildFields();
    Reload();
    UpdateActions();
}

void TfrmCADSheetDistinguishConfirmForm::MatchTitles()
{
    EndEditing();
    FLogic.MatchCaptions();
    Reload();
}

void TfrmCADSheetDistinguishConfirmForm::ClearTitles()
{
    EndEditing();
    FLogic.ClearCaptions();
    Reload();
}

void TfrmCADSheetDistinguishConfirmForm::ReplaceAll()
{
    EndEditing();
    FReplaceRunning = true;
    TfrmReplaceAll& dialog = kvld::ReplaceAllForm();
    dialog.SetFirstGridColumn(2);
    dialog.SetFirstGridRow(2);
    dialog.SetFirstField(1);
    dialog.SetFirstRow(1);
    dialog.SetColumnOffset(1);
    struct TAfter {
        TfrmCADSheetDistinguishConfirmForm& FForm;
        ~TAfter()
        {
            FForm.FReplaceRunning = false;
            FForm.FLogic.ValidateAllRows();
            FForm.Reload();
        }
    } after{*this};
    if (dialog.Bind(&tdpSheetDistinguish, thgSheetDistinguish))
        dialog.exec();
}

void TfrmCADSheetDistinguishConfirmForm::Confirm()
{
    EndEditing();
    const bool applied = FLogic.Confirm();
    thgSheetDistinguish->InvalidateGrid();
    if (applied)
        accept();
}
