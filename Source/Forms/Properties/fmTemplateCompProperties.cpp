#include "Forms/Properties/fmTemplateCompProperties.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Common/kvldParamGridPictures.h"
#include "Forms/Properties/fmPropEditorDialogs.h"
#include "Forms/Properties/kvldPropEditorDialogs.h"
#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Properties/kvldPropertyPages.h"
#include "Forms/Settings/fmModiExpr.h"
#include "Forms/ShapeEditor/fmSketchMap.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QColorDialog>
#include <QChildEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Tells of every child widget of the watched widget once it is polished (it
// is whole then; when it is added it is not yet of its own class).
class TChildWatcher final : public QObject {
public:
    TChildWatcher(QObject* Watched, std::function<void(QObject*)> Added) : QObject(Watched), FAdded(std::move(Added))
    {
        Watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::ChildPolished)
            FAdded(static_cast<QChildEvent*>(Event)->child());
        return false;
    }

private:
    std::function<void(QObject*)> FAdded;
};

} // namespace

TfrmTemplateCompProperties::TfrmTemplateCompProperties(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmTemplateCompProperties");
    const kvld::TPropertyPage pages[] = {
        {"tsProperty", "属性"}, {"tsDeduction", "工程量"}, {"tsPicture", "图片"}, {"tsMap", "参数图"}, {"tsSteel", "钢筋"}};
    FPages = kvld::AddPropertyPages(*this, pages);
    BuildPropertyPage(FPages->widget(kvld::tpProperty));
    BuildMapPage(FPages->widget(kvld::tpMap));
    for (int page = 0; page < kvld::tpPageCount; ++page)
        FPages->setTabVisible(page, page == kvld::tpProperty);
    FLogic.OnRefreshGrid = [this] { FGrid->RefreshView(); };
    FLogic.OnRefreshMap = [this] { BindMap(); };
    FLogic.OnLoaded = [this] { Loaded(); };
    connect(FPages, &QTabWidget::currentChanged, this, [this](int Page) {
        if (FLoading)
            return;
        FLogic.PageChanged(Page);
        if (OnPageChanged)
            OnPageChanged();
    });
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { UpdateActions(); });
    idle->start(200);
}

TfrmTemplateCompProperties::~TfrmTemplateCompProperties()
{
    FLogic.OnRefreshGrid = nullptr;
    FLogic.OnRefreshMap = nullptr;
    FLogic.OnLoaded = nullptr;
    FGrid->SetDataProvider(nullptr);
    FParamGrid->SetDataProvider(nullptr);
    FResultGrid->SetDataProvider(nullptr);
    FParamView->SetOwnerObject(nullptr);
    FResultView->SetOwnerObject(nullptr);
}

void TfrmTemplateCompProperties::BuildPropertyPage(QWidget* Page)
{
    auto* layout = new QVBoxLayout(Page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(Page);
    tools->setObjectName("tbProperties");
    const auto action = [&](const char* Name, const char* Caption) { return kvld::AddToolAction(*tools, Name, Caption); };
    kvld::AddParamActions(*tools, *this);
    actUp = action("actUp", "向上");
    actDown = action("actDown", "向下");
    actQDRule = action("actQDRule", "清单规则");
    actDERule = action("actDERule", "定额规则");
    // A template has no rules of its own here.
    actQDRule->setVisible(false);
    actDERule->setVisible(false);
    btnShowControl = new QPushButton(QString::fromUtf8("显示全部"), tools);
    btnShowControl->setObjectName("btnShowControl");
    tools->addWidget(btnShowControl);
    layout->addWidget(tools);

    auto* kinds = new QGroupBox(Page);
    auto* grid = new QGridLayout(kinds);
    const std::pair<const char*, QComboBox**> boxes[] = {
        {"楼层", &cbbFloor}, {"专业类别", &cbbSpec}, {"构件大类", &cbbCategory}, {"构件小类", &cbbSubClass}};
    int at = 0;
    for (const auto& [caption, box] : boxes) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), kinds), at / 2, (at % 2) * 2);
        *box = new QComboBox(kinds);
        (*box)->setEnabled(false);
        grid->addWidget(*box, at / 2, (at % 2) * 2 + 1);
        ++at;
    }
    cbbFloor->setObjectName("cbbFloor");
    cbbSpec->setObjectName("cbbSpec");
    cbbCategory->setObjectName("cbbCategory");
    cbbSubClass->setObjectName("cbbSubClass");
    layout->addWidget(kinds);

    auto* lockGrid = new TParamPictureGrid(Page);
    FGrid = lockGrid;
    FGrid->setObjectName("thgProperties");
    layout->addWidget(FGrid, 1);
    kvld::AddGridColumns(*FGrid, {{"Index", "序号", 30, true},
                        {"Code", "属性名", 106, true},
                        {"ParamResult", "结果", 80, true},
                        {"ISLock", "锁定", 30, true},
                        {"ParamExpr", "表达式", 230, true},
                        {"AdjTag", "调整值", 60, false},
                        {"Units", "单位", 60, false},
                        {"Notes", "备注", 60, false}});
    kvld::BindPropertyGrid(*FGrid, FLogic);
    FGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        if (std::uint32_t colour = 0; FLogic.ColourCell(Grid->GridRowToDataRow(ARow), FieldName, colour))
            Background = QColor::fromRgba(kvld::Color32(static_cast<kvld::TColor>(colour)));
    };
    // "锁定" is painted as a symbol, not written; "数字化类型" shows its kind's symbol.
    FGrid->OnDrawCellText = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, std::string& Text) {
        const int row = Grid->GridRowToDataRow(ARow);
        if (FieldName == "ISLock")
            Text = FLogic.LockSymbol(row);
        else
            FLogic.DigitizerKindText(row, FieldName, Text);
    };
    // "[自定义公式]" chosen or typed in the cell's editor opens "编辑表达式".
    new TChildWatcher(FGrid->viewport(), [this](QObject* Child) {
        auto* editor = dynamic_cast<TThunderGridInplaceEdit*>(Child);
        if (!editor || editor->property("kvldFormulaHook").toBool())
            return;
        editor->setProperty("kvldFormulaHook", true);
        connect(editor, &QLineEdit::textChanged, this, [this](const QString& Text) {
            if (Text.compare(QString::fromUtf8("[自定义公式]"), Qt::CaseInsensitive) == 0)
                QTimer::singleShot(0, this, [this] { CustomFormula(); });
        });
    });
    kvld::HookParamGrid(*lockGrid, FLogic, [this] { UpdateActions(); });
    FDialogs = MakePropEditorDialogs(this);
    FLogic.SetDialogs(FDialogs.get());
    FLogic.OnChooseColour = [this](std::uint32_t& Colour) {
        const QColor chosen = QColorDialog::getColor(QColor::fromRgba(kvld::Color32(static_cast<kvld::TColor>(Colour))),
                                                     window(), QString::fromUtf8("颜色"));
        if (!chosen.isValid())
            return false;
        Colour = kvld::WinColor(chosen.rgba());
        return true;
    };
    FGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                      std::string& Value, bool&) {
        const int row = Grid->GridRowToDataRow(ARow);
        TCaCompParam* p = FLogic.RowParam(row);
        // The limb and section dialogs start from the stored value.
        if (p && kvld::IsOneOf(p->GetCode(), {"肢数", "全部纵筋"}))
            Grid->SetEditorMode(false);
        const kvld::TTemplateEllipsis done = FLogic.EditButton(row, FieldName, Value);
        if (done == kvld::TTemplateEllipsis::Colour)
            Grid->SetEditorMode(false);
        if (done == kvld::TTemplateEllipsis::Expression && FLogic.EditExpression() && FLogic.CurrentParam())
            Value = FLogic.CurrentParam()->GetParamExpr();
        Grid->RefreshView();
        UpdateActions();
    };
    FGrid->OnAfterSelectCell = [this](TThunderGrid* Grid, int, int, int, int ARow) {
        FLogic.SetCurrentRow(Grid->GridRowToDataRow(ARow));
        Grid->RefreshView();
        UpdateActions();
    };
    const auto run = [this](QAction* Action, auto Command) {
        connect(Action, &QAction::triggered, this, [this, Command] {
            FGrid->SetEditorMode(false);
            Command();
            UpdateActions();
        });
    };
    run(actNewProperties, [this] { FLogic.NewParam(false); });
    run(actInsertProperties, [this] { FLogic.NewParam(true); });
    run(actEditProperties, [this] { FLogic.EditParam(); });
    run(actDelProperties, [this] { FLogic.DeleteParam(); });
    run(actExprProperties, [this] { FLogic.EditExpression(); });
    // "编辑表达式" starts on the editor's text while it is open.
    FLogic.OnEditExpression = [this](TCaTemplateComponent& Template, std::string& Expr) {
        return kvld::RunModiExpr(window(), Template, kvld::ShownExpression(*FGrid, Expr), Expr, false, Expr);
    };
    const auto move = [this](int Delta) {
        const int row = FLogic.MoveParam(FGrid->GridRowToDataRow(FGrid->Row()), Delta);
        if (row >= 0)
            FGrid->MoveCurrentCell(FGrid->Col(), FGrid->DataRowToGridRow(row), true, true);
    };
    run(actUp, [move] { move(-1); });
    run(actDown, [move] { move(1); });
    connect(btnShowControl, &QPushButton::clicked, this, [this] {
        FGrid->SetEditorMode(false);
        const bool showAll = btnShowControl->text() == QString::fromUtf8("显示全部");
        FLogic.SetShowAll(showAll);
        FGrid->SetGridViewState(showAll ? gvTreeGrid : gvNormal);
        btnShowControl->setText(QString::fromUtf8(showAll ? "显示精简" : "显示全部"));
        const int rows = FLogic.Provider().GetRowCount();
        if (rows > 0 && FGrid->GridRowToDataRow(FGrid->Row()) >= rows)
            FGrid->MoveCurrentCell(FGrid->Col(), FGrid->DataRowToGridRow(rows - 1), true, true);
    });
}

void TfrmTemplateCompProperties::BuildMapPage(QWidget* Page)
{
    const kvld::TMapPageWidgets map = kvld::BuildMapPageWidgets(*Page, "spl1");
    FSketch = map.Sketch;
    FParamGrid = map.ParamGrid;
    FResultGrid = map.ResultGrid;
    map.Split->setStretchFactor(0, 1);
    map.Split->setStretchFactor(1, 1);
    kvld::BindFlat(FParamProvider, FParamView, {"Index", "Code", "ParamExpr"});
    kvld::BindFlat(FResultProvider, FResultView, {"Index", "Code", "Formulary", "ParamMathExpr", "ParamResult"});
    const auto shapeText = [](TPlainDataView& View, bool Values) {
        return [&View, Values](TThunderDataProvider*, int ARow, const std::string& FieldName, std::string& Value,
                               int& HRValue) {
            if (FieldName == "Index") {
                Value = std::to_string(ARow + 1);
                HRValue = 0;
                return;
            }
            auto* param = dynamic_cast<TCaParameterizeShapeParam*>(View.GetRowObject(ARow));
            if (!Values || FieldName != "ParamExpr" || !param)
                return;
            Value = kvld::ShapeValueText(*param);
            HRValue = 0;
        };
    };
    FParamProvider->OnGetProviderText = shapeText(*FParamView, true);
    FResultProvider->OnGetProviderText = shapeText(*FResultView, false);
    FParamGrid->SetDataProvider(FParamProvider.get());
    FResultGrid->SetDataProvider(FResultProvider.get());
    FParamGrid->OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic.MapCanEdit(
            dynamic_cast<TCaParameterizeShapeParam*>(FParamView->GetRowObject(Grid->GridRowToDataRow(ARow))), FieldName);
    };
    FParamGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                         TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        auto* param = dynamic_cast<TCaParameterizeShapeParam*>(FParamView->GetRowObject(Grid->GridRowToDataRow(ARow)));
        if (FLogic.MapCellTinted(param, FieldName, ARow == Grid->Row() && ACol == Grid->Col())) {
            Background = kvld::LockedCellColour();
            AFont.Color = Qt::black;
        }
    };
    FParamProvider->OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string&,
                                                         kvld::TVariant& Value, int& HRValue) {
        if (auto* param = dynamic_cast<TCaParameterizeShapeParam*>(FParamView->GetRowObject(ARow)))
            FLogic.MapBeforeStore(*param, Value, HRValue);
    };
    // A dimension changed on the sketch: the lists and the section size follow.
    FSketch->Logic().OnApplyDone = [this](kvld::TSketchMap&) { FLogic.SectionEdited(); };
    FParamProvider->OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string&,
                                                        kvld::TVariant& Value, int&) {
        if (auto* param = dynamic_cast<TCaParameterizeShapeParam*>(FParamView->GetRowObject(ARow)))
            FLogic.MapValueStored(*param, Value.AsString());
    };
}

void TfrmTemplateCompProperties::BindMap()
{
    TCaListParameterizeShape* shape = FLogic.IsCollection() ? nullptr : FLogic.MapShape();
    FSketch->SetShape(shape, false);
    FParamView->SetOwnerObject(shape ? shape->GetShapeParamList() : nullptr);
    FResultView->SetOwnerObject(shape ? shape->GetShapeResultList() : nullptr);
    FParamProvider->DataBind();
    FResultProvider->DataBind();
    FParamGrid->RefreshView();
    FResultGrid->RefreshView();
}

void TfrmTemplateCompProperties::FillTypeBoxes()
{
    TCaTemplateComponent* t = FLogic.GetTemplate();
    const std::pair<QComboBox*, std::string> boxes[] = {
        {cbbFloor, t ? t->GetFloorNameText() : ""},
        {cbbSpec, t ? t->GetCompSpec() : ""},
        {cbbCategory, t ? t->GetCompCategory() : ""},
        {cbbSubClass, t ? t->GetCompSubClass() : ""}};
    for (const auto& [box, text] : boxes) {
        box->clear();
        if (!text.empty())
            box->addItem(QString::fromStdString(text));
        box->setEnabled(false);
    }
}

bool TfrmTemplateCompProperties::LoadTemplate(TObject* Item, TCaCompViewItem* ViewItem, bool RememberPage, bool SaveState)
{
    FGrid->SetEditorMode(false);
    return FLogic.LoadTemplate(Item, ViewItem, RememberPage, SaveState);
}

void TfrmTemplateCompProperties::Loaded()
{
    kvld::ShowLogicPages(*FPages, FLogic, kvld::tpPageCount, FLoading);
    if (!FLogic.IsCollection()) {
        FillTypeBoxes();
        BindMap();
    }
    FGrid->RefreshView();
    UpdateActions();
}

void TfrmTemplateCompProperties::CustomFormula()
{
    TThunderGridInplaceEdit* editor = FGrid->GetInplaceEditor();
    TCaCompParam* p = FLogic.RowParam(FGrid->GridRowToDataRow(FGrid->Row()));
    if (!editor || !p)
        return;
    FLogic.SetCurrentRow(FGrid->GridRowToDataRow(FGrid->Row()));
    // The marker is no expression: the editor starts on the stored one.
    editor->setText(QString::fromStdString(p->GetParamExpr()));
    FLogic.EditExpression();
    // After OK the new expression, after a cancel the stored text.
    if (TCaCompParam* current = FLogic.CurrentParam())
        editor->setText(QString::fromStdString(current->GetParamExpr()));
    UpdateActions();
}

QString TfrmTemplateCompProperties::ActivePageName() const
{
    QWidget* page = FPages->currentWidget();
    return page ? page->objectName() : QString();
}

void TfrmTemplateCompProperties::UpdateActions()
{
    kvld::EnableParamActions(*this, FLogic.Actions());
}
