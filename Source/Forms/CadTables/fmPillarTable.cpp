#include "Forms/CadTables/fmPillarTable.h"

#include "BusiModel/CadTables/kvldPillarTableEdits.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSingleFloorList.h"
#include "Forms/CadTables/kvldTableGrid.h"
#include "Forms/Common/fmChooseHoopSteel.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

const QColor kPillarRow(192, 220, 192);
const QColor kOverridden(255, 0, 0);

constexpr kvld::TTableColumn kColumns[] = {
    {{"Index", "序号", 40}},
    {{"DisplayFloorHeight", "名称/标高(m)", 110}},
    {{"Floor", "楼层编号", 80}},
    {{"Size", "b*h(mm)/直径(mm)", 130}},
    {{"AllLongSteel", "全部纵筋", 90}},
    {{"CornerSteel", "角筋", 80}},
    {{"BLongSteel", "b边一侧中部筋", 100}},
    {{"HLongSteel", "h边一侧中部筋", 100}},
    {{"HoopSteel", "箍筋", 100}},
    {{"HoopType", "肢数", 70}},
};

} // namespace

TfrmPillarTable::TfrmPillarTable(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmPillarTable");
    setWindowTitle("柱表");
    resize(960, 560);
    BuildControls();
    BindGrid();
}

TfrmPillarTable::~TfrmPillarTable()
{
    kvld::UnbindTableGrid(*thgPillarTable, tdpPillarTable, FView);
}

void TfrmPillarTable::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    auto action = [this](const char* Text, const char* Name, void (TfrmPillarTable::*Run)()) {
        auto* a = new QAction(Text, this);
        a->setObjectName(Name);
        connect(a, &QAction::triggered, this, [this, Run] { (this->*Run)(); });
        return a;
    };
    actAddPillar = action("新增柱", "actAddPillar", &TfrmPillarTable::AddPillar);
    actAddPillarLayer = action("新增柱层", "actAddPillarLayer", &TfrmPillarTable::AddPillarLayer);
    actCopy = action("复制", "actCopy", &TfrmPillarTable::CopyItem);
    actDelete = action("删除", "actDelete", &TfrmPillarTable::DeleteItems);
    actExpand = action("展开", "actExpand", &TfrmPillarTable::ExpandAll);
    actCollapse = action("折叠", "actCollapse", &TfrmPillarTable::CollapseAll);
    pmGrid = new QMenu(this);
    for (QAction* a : {actAddPillar, actAddPillarLayer, actCopy, actDelete, actExpand, actCollapse}) {
        tools->addAction(a);
        pmGrid->addAction(a);
    }
    layout->addWidget(tools);

    thgPillarTable = new TThunderGrid(this);
    thgPillarTable->setObjectName("thgPillarTable");
    thgPillarTable->SetMouseDownEnterEditorMode(true);
    thgPillarTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(thgPillarTable, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { pmGrid->popup(thgPillarTable->mapToGlobal(At)); });
    layout->addWidget(thgPillarTable, 1);

    actOK = new QAction("确定", this);
    actOK->setObjectName("actOK");
    actCancel = new QAction("取消", this);
    actCancel->setObjectName("actCancel");
    actExit = new QAction("退出", this);
    actExit->setObjectName("actExit");
    connect(actOK, &QAction::triggered, this, &QDialog::accept);
    connect(actCancel, &QAction::triggered, this, &QDialog::reject);
    connect(actExit, &QAction::triggered, this, &QDialog::reject);
    tools->addSeparator();
    tools->addAction(actExit);
    kvld::AddOkCancelRow(*this, *layout, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, actOK, &QAction::trigger);
    connect(btnCancel, &QPushButton::clicked, actCancel, &QAction::trigger);
}

void TfrmPillarTable::BindGrid()
{
    TThunderGrid* grid = thgPillarTable;
    kvld::BindTableGrid(*grid, tdpPillarTable, FView);
    for (const kvld::TTableColumn& column : kColumns)
        kvld::AddTableColumn(*grid, tdpPillarTable, column);

    kvld::NumberIndexColumn(tdpPillarTable);
    tdpPillarTable.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                        kvld::TVariant& Value, int& HRValue) {
        if (HRValue != 0)
            return;
        TCaPillarItem* item = RowItem(ARow);
        std::string text = Value.AsString();
        if (!item || !FProject || !CheckValue(*item, ARow, FieldName, text)) {
            HRValue = -1;
            return;
        }
        Value = kvld::TVariant(text);
    };
    tdpPillarTable.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string&,
                                                       kvld::TVariant&, int&) { thgPillarTable->InvalidateGrid(); };
    grid->OnGetCanEditAcceptKey = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, QChar Key,
                                         bool& CanAccept) {
        const TCaPillarItem* item = RowItem(Grid->GridRowToDataRow(ARow));
        CanAccept = kvld::PillarTableAcceptsKey(FieldName, item && !item->IsPillar(), Key.unicode());
    };
    grid->OnGetCellButtonStyle = [](TThunderGrid*, int, int, const std::string& FieldName,
                                    TThunderButtonStyle& Style) {
        Style = FieldName == "HoopType" ? tgbsEllipsis : tgbsNone;
    };
    grid->OnEditButtonClick = [this](TThunderGrid*, int, int ARow, const std::string& FieldName, std::string& Value,
                                     bool& SetDataChanged) {
        if (FieldName == "HoopType")
            ChooseHoop(ARow, Value, SetDataChanged);
    };
    grid->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        if (FieldName == "Index" || FieldName == "Floor")
            Value = false;
    };
    grid->OnGetCellIsReadOnly = [this](TThunderGrid*, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = Value || CellIsLocked(ARow, FieldName);
    };
    grid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                   TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const TCaPillarItem* item = RowItem(Grid->GridRowToDataRow(ARow));
        if (!item)
            return;
        // The current cell keeps the highlight the shared colours gave it.
        const bool current = ACol == Grid->Col() && ARow == Grid->Row();
        if (item->IsPillar() && !current)
            Background = kPillarRow;
        else if (item->IsOverridden(FieldName))
            AFont.Color = kOverridden;
        if ((FieldName == "Floor" || CellIsLocked(ARow, FieldName)) && !current)
            Background = palette().color(QPalette::Button);
    };
    grid->OnAfterSelectCell = [this](TThunderGrid*, int, int, int, int) { UpdateActions(); };
}

TCaPillarItem* TfrmPillarTable::RowItem(int DataRow)
{
    return dynamic_cast<TCaPillarItem*>(FView.GetRowObject(DataRow));
}

bool TfrmPillarTable::CellIsLocked(int GridRow, const std::string& FieldName)
{
    const TCaPillarItem* item = RowItem(thgPillarTable->GridRowToDataRow(GridRow));
    return FieldName == "Floor" || (item && kvld::PillarTableLocksField(item->GetSteelInputMode(), FieldName));
}

bool TfrmPillarTable::Init(TCaProject* Project)
{
    if (!Project)
        return false;
    FProject = Project;
    FModified = Project->Modified();
    FTable = &Project->GetCompTypeList().GetPillarItemList();
    FMemento = std::make_unique<TCaPillarItemListMemenTo>();
    FMemento->SaveState(FTable);
    FView.SetOwnerObject(FTable);
    if (TCaBuildingFloorList* storeys = Project->GetBuildingFloorList())
        GlobalSingleFloorList().RebuildFrom(*storeys);
    FConcreteGrades.clear();
    if (const TOptionList* options = GetGlobalOptionList())
        if (const TOption* grades = options->FindOption("砼等级列表"))
            grades->GetCodes(FConcreteGrades);
    Reload();
    thgPillarTable->SetRow(1);
    thgPillarTable->SetCol(1);
    RememberCurrent();
    UpdateActions();
    return true;
}

void TfrmPillarTable::done(int Result)
{
    thgPillarTable->SetEditorMode(false);
    if (Result != QDialog::Accepted && FMemento && FTable) {
        FMemento->RestoreState(FTable);
        FProject->SetDirty(FModified);
        Reload();
    }
    QDialog::done(Result);
}

bool TfrmPillarTable::CheckValue(TCaPillarItem& Item, int DataRow, const std::string& FieldName, std::string& Value)
{
    if (FieldName == "DisplayFloorHeight")
        return CheckDisplayFloorHeight(Item, DataRow, Value);
    std::string message;
    if (kvld::CheckPillarTableSteel(FieldName, Value, message) == kvld::TPillarTableCheck::Taken)
        return true;
    kvld::ShowInformation(message);
    return false;
}

bool TfrmPillarTable::CheckDisplayFloorHeight(TCaPillarItem& Item, int DataRow, const std::string& Value)
{
    if (Value.empty()) {
        kvld::ShowError("构件名称或标高不可为空!");
        return false;
    }
    if (Item.IsPillar()) {
        for (int r = 0; r < FView.GetRowCount(); ++r)
            if (const TCaPillarItem* other = RowItem(r); r != DataRow && other && other->GetDisplayFloorHeight() == Value) {
                kvld::ShowInformation("构件名称重复!");
                return false;
            }
        return true;
    }
    std::string message;
    if (!Item.ValidateDisplayFloorHeight(Value, message)) {
        kvld::ShowInformation(message);
        return false;
    }
    return true;
}

void TfrmPillarTable::ChooseHoop(int GridRow, std::string& Value, bool& Changed)
{
    TCaPillarItem* item = RowItem(thgPillarTable->GridRowToDataRow(GridRow));
    if (!item)
        return;
    TFrmChooseHoopSteel dialog(this);
    dialog.InitChoice(Value, item->GetBSide(), item->GetHSide());
    const int result = RunHoopChooser ? RunHoopChooser(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    Value = dialog.Limbs();
    item->SetBSide(dialog.GetBSideIndex());
    item->SetHSide(dialog.GetHSideIndex());
    Changed = true;
}

void TfrmPillarTable::UpdateActions()
{
    const bool hasItem = RowItem(thgPillarTable->GridRowToDataRow(thgPillarTable->Row())) != nullptr;
    const bool hasRows = FView.GetRowCount() > 0;
    actAddPillar->setEnabled(FProject != nullptr);
    actCopy->setEnabled(hasItem);
    actDelete->setEnabled(hasItem);
    actAddPillarLayer->setEnabled(hasItem);
    actExpand->setEnabled(hasRows);
    actCollapse->setEnabled(hasRows);
}

void TfrmPillarTable::RememberCurrent()
{
    FCurRow = thgPillarTable->Row();
    FCurCol = thgPillarTable->Col();
}

void TfrmPillarTable::Reload()
{
    tdpPillarTable.DataBind();
    tdpPillarTable.RefreshView();
    thgPillarTable->InvalidateGrid();
}

void TfrmPillarTable::Rebuild()
{
    Reload();
    const int rows = FView.GetRowCount();
    int row = std::max(FCurRow, 1);
    if (rows == 0 || row > rows)
        row = 1;
    if (FSelectLast && rows > 0)
        row = rows;
    if (FSelectItem)
        if (const int index = FView.IndexOfRowObject(FSelectItem); index >= 0)
            row = thgPillarTable->DataRowToGridRow(index);
    FSelectLast = false;
    FSelectItem = nullptr;
    thgPillarTable->SetRow(row);
    if (FCurCol >= 0)
        thgPillarTable->SetCol(FCurCol);
    RememberCurrent();
    UpdateActions();
}

void TfrmPillarTable::AddPillar()
{
    if (!FTable)
        return;
    thgPillarTable->SetEditorMode(false);
    RememberCurrent();
    FTable->AddPillar();
    FSelectLast = true;
    Rebuild();
}

void TfrmPillarTable::AddPillarLayer()
{
    thgPillarTable->SetEditorMode(false);
    RememberCurrent();
    TCaPillarItem* item = RowItem(thgPillarTable->GridRowToDataRow(FCurRow));
    TCaPillarItem* pillar = item && !item->IsPillar() ? item->GetPillar() : item;
    if (!pillar || !FTable)
        return;
    pillar->Expand(false);
    FSelectItem = pillar->RowAt(FTable->AddFloorRow(*pillar));
    Rebuild();
}

void TfrmPillarTable::CopyItem()
{
    thgPillarTable->SetEditorMode(false);
    RememberCurrent();
    TCaPillarItem* item = RowItem(thgPillarTable->GridRowToDataRow(FCurRow));
    if (!item || !FTable)
        return;
    if (item->IsPillar()) {
        FTable->CopyItem(*item);
        FSelectLast = true;
    } else if (TCaPillarItem* pillar = item->GetPillar()) {
        FTable->CopyItem(*item);
        FSelectItem = pillar->RowAt(pillar->GetCount() - 1);
    }
    Rebuild();
}

void TfrmPillarTable::DeleteItems()
{
    thgPillarTable->SetEditorMode(false);
    RememberCurrent();
    std::set<int> rows;
    const TGridRect selection = thgPillarTable->Selection();
    if (selection.Top != selection.Bottom)
        for (int r = selection.Top; r <= selection.Bottom; ++r)
            if (RowItem(thgPillarTable->GridRowToDataRow(r)))
                rows.insert(thgPillarTable->GridRowToDataRow(r));
    for (int r = 0; r < FView.GetRowCount(); ++r)
        if (const TCaPillarItem* item = RowItem(r); item && item->GetSelected())
            rows.insert(r);
    const TCaPillarItem* current = RowItem(thgPillarTable->GridRowToDataRow(FCurRow));
    if (current)
        rows.insert(thgPillarTable->GridRowToDataRow(FCurRow));
    if (rows.empty()) {
        kvld::ShowInformation("请选择要删除的柱或柱层！");
        return;
    }
    const char* question = rows.size() > 1       ? "确定删除选中的记录？"
                           : current && current->IsPillar() ? "确定删除柱？"
                                                            : "确定删除柱层？";
    if (kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, question, "提示")) {
        std::vector<TCaPillarItem*> items;
        for (int r : rows)
            items.push_back(RowItem(r));
        // Last first: a layer goes before the pillar that owns it.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (auto* owner = Supports<IList>((*it)->GetOwner()))
                owner->Remove(*it);
    }
    FCurRow = std::max(FCurRow - 1, 1);
    Rebuild();
}

void TfrmPillarTable::ExpandAll()
{
    thgPillarTable->SetEditorMode(false);
    RememberCurrent();
    FView.ExpandAll();
    Rebuild();
}

void TfrmPillarTable::CollapseAll()
{
    thgPillarTable->SetEditorMode(false);
    RememberCurrent();
    FView.CollapseAll();
    Rebuild();
}
