#include "Forms/Properties/fmUserCompProperties.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Common/kvldParamGridPictures.h"
#include "Forms/Properties/fmSysPropertyDlg.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Settings/fmModiExpr.h"
#include "Forms/ShapeEditor/fmComponentPicture.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QColor ShapeColour(int Colour) { return QColor::fromRgba(kvld::Color32(static_cast<kvld::TColor>(Colour))); }

// The box refilled with Names, showing Text.
void Refill(QComboBox* Box, const TStringList& Names, const std::string& Text)
{
    Box->clear();
    for (int i = 0; i < Names.Count(); ++i)
        Box->addItem(QString::fromStdString(Names.Get(i)));
    Box->setCurrentText(QString::fromStdString(Text));
}

} // namespace

TfrmUserCompProperties::TfrmUserCompProperties(QWidget* Parent)
    : QWidget(Parent), FProvider(std::make_unique<TThunderDataProvider>()),
      FView(std::make_unique<TCaCompParamTreeView>())
{
    setObjectName("frmUserCompProperties");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(this);
    tools->setObjectName("tbProperties");
    const auto action = [&](const char* Name, const char* Caption) { return kvld::AddToolAction(*tools, Name, Caption); };
    actNew = action("actNew", "新增");
    actEdit = action("actEdit", "编辑");
    actInsert = action("actInsert", "插入");
    actDelete = action("actDelete", "删除");
    actExpr = action("actExpr", "表达式");
    actUp = action("actUp", "向上");
    actDown = action("actDown", "向下");
    layout->addWidget(tools);

    pgcProperties = new QTabWidget(this);
    pgcProperties->setObjectName("pgcProperties");
    tsProperties = new QWidget(pgcProperties);
    tsProperties->setObjectName("tsProperties");
    auto* page = new QVBoxLayout(tsProperties);
    page->setContentsMargins(0, 0, 0, 0);
    FGrid = new TParamPictureGrid(tsProperties);
    FGrid->setObjectName("thgProperties");
    page->addWidget(FGrid);
    pgcProperties->addTab(tsProperties, QString::fromUtf8("属性"));
    tsPicture = new QWidget(pgcProperties);
    tsPicture->setObjectName("tsPicture");
    auto* pictures = new QVBoxLayout(tsPicture);
    frmComponentPicture = new TfrmComponentPicture(tsPicture);
    pictures->addWidget(frmComponentPicture);
    pgcProperties->addTab(tsPicture, QString::fromUtf8("图片"));
    pgcProperties->setCurrentWidget(tsProperties);
    layout->addWidget(pgcProperties, 1);

    gbComponent = new QGroupBox(this);
    gbComponent->setObjectName("gbComponent");
    auto* kinds = new QHBoxLayout(gbComponent);
    const auto box = [&](const char* Caption, const char* Name) {
        kinds->addWidget(new QLabel(QString::fromUtf8(Caption), gbComponent));
        auto* made = new QComboBox(gbComponent);
        made->setObjectName(Name);
        made->setEditable(true);
        kinds->addWidget(made, 1);
        return made;
    };
    cbbFloor = box("楼层", "cbbFloor");
    cbbSpec = box("专业类别", "cbbSpec");
    cbbCategory = box("构件大类", "cbbCategory");
    cbbSubClass = box("构件小类", "cbbSubClass");
    layout->addWidget(gbComponent);
    // The boxes only offer what fits: the frame writes none of them back.
    const auto refillBelow = [this](QComboBox* Box, QComboBox* Below, bool Categories) {
        connect(Box, &QComboBox::currentTextChanged, this, [this, Below, Categories](const QString& Text) {
            TCaProject* project = FLogic.GetProject();
            if (FFilling || !project)
                return;
            TStringList names;
            const std::string above = Text.trimmed().toStdString();
            if (Categories)
                project->GetCompTypeList().GetCompCategoryNames(above, names);
            else
                project->GetCompTypeList().GetCompSubClassNames(above, names);
            Refill(Below, names, Below->currentText().toStdString());
        });
    };
    refillBelow(cbbSpec, cbbCategory, true);
    refillBelow(cbbCategory, cbbSubClass, false);

    BuildGrid();
    FLogic.OnPropertyDialog = [this](TCaCompParam& Param, int Mode) {
        TfrmSysPropertyDlg dialog(window());
        return dialog.Setup(Param, Mode) && dialog.exec() == QDialog::Accepted;
    };
    FLogic.OnEditExpression = [this](TCaTemplateComponent& Component, std::string& Expr) {
        return kvld::RunModiExpr(window(), Component, Expr, Expr, false, Expr);
    };
    FLogic.OnConfirm = [](const std::string& Text) {
        return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "确认");
    };
    FLogic.OnInfo = [](const std::string& Text) { kvld::ShowInformation(Text); };
    FLogic.OnRefresh = [this] { Rebind(); };
    const auto run = [this](QAction* Action, auto Command) {
        connect(Action, &QAction::triggered, this, [this, Command] {
            FGrid->SetEditorMode(false);
            Command();
            UpdateActions();
        });
    };
    run(actNew, [this] { FLogic.NewParam(false); });
    run(actInsert, [this] { FLogic.NewParam(true); });
    run(actEdit, [this] { FLogic.EditParam(); });
    run(actDelete, [this] { FLogic.DeleteParam(); });
    run(actExpr, [this] { FLogic.EditExpression(); });
    run(actUp, [this] { Move(-1); });
    run(actDown, [this] { Move(1); });
    UpdateActions();
}

TfrmUserCompProperties::~TfrmUserCompProperties()
{
    FGrid->SetDataProvider(nullptr);
}

TThunderGrid& TfrmUserCompProperties::thgProperties() const { return *FGrid; }

void TfrmUserCompProperties::BuildGrid()
{
    kvld::AddGridColumns(*FGrid, {{"Code", "属性名", 106},
                                  {"ParamExpr", "表达式", 193},
                                  {"AdjTag", "调整值", 60},
                                  {"ISLock", "锁定", 30},
                                  {"ParamResult", "结果", 67},
                                  {"Units", "单位", 57},
                                  {"Notes", "备注", 78}});
    kvld::AddProviderFields(*FProvider, {"Code", "ParamExpr", "AdjTag", "ISLock", "ParamResult", "Units", "Notes"});
    FView->SetDataProvider(FProvider.get());
    FProvider->SetDataView(FView.get());
    kvld::BindPropertyGrid(*FGrid, *FProvider,
                           {[this](int Row, const std::string& Field) {
                                return FLogic.CanEditCell(FView->GetRowObject(Row), Field);
                            },
                            [this](int Row, const std::string& Field) {
                                return FLogic.IsCellReadOnly(FView->GetRowObject(Row), Field);
                            },
                            [this](int Row, const std::string& Field, std::vector<std::string>& Items) {
                                return FLogic.PickList(FView->GetRowObject(Row), Field, Items);
                            }});
    FProvider->OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                    kvld::TVariant& Value, int& HRValue) {
        if (FieldName != "ParamExpr" && FieldName != "Units" && FieldName != "Notes" && FieldName != "AdjTag")
            return;
        std::string text = Value.AsString();
        if (!FLogic.BeforeStore(FView->GetRowObject(ARow), FieldName, text)) {
            HRValue = -1;
            return;
        }
        Value = kvld::TVariant(text);
    };
    FProvider->OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string&,
                                                   const kvld::TVariant&, int&) { FLogic.AfterStore(); };
    FGrid->OnGetCellButtonStyle = [this](TThunderGrid*, int, int, const std::string& FieldName,
                                         TThunderButtonStyle& Style) { Style = FLogic.ButtonStyle(FieldName, Style); };
    FGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    kvld::ShowLockPictures(*FGrid, [this](int Row) { return FLogic.LockPicture(FView->GetRowObject(Row)); });
    FGrid->OnDrawCell = [this](TThunderGrid* Grid, int ACol, int ARow, const QRect& Rect, TGridDrawState) {
        TThunderColumn* column = Grid->Columns().GetColumn(ACol);
        if (ARow < Grid->TitleRows() || !column)
            return;
        TObject* row = FView->GetRowObject(Grid->GridRowToDataRow(ARow));
        auto* param = dynamic_cast<TCaCompParam*>(row);
        if (row && !param) {
            FGrid->PaintGroupTitle(ACol, ARow, Rect);
            return;
        }
        const std::string& field = column->FieldName();
        if (param && param->GetCode() == "图形颜色" && (field == "ParamExpr" || field == "ParamResult")) {
            TThunderFont font;
            QColor background;
            Grid->GetCellParams(ACol, ARow, font, background);
            FGrid->PaintSwatch(Rect, field == "ParamExpr" ? ShapeColour(FLogic.ShapeColour()) : background, 2);
        } else if (const int picture = FLogic.DigitizerPictureIndex(row, field); picture >= 0) {
            FGrid->PaintDigitizerCell(ACol, ARow, Rect, picture, Grid->GetCellText(ACol, ARow));
        }
    };
    FGrid->OnAfterSelectCell = [this](TThunderGrid* Grid, int, int, int, int) {
        RowSelected();
        Grid->RefreshView();
    };
    FGrid->OnCellMouseDown = [this](int ACol, int ARow) {
        TThunderColumn* column = FGrid->Columns().GetColumn(ACol);
        if (ACol > 0 && column && column->FieldName() == "ISLock" &&
            FLogic.LockClicked(FView->GetRowObject(FGrid->GridRowToDataRow(ARow)))) {
            FGrid->SetEditorMode(false);
            UpdateActions();
        }
        FGrid->RefreshView();
    };
    FGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                      std::string& Value, bool&) {
        auto* param = dynamic_cast<TCaCompParam*>(FView->GetRowObject(Grid->GridRowToDataRow(ARow)));
        if (FieldName != "ParamExpr" || !param)
            return;
        FLogic.SetCurrentRow(param);
        if (param->GetCode() == "图形颜色") {
            const QColor chosen =
                QColorDialog::getColor(ShapeColour(FLogic.ShapeColour()), window(), QString::fromUtf8("颜色"));
            if (!chosen.isValid())
                return;
            const auto colour = static_cast<int>(kvld::WinColor(chosen.rgba()));
            Value = std::to_string(colour);
            Grid->SetEditorMode(false);
            FLogic.ColourChosen(colour);
            return;
        }
        if (FLogic.EditExpression() && FLogic.CurrentParam())
            Value = FLogic.CurrentParam()->GetParamExpr();
    };
}

bool TfrmUserCompProperties::LoadComponent(TCaTemplateComponent* Template, bool ShowGroupBox)
{
    FGrid->SetEditorMode(false);
    const bool loaded = FLogic.LoadComponent(Template);
    FTemplate = loaded ? Template : nullptr;
    gbComponent->setVisible(ShowGroupBox);
    Rebind();
    FillKinds();
    ShowPictures();
    UpdateActions();
    return loaded;
}

void TfrmUserCompProperties::Rebind()
{
    FView->SetOwnerObject(FTemplate);
    FProvider->DataBind();
    FGrid->RefreshView();
}

void TfrmUserCompProperties::FillKinds()
{
    FFilling = true;
    for (QComboBox* box : {cbbFloor, cbbSpec, cbbCategory, cbbSubClass})
        box->clear();
    TCaProject* project = FLogic.GetProject();
    if (FTemplate && project) {
        TCaCompBusiType& types = project->GetCompTypeList();
        TStringList names;
        types.GetFloorNames(names);
        Refill(cbbFloor, names, FTemplate->GetFloorNameText());
        names.Clear();
        types.GetCompSpecNames(names);
        Refill(cbbSpec, names, FTemplate->GetCompSpec());
        names.Clear();
        types.GetCompCategoryNames(FTemplate->GetCompSpec(), names);
        Refill(cbbCategory, names, FTemplate->GetCompCategory());
        names.Clear();
        types.GetCompSubClassNames(FTemplate->GetCompCategory(), names);
        Refill(cbbSubClass, names, FTemplate->GetCompSubClass());
    }
    // A template copied from the library keeps the kind it came with.
    const bool editable = FTemplate && !FTemplate->GetFromSystem();
    cbbFloor->setEnabled(false);
    for (QComboBox* box : {cbbSpec, cbbCategory, cbbSubClass})
        box->setEnabled(editable);
    FFilling = false;
}

void TfrmUserCompProperties::ShowPictures()
{
    const std::string path = FTemplate ? FTemplate->GetImageStorePath() : std::string();
    pgcProperties->setTabVisible(pgcProperties->indexOf(tsPicture), !path.empty());
    if (!path.empty())
        frmComponentPicture->Init(&FTemplate->GetImage(), path, "构件", FTemplate->GetGUID());
}

void TfrmUserCompProperties::RowSelected()
{
    FLogic.SetCurrentRow(FView->GetRowObject(FGrid->GridRowToDataRow(FGrid->Row())));
    UpdateActions();
}

void TfrmUserCompProperties::Move(int Delta)
{
    const int row = FGrid->GridRowToDataRow(FGrid->Row());
    if (row < 0 || !FLogic.MoveParam(FView->GetRowObject(row + Delta)))
        return;
    FGrid->MoveCurrentCell(FGrid->Col(), FGrid->DataRowToGridRow(row + Delta), true, true);
    RowSelected();
}

void TfrmUserCompProperties::UpdateActions()
{
    const kvld::TUserCompActions actions = FTemplate ? FLogic.Actions() : kvld::TUserCompActions{};
    actNew->setEnabled(actions.New);
    actEdit->setEnabled(actions.Edit);
    actInsert->setEnabled(actions.Insert);
    actDelete->setEnabled(actions.Delete);
    actExpr->setEnabled(actions.Expr);
    actUp->setEnabled(actions.Up);
    actDown->setEnabled(actions.Down);
}
