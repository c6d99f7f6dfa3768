#include "Forms/CadTables/fmDoorWindowSheet.h"

#include "BusiModel/CadTables/kvldDoorWindowSheetEdits.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/CadTables/fmAddDoorWindowSheet.h"
#include "Forms/CadTables/kvldTableGrid.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

const QColor kLocked(250, 250, 210);

constexpr kvld::TTableColumn kColumns[] = {
    {{"Index", "序号", 40}, tdpNone},        {{"Name", "名称", 120}, tdpString},       {{"CompSubClass", "类别", 80}, tdpString},
    {{"Width", "宽(mm)", 80}, tdpFloat},     {{"Height", "高(mm)", 80}, tdpFloat},     {{"Number", "数量(个)", 80}, tdpInteger},
    {{"Notes", "备注", 160}, tdpString},
};

} // namespace

TfrmDoorWindowSheet::TfrmDoorWindowSheet(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmDoorWindowSheet");
    setWindowTitle("门窗表");
    resize(760, 480);
    BuildControls();
    BindGrid();
}

TfrmDoorWindowSheet::~TfrmDoorWindowSheet()
{
    kvld::UnbindTableGrid(*thgDoorWindow, tdpDoorWindow, FView);
}

void TfrmDoorWindowSheet::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    auto action = [this](const char* Text, const char* Hint, const char* Name, void (TfrmDoorWindowSheet::*Run)()) {
        auto* a = new QAction(Text, this);
        a->setObjectName(Name);
        a->setToolTip(Hint);
        if (Run)
            connect(a, &QAction::triggered, this, [this, Run] { (this->*Run)(); });
        return a;
    };
    actAdd = action("新增", "新增柱", "actAdd", &TfrmDoorWindowSheet::AddDefinition);
    // Inserting and editing do nothing in this table; both stay hidden.
    actInsert = action("插入", "插入", "actInsert", nullptr);
    actEdit = action("编辑", "编辑", "actEdit", nullptr);
    actDelete = action("删除", "删除柱", "actDelete", &TfrmDoorWindowSheet::DeleteDefinitions);
    actMoveUp = action("上移", "上移", "actMoveUp", &TfrmDoorWindowSheet::MoveUp);
    actMoveDown = action("下移", "下移", "actMoveDown", &TfrmDoorWindowSheet::MoveDown);
    actCopy = action("复制", "复制粘贴", "actCopy", &TfrmDoorWindowSheet::CopyDefinition);
    actExit = action("退出", "退出", "actExit", nullptr);
    connect(actExit, &QAction::triggered, this, &QDialog::close);
    for (QAction* a : {actAdd, actInsert, actEdit, actDelete, actMoveUp, actMoveDown})
        tools->addAction(a);
    tools->addSeparator()->setVisible(false);
    tools->addAction(actCopy);
    tools->addAction(actExit);
    for (QAction* a : {actInsert, actEdit, actMoveUp, actMoveDown})
        a->setVisible(false);
    layout->addWidget(tools);

    thgDoorWindow = new TThunderGrid(this);
    thgDoorWindow->setObjectName("thgDoorWindow");
    thgDoorWindow->SetMouseDownEnterEditorMode(true);
    layout->addWidget(thgDoorWindow, 1);

    actOK = new QAction("确定", this);
    actOK->setObjectName("actOK");
    actCancel = new QAction("取消", this);
    actCancel->setObjectName("actCancel");
    connect(actOK, &QAction::triggered, this, &QDialog::accept);
    connect(actCancel, &QAction::triggered, this, &QDialog::reject);
    kvld::AddOkCancelRow(*this, *layout, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, actOK, &QAction::trigger);
    connect(btnCancel, &QPushButton::clicked, actCancel, &QAction::trigger);
}

void TfrmDoorWindowSheet::BindGrid()
{
    TThunderGrid* grid = thgDoorWindow;
    kvld::BindTableGrid(*grid, tdpDoorWindow, FView);
    for (const kvld::TTableColumn& column : kColumns)
        kvld::AddTableColumn(*grid, tdpDoorWindow, column);

    kvld::NumberIndexColumn(tdpDoorWindow);
    tdpDoorWindow.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                       kvld::TVariant& Value, int& HRValue) {
        HRValue = CheckValue(ARow, FieldName, Value) ? 0 : -1;
    };
    tdpDoorWindow.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                      kvld::TVariant&, int& HRValue) {
        if (HRValue == 0)
            TakeValue(ARow, FieldName);
    };
    grid->OnGetCellIsReadOnly = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = Value || !kvld::DoorWindowCellEditable(RowDefinition(Grid->GridRowToDataRow(ARow)), FieldName);
    };
    grid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                   TThunderFont& AFont, QColor& Background) {
        const int dataRow = Grid->GridRowToDataRow(ARow);
        if (ACol > 0 && dataRow >= 0 && !kvld::DoorWindowCellEditable(RowDefinition(dataRow), FieldName)) {
            Background = kLocked;
            AFont.Color = Qt::black;
            return;
        }
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    grid->OnAfterSelectCell = [this](TThunderGrid*, int, int, int, int) { UpdateActions(); };
    grid->OnColTitleClick = [this](TThunderBaseGrid*, int ACol, bool&) { TitleClicked(ACol); };
}

TCaComponentSetList* TfrmDoorWindowSheet::DefinitionList() const
{
    return FProject ? FProject->GetComponentSetList() : nullptr;
}

TCaComponentSet* TfrmDoorWindowSheet::CurrentDefinition()
{
    return RowDefinition(thgDoorWindow->GridRowToDataRow(thgDoorWindow->Row()));
}

bool TfrmDoorWindowSheet::Init(TCaProject* Project)
{
    if (!Project)
        return false;
    FProject = Project;
    FView.SetOwnerObject(Project->GetComponentSetList());
    tdpDoorWindow.DataBind();
    tdpDoorWindow.RefreshView();
    thgDoorWindow->SetRow(1);
    thgDoorWindow->SetCol(1);
    RememberCurrent();
    UpdateActions();
    return true;
}

bool TfrmDoorWindowSheet::CheckValue(int DataRow, const std::string& FieldName, kvld::TVariant& Value)
{
    TCaComponentSet* definition = RowDefinition(DataRow);
    TCaComponentSetList* list = DefinitionList();
    if (!definition || !list)
        return false;
    std::string message;
    if (FieldName == "Name") {
        if (kvld::CheckDoorWindowName(*list, Value.AsString(), message))
            return true;
        kvld::ShowError(message);
        return false;
    }
    if (FieldName == "Width" || FieldName == "Height") {
        if (kvld::CheckDoorWindowLength(Value.AsString(), message)) {
            Value = kvld::TVariant(kvld::StrToFloatDef(Value.AsString(), 0));
            return true;
        }
        kvld::ShowInformation(message);
        return false;
    }
    return true;
}

void TfrmDoorWindowSheet::TakeValue(int DataRow, const std::string& FieldName)
{
    TCaDoorWindowSheetViewItem* item = FView.RowItem(DataRow);
    TCaComponentSet* definition = item ? item->GetDataObject() : nullptr;
    if (!definition)
        return;
    if (FieldName == "Name")
        kvld::TakeDoorWindowName(*definition, item->GetName());
    else if (FieldName == "Width" || FieldName == "Height")
        kvld::TakeDoorWindowSize(*definition, kvld::FloatToStr(item->GetWidth()), kvld::FloatToStr(item->GetHeight()));
    else if (FieldName == "Notes")
        kvld::TakeDoorWindowNotes(*definition, item->GetNotes());
    RememberCurrent();
    Rebuild();
    Notify();
}

void TfrmDoorWindowSheet::UpdateActions()
{
    TCaComponentSet* current = CurrentDefinition();
    const int rows = FView.GetRowCount();
    const int row = thgDoorWindow->GridRowToDataRow(thgDoorWindow->Row());
    actAdd->setEnabled(FProject != nullptr);
    actInsert->setEnabled(FProject != nullptr);
    actCopy->setEnabled(current != nullptr);
    actDelete->setEnabled(current != nullptr);
    actEdit->setEnabled(current && current->GetInstanceCount() == 0);
    actMoveUp->setEnabled(rows >= 2 && row > 0);
    actMoveDown->setEnabled(rows >= 2 && row >= 0 && row < rows - 1);
}

void TfrmDoorWindowSheet::RememberCurrent()
{
    FCurRow = thgDoorWindow->Row();
    FCurCol = thgDoorWindow->Col();
}

void TfrmDoorWindowSheet::Rebuild()
{
    tdpDoorWindow.DataBind();
    tdpDoorWindow.RefreshView();
    thgDoorWindow->InvalidateGrid();
    const int rows = FView.GetRowCount();
    int row = FCurRow;
    const int first = thgDoorWindow->DataRowToGridRow(0);
    const int last = thgDoorWindow->DataRowToGridRow(rows - 1);
    if (row < first)
        row = first;
    else if (row > last)
        row = std::max(row - 1, first);
    if (FSelectLast && rows > 0)
        row = last;
    if (const int index = FView.RowOfDefinition(FSelectDefinition); index >= 0)
        row = thgDoorWindow->DataRowToGridRow(index);
    FSelectLast = false;
    FSelectDefinition = nullptr;
    thgDoorWindow->SetRow(row);
    if (FCurCol >= 0)
        thgDoorWindow->SetCol(FCurCol);
    RememberCurrent();
    UpdateActions();
}

void TfrmDoorWindowSheet::Notify()
{
    if (FProject)
        FProject->NotifyObservers(nullptr);
}

void TfrmDoorWindowSheet::AddDefinition()
{
    TCaComponentSetList* list = DefinitionList();
    if (!list)
        return;
    thgDoorWindow->SetEditorMode(false);
    RememberCurrent();
    TfrmAddDoorWindowSheet dialog(this);
    if (!dialog.Init(FProject))
        return;
    const int result = RunAddDialog ? RunAddDialog(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    TCaSysComponentSet* entry = dialog.GetSelectedLibraryEntry();
    if (!entry)
        return;
    FSelectDefinition = kvld::AddDoorWindowDefinition(*list, *entry, dialog.GetTrimmedName(), dialog.TakeWorkingShape());
    Rebuild();
    Notify();
}

void TfrmDoorWindowSheet::DeleteDefinitions()
{
    TCaComponentSetList* list = DefinitionList();
    if (!list)
        return;
    thgDoorWindow->SetEditorMode(false);
    RememberCurrent();
    std::vector<TCaComponentSet*> doomed;
    for (int r = 0; r < FView.GetRowCount(); ++r)
        if (TCaDoorWindowSheetViewItem* item = FView.RowItem(r); item && item->GetSelected() && item->GetDataObject())
            doomed.push_back(item->GetDataObject());
    if (TCaComponentSet* current = CurrentDefinition();
        current && std::find(doomed.begin(), doomed.end(), current) == doomed.end())
        doomed.push_back(current);
    if (doomed.empty()) {
        kvld::ShowInformation("请选择要删除的柱！");
        return;
    }
    if (const std::string refusal = kvld::DoorWindowDeleteRefusal(doomed); !refusal.empty()) {
        kvld::ShowInformation(refusal);
    } else if (kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "确定删除？", "提示")) {
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
            list->Remove(*it);
    }
    Rebuild();
    Notify();
}

void TfrmDoorWindowSheet::CopyDefinition()
{
    TCaComponentSetList* list = DefinitionList();
    TCaComponentSet* current = CurrentDefinition();
    if (!list || !current)
        return;
    thgDoorWindow->SetEditorMode(false);
    RememberCurrent();
    list->DuplicateComponentSet(current);
    FSelectLast = true;
    Rebuild();
    Notify();
}

void TfrmDoorWindowSheet::MoveUp() { MoveCurrent(-1); }

void TfrmDoorWindowSheet::MoveDown() { MoveCurrent(1); }

void TfrmDoorWindowSheet::MoveCurrent(int Step)
{
    TCaComponentSetList* list = DefinitionList();
    const int row = thgDoorWindow->GridRowToDataRow(thgDoorWindow->Row());
    TCaComponentSet* current = RowDefinition(row);
    TCaComponentSet* other = RowDefinition(row + Step);
    if (!list || !current || !other)
        return;
    thgDoorWindow->SetEditorMode(false);
    RememberCurrent();
    // The two swap places, wherever they stand in the list.
    const int a = std::min(list->IndexOf(current), list->IndexOf(other));
    const int b = std::max(list->IndexOf(current), list->IndexOf(other));
    list->Move(b, a);
    list->Move(a + 1, b);
    FSelectDefinition = current;
    Rebuild();
}

void TfrmDoorWindowSheet::TitleClicked(int Column)
{
    TThunderColumn* column = thgDoorWindow->Columns().GetColumn(Column);
    TCaComponentSetList* list = DefinitionList();
    if (!column || !list || column->FieldName() != "Name")
        return;
    thgDoorWindow->SetEditorMode(false);
    RememberCurrent();
    std::string caption = column->Title().Caption();
    const bool down = kvld::NextSortArrow(caption);
    for (int i = 0; i < thgDoorWindow->Columns().Count(); ++i)
        if (TThunderColumn* other = thgDoorWindow->Columns().GetColumn(i); other && other != column)
            other->Title().SetCaption(kvld::WithoutSortArrow(other->Title().Caption()));
    column->Title().SetCaption(caption + (down ? "▼" : "▲"));
    FSelectDefinition = CurrentDefinition();
    list->SortByProps({"Name"}, {down});
    Rebuild();
}
