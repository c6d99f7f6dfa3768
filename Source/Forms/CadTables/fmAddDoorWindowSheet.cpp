#include "Forms/CadTables/fmAddDoorWindowSheet.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Forms/CadTables/kvldTableGrid.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kLocked(250, 250, 210);
constexpr const char* kCategory = "门窗洞口";
constexpr const char* kTypes[] = {"门", "窗", "连窗门"};

void AddColumns(TThunderGrid& Grid, TThunderDataProvider& Provider, std::initializer_list<kvld::TGridColumn> Columns)
{
    for (const kvld::TGridColumn& column : Columns)
        kvld::AddTableColumn(Grid, Provider, {column});
}

void Bind(TThunderGrid& Grid, TThunderDataProvider& Provider, TBaseDataView& View)
{
    kvld::BindTableGrid(Grid, Provider, View);
    kvld::NumberIndexColumn(Provider);
}

bool IsSectionShape(TCaListParameterizeShape& Shape)
{
    const TCaParameterizeShapeParamList* results = Shape.GetShapeResultList();
    for (int i = 0; results && i < results->GetCount(); ++i)
        if (const TCaParameterizeShapeParam* result = results->Items(i);
            result && result->GetCode().find("体积") != std::string::npos)
            return false;
    return true;
}

} // namespace

int kvld::TShapeListView::DataBind()
{
    ClearRows();
    if (!List)
        return -1;
    for (int i = 0; i < List->Count(); ++i)
        if (TObject* shape = List->Items(i); Accepts(shape))
            FRows.push_back(shape);
    return 0;
}

TfrmAddDoorWindowSheet::TfrmAddDoorWindowSheet(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmAddDoorWindowSheet");
    setWindowTitle("添加门窗");
    resize(720, 460);
    BuildControls();
    BindShapeGrid();
    BindParamGrid();
}

TfrmAddDoorWindowSheet::~TfrmAddDoorWindowSheet()
{
    framSketchMap->SetShape(nullptr, true);
    kvld::UnbindTableGrid(*thgParamList, tdpParamList, FParamView);
    kvld::UnbindTableGrid(*thgShapeList, tdpShapeList, FShapeView);
}

void TfrmAddDoorWindowSheet::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    auto* typeLabel = new QLabel("类型", this);
    cbbType = new QComboBox(this);
    cbbType->setObjectName("cbbType");
    lblName = new QLabel("名称", this);
    lblName->setObjectName("lblName");
    edtName = new QLineEdit(this);
    edtName->setObjectName("edtName");
    top->addWidget(typeLabel);
    top->addWidget(cbbType);
    top->addWidget(lblName);
    top->addWidget(edtName, 1);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    lblListTitle = new QLabel("     断面类型列表", this);
    lblListTitle->setObjectName("lblListTitle");
    thgShapeList = new TThunderGrid(this);
    thgShapeList->setObjectName("thgShapeList");
    left->addWidget(lblListTitle);
    left->addWidget(thgShapeList, 1);
    auto* right = new QVBoxLayout();
    lblPictureTitle = new QLabel("     断面示意图", this);
    lblPictureTitle->setObjectName("lblPictureTitle");
    framSketchMap = new TframSketchMap(this);
    framSketchMap->setMinimumSize(240, 180);
    thgParamList = new TThunderGrid(this);
    thgParamList->setObjectName("thgParamList");
    thgParamList->SetMouseDownEnterEditorMode(true);
    right->addWidget(lblPictureTitle);
    right->addWidget(framSketchMap, 2);
    right->addWidget(thgParamList, 1);
    middle->addLayout(left, 1);
    middle->addLayout(right, 2);
    layout->addLayout(middle, 1);

    kvld::AddOkCancelRow(*this, *layout, btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAddDoorWindowSheet::OkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbbType, &QComboBox::currentIndexChanged, this, &TfrmAddDoorWindowSheet::ChooseType);
    framSketchMap->Logic().OnApplyDone = [this](kvld::TSketchMap&) { RefreshParams(); };
}

void TfrmAddDoorWindowSheet::BindShapeGrid()
{
    Bind(*thgShapeList, tdpShapeList, FShapeView);
    AddColumns(*thgShapeList, tdpShapeList, {{"Index", "序号", 40}, {"Name", "名称", 140}, {"TypeName", "类别", 80}});
    thgShapeList->OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = Value || FieldName == "Name";
    };
    thgShapeList->OnAfterSelectCell = [this](TThunderGrid* Grid, int, int OldRow, int, int NewRow) {
        if (NewRow != OldRow)
            ChooseShape(Grid->GridRowToDataRow(NewRow));
    };
}

void TfrmAddDoorWindowSheet::BindParamGrid()
{
    Bind(*thgParamList, tdpParamList, FParamView);
    AddColumns(*thgParamList, tdpParamList,
               {{"Index", "序号", 40}, {"Name", "属性名称", 120}, {"ParamExpr", "属性值(mm)", 120}});
    tdpParamList.OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                            std::string& Value, int&) {
        if (FieldName == "Index")
            Value = std::to_string(ARow + 1);
        if (FieldName != "ParamExpr" || Value == "错误")
            return;
        const auto* param = dynamic_cast<TCaParameterizeShapeParam*>(FParamView.GetRowObject(ARow));
        Value += param && param->GetCode().starts_with("Deg") ? "°" : " mm";
    };
    tdpParamList.OnBeforeSetProviderEidtText = [](TThunderDataProvider*, int, const std::string& FieldName,
                                                  kvld::TVariant& Value, int& HRValue) {
        if (HRValue == 0 && FieldName == "ParamExpr" && Value.AsString().empty()) {
            kvld::ShowInformation("属性值不能为空！");
            HRValue = -1;
        }
    };
    tdpParamList.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string&, kvld::TVariant&,
                                                     int& HRValue) {
        if (HRValue != 0 || !FShape)
            return;
        SendChangeNotify(FShape.get(), cdDownward, 0);
        FShape->Calculate();
        framSketchMap->Redraw();
        RefreshParams();
    };
    thgParamList->OnGetCellIsReadOnly = [this](TThunderGrid*, int, int ARow, const std::string& FieldName,
                                               bool& Value) { Value = Value || ParamCellLocked(ARow, FieldName); };
    thgParamList->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                           TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const bool current = ACol == Grid->Col() && ARow == Grid->Row();
        if (!current && FieldName != "Index" && ParamCellLocked(ARow, FieldName)) {
            Background = kLocked;
            AFont.Color = Qt::black;
        }
    };
}

bool TfrmAddDoorWindowSheet::ParamCellLocked(int GridRow, const std::string& FieldName)
{
    return FieldName != "ParamExpr" || !FParamView.GetRowObject(thgParamList->GridRowToDataRow(GridRow));
}

bool TfrmAddDoorWindowSheet::Init(TCaProject* Project)
{
    FProject = Project;
    FTypes.clear();
    TCaComponentStore& store = kvld::SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i)
        if (const TCaSysComponentSet* entry = store.GetSet(i)) {
            const std::string subClass = entry->GetCompSubClass();
            for (const char* type : kTypes)
                if (kvld::SameText(subClass, type))
                    FTypes.push_back(subClass);
        }
    {
        const QSignalBlocker blocker(cbbType);
        cbbType->clear();
        for (const std::string& type : FTypes)
            cbbType->addItem(QString::fromStdString(type));
    }
    if (!FTypes.empty())
        cbbType->setCurrentIndex(0);
    ChooseType(cbbType->currentIndex());
    return true;
}

void TfrmAddDoorWindowSheet::ChooseType(int Index)
{
    FShapeView.List = nullptr;
    if (Index >= 0 && Index < static_cast<int>(FTypes.size()))
        FShapeView.List = GetParameterizeShapeStore().CollectShapes(kCategory, FTypes[Index]);
    tdpShapeList.DataBind();
    tdpShapeList.RefreshView();
    thgShapeList->InvalidateGrid();
    thgShapeList->SetRow(thgShapeList->DataRowToGridRow(0));
    ChooseShape(0);
}

void TfrmAddDoorWindowSheet::ChooseShape(int DataRow)
{
    std::unique_ptr<TCaBaseParameterizeShape> made;
    if (auto* stored = dynamic_cast<TCaListParameterizeShape*>(FShapeView.GetRowObject(DataRow)))
        if ((made = kvld::CreateParameterizeShape(stored->ClassName())))
            made->Assign(stored);
    // Nothing shows the old copy once it is freed.
    framSketchMap->SetShape(nullptr, true);
    FParamView.SetOwnerObject(nullptr);
    FParamView.ClearRows();
    FShape = std::move(made);
    ShowShape();
}

void TfrmAddDoorWindowSheet::ShowShape()
{
    TCaListParameterizeShape* shape = GetWorkingShape();
    framSketchMap->SetShape(shape, false);
    TCaParameterizeShapeParamList* params = shape ? shape->GetShapeParamList() : nullptr;
    const bool section = !shape || IsSectionShape(*shape);
    lblListTitle->setText(section ? "     断面类型列表" : "     参数图类型列表");
    lblPictureTitle->setText(section ? "     断面示意图" : "     参数示意图");
    if (!params || params->GetCount() == 0) {
        lblPictureTitle->hide();
        lblListTitle->setText("     断面示意图");
    } else {
        lblPictureTitle->show();
    }
    FParamView.SetOwnerObject(params);
    RefreshParams();
}

void TfrmAddDoorWindowSheet::RefreshParams()
{
    tdpParamList.DataBind();
    tdpParamList.RefreshView();
    thgParamList->InvalidateGrid();
}

TCaSysComponentSet* TfrmAddDoorWindowSheet::GetSelectedLibraryEntry() const
{
    const int index = cbbType->currentIndex();
    if (index < 0 || index >= static_cast<int>(FTypes.size()))
        return nullptr;
    TCaComponentStore& store = kvld::SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i)
        if (TCaSysComponentSet* entry = store.GetSet(i); entry && kvld::SameText(entry->GetCompSubClass(), FTypes[index]))
            return entry;
    return nullptr;
}

std::string TfrmAddDoorWindowSheet::GetTrimmedName() const { return edtName->text().trimmed().toStdString(); }

TCaListParameterizeShape* TfrmAddDoorWindowSheet::GetWorkingShape() const
{
    return dynamic_cast<TCaListParameterizeShape*>(FShape.get());
}

std::unique_ptr<TCaBaseParameterizeShape> TfrmAddDoorWindowSheet::TakeWorkingShape()
{
    // The sketch frame forgets the shape before it changes hands.
    framSketchMap->SetShape(nullptr, true);
    FParamView.SetOwnerObject(nullptr);
    RefreshParams();
    return std::move(FShape);
}

void TfrmAddDoorWindowSheet::OkClicked()
{
    thgParamList->SetEditorMode(false);
    if (GetTrimmedName().empty()) {
        kvld::ShowInformation(lblName->text().toStdString() + "不能为空，请补充！");
        edtName->setFocus();
        return;
    }
    const std::string typed = edtName->text().toStdString();
    if (TCaComponentSetList* list = FProject ? FProject->GetComponentSetList() : nullptr)
        for (int i = 0; i < list->GetCount(); ++i)
            if (const TCaComponentSet* set = list->GetComponentSet(i); set && kvld::SameText(set->GetName(), typed)) {
                kvld::ShowInformation("该工程内已经存在“" + typed + "”，请修改！");
                return;
            }
    accept();
}
