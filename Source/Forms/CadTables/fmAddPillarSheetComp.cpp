#include "Forms/CadTables/fmAddPillarSheetComp.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/CadTables/kvldTableGrid.h"
#include "Forms/ComponentSet/kvldComponentSetFloors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr kvld::TTableColumn kColumns[] = {
    {{"Index", "序号", 40}, tdpNone},          {{"Selected", "选中", 40}, tdpBoolean},
    {{"DispName", "柱号", 100}, tdpString},    {{"SectionSize", "截面尺寸(mm)", 120}, tdpString},
    {{"Name", "名称", 120}, tdpString},        {{"Width", "宽(mm)", 80}, tdpFloat},
    {{"Height", "高(mm)", 80}, tdpFloat},      {{"Notes", "备注", 160}, tdpString},
};

bool PillarModeColumn(std::string_view Field) { return Field == "DispName" || Field == "SectionSize"; }
bool DoorWindowModeColumn(std::string_view Field)
{
    return Field == "Name" || Field == "Width" || Field == "Height" || Field == "Notes";
}

} // namespace

TfrmAddPillarSheetComp::TfrmAddPillarSheetComp(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmAddPillarSheetComp");
    setWindowTitle("从柱表添加构件类");
    resize(560, 460);
    BuildControls();
    BindGrid();
    // The door/window rows keep only the caller's kind of definition.
    FDoorWindowView.OnFilterRow = [this](TObject* Object, bool& Accept) {
        auto* definition = dynamic_cast<TCaComponentSet*>(Object);
        Accept = Accept && definition && definition->GetCompCategory() == FCategory &&
                 definition->GetCompSubClass() == FSubClass;
    };
}

TfrmAddPillarSheetComp::~TfrmAddPillarSheetComp()
{
    kvld::UnbindTableGrid(*thgCompList, tdpCompList, FPillarView);
    FDoorWindowView.SetDataProvider(nullptr);
}

void TfrmAddPillarSheetComp::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    auto action = [this, tools](const char* Text, const char* Name, std::function<bool(bool)> Tick) {
        QAction* a = tools->addAction(Text);
        a->setObjectName(Name);
        connect(a, &QAction::triggered, this, [this, Tick = std::move(Tick)] { ForEachRow(Tick); });
        return a;
    };
    actSelectAll = action("全选", "actSelectAll", [](bool) { return true; });
    actSelectNone = action("全不选", "actSelectNone", [](bool) { return false; });
    actInvert = action("反选", "actInvert", [](bool Ticked) { return !Ticked; });
    layout->addWidget(tools);

    thgCompList = new TThunderGrid(this);
    thgCompList->setObjectName("thgCompList");
    thgCompList->SetMouseDownEnterEditorMode(true);
    layout->addWidget(thgCompList, 1);
    lblNote1 = new QLabel("注：只展示柱表中与当前图纸有交叉楼层的构件，", this);
    lblNote1->setObjectName("lblNote1");
    lblNote2 = new QLabel("同一构件只展示符合条件的第一个柱层。", this);
    lblNote2->setObjectName("lblNote2");
    layout->addWidget(lblNote1);
    layout->addWidget(lblNote2);

    kvld::AddOkCancelRow(*this, *layout, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAddPillarSheetComp::OkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAddPillarSheetComp::BindGrid()
{
    TThunderGrid* grid = thgCompList;
    kvld::BindTableGrid(*grid, tdpCompList, FPillarView);
    for (const kvld::TTableColumn& def : kColumns) {
        TThunderColumn* column = kvld::AddTableColumn(*grid, tdpCompList, def);
        const bool tick = std::string_view(def.Column.Field) == "Selected";
        column->SetReadOnly(!tick);
        if (tick)
            column->SetButtonStyle(tgbsCheckBox);
    }
    kvld::NumberIndexColumn(tdpCompList);
    ShowModeColumns();
}

void TfrmAddPillarSheetComp::ShowModeColumns()
{
    TThunderGrid* grid = thgCompList;
    for (int c = 0; c < grid->Columns().Count(); ++c) {
        TThunderColumn* column = grid->Columns().GetColumn(c);
        const std::string field = column->FieldName();
        if (PillarModeColumn(field))
            column->SetVisible(FMode == PillarMode);
        else if (DoorWindowModeColumn(field))
            column->SetVisible(FMode == DoorWindowMode);
    }
}

TBaseDataView& TfrmAddPillarSheetComp::CurrentView()
{
    if (FMode == DoorWindowMode)
        return FDoorWindowView;
    return FPillarView;
}

void TfrmAddPillarSheetComp::SetMode(int Mode)
{
    if (Mode == FMode || (Mode != PillarMode && Mode != DoorWindowMode))
        return;
    CurrentView().SetDataProvider(nullptr);
    FMode = Mode;
    tdpCompList.SetDataView(&CurrentView());
    CurrentView().SetDataProvider(&tdpCompList);
    ShowModeColumns();
}

void TfrmAddPillarSheetComp::SetFilter(std::string_view Category, std::string_view SubClass)
{
    FCategory = Category;
    FSubClass = SubClass;
}

bool TfrmAddPillarSheetComp::Init(TCaProject* Project)
{
    if (!Project || !Project->GetCurBluePrint())
        return false;
    FProject = Project;
    // The pillar layers are matched against the floor range of the sheet's floor.
    TCaBluePrintMapToFloor* floor = kvld::SheetFloorMap(Project->GetCurBluePrint());
    FFloorText = floor ? floor->GetFloorNo() : std::string();
    if (FMode == PillarMode) {
        FPillarView.SetFloorText(FFloorText);
        FPillarView.SetOwnerObject(&Project->GetCompTypeList().GetPillarItemList());
    } else
        FDoorWindowView.SetOwnerObject(Project->GetComponentSetList());
    tdpCompList.DataBind();
    ForEachRow([](bool) { return true; });
    return true;
}

TCaBaseItem* TfrmAddPillarSheetComp::RowItem(int Row)
{
    if (FMode == DoorWindowMode)
        return FDoorWindowView.RowItem(Row);
    return FPillarView.ItemAt(Row);
}

int TfrmAddPillarSheetComp::RowCount() { return CurrentView().GetRowCount(); }

bool TfrmAddPillarSheetComp::IsTicked(int Row)
{
    const TCaBaseItem* item = RowItem(Row);
    return item && item->GetSelected();
}

void TfrmAddPillarSheetComp::SetTicked(int Row, bool Value)
{
    if (TCaBaseItem* item = RowItem(Row))
        item->SetSelected(Value);
}

template <typename F> void TfrmAddPillarSheetComp::ForEachRow(F Change)
{
    for (int r = 0; r < RowCount(); ++r)
        SetTicked(r, Change(IsTicked(r)));
    thgCompList->InvalidateGrid();
}

const std::vector<TObject*>& TfrmAddPillarSheetComp::GetSelectedItems()
{
    FSelected.clear();
    for (int r = 0; r < RowCount(); ++r) {
        if (!IsTicked(r))
            continue;
        if (FMode == DoorWindowMode)
            FSelected.push_back(FDoorWindowView.RowItem(r));
        else if (TObject* layer = FPillarView.ItemAt(r)->GetDataObject())
            FSelected.push_back(layer);
    }
    return FSelected;
}

void TfrmAddPillarSheetComp::OkClicked()
{
    if (GetSelectedItems().empty()) {
        kvld::ShowInformation(FMode == PillarMode ? "请选择要生成的砼柱构件类！" : "请选择要生成的门窗构件类！");
        return;
    }
    accept();
}
