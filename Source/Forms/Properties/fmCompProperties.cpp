#include "Forms/Properties/fmCompProperties.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Common/kvldParamGridPictures.h"
#include "Forms/Properties/fmCompRule.h"
#include "Forms/Properties/fmPropEditorDialogs.h"
#include "Forms/Properties/kvldCompProperties.h"
#include "Forms/Properties/kvldCompRule.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Properties/kvldPropertyPages.h"
#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldQuotaRuleHelp.h"
#include "Forms/ShapeEditor/fmComponentPicture.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "Forms/ShapeEditor/kvldSketchMap.h"
#include "Forms/Settings/fmModiExpr.h"
#include "Forms/Summaries/fmDeductionListFrame1.h"
#include "Forms/Summaries/fmSteelDeductionListFrame.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <array>

namespace {

// The pictures of "锁定": 15 a closed lock, 16 an open one, 35 a grey bar
// (never lockable). Made once.
QPixmap LockPicture(int Image)
{
    static const std::array<QPixmap, 3> pictures = [] {
        std::array<QPixmap, 3> made;
        for (int i = 0; i < 3; ++i) {
            QPixmap picture(14, 14);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            if (i == 2) {
                painter.fillRect(QRect(2, 6, 10, 3), QColor(150, 150, 150));
            } else {
                painter.setPen(QPen(QColor(90, 70, 20), 1.5));
                // The shackle: closed over the body, or swung open.
                painter.drawArc(QRectF(i == 0 ? 3.5 : 6.5, 1.5, 7, 8), 0, 180 * 16);
                painter.fillRect(QRect(2, 6, 10, 7), QColor(200, 160, 40));
            }
            made[static_cast<std::size_t>(i)] = picture;
        }
        return made;
    }();
    return pictures[Image == 15 ? 0 : Image == 16 ? 1 : 2];
}

// A point, a line, a line segment or an area.
void DrawDigitizerType(QPainter& Painter, const QRectF& Square, int Kind)
{
    const QRectF box = Square.adjusted(3, 3, -3, -3);
    Painter.setPen(QPen(QColor(0, 0, 160), 1.5));
    switch (Kind) {
    case 0:
        Painter.setBrush(QColor(0, 0, 160));
        Painter.drawEllipse(box.center(), 2.5, 2.5);
        break;
    case 1:
        Painter.drawLine(box.bottomLeft(), box.topRight());
        break;
    case 2:
        Painter.drawLine(box.bottomLeft(), box.topRight());
        Painter.setBrush(QColor(0, 0, 160));
        for (const QPointF& end : {box.bottomLeft(), box.topRight()})
            Painter.drawEllipse(end, 1.5, 1.5);
        break;
    default:
        Painter.setBrush(QColor(120, 160, 230));
        Painter.drawRect(box);
        break;
    }
}

// The result of "数字化类型" right-aligned 3 pixels below the top, its
// picture in a square just left of it, or at the cell's left edge when the
// text leaves no room.
QPixmap DigitizerTypeCell(const QSize& Cell, int Kind, const QString& Text, const QFont& Font)
{
    QPixmap cell(Cell.expandedTo(QSize(1, 1)));
    cell.fill(Qt::transparent);
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(Font);
    const int textWidth = painter.fontMetrics().horizontalAdvance(Text);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 3, cell.width() - 2, cell.height() - 3), Qt::AlignRight | Qt::AlignTop, Text);
    const int side = std::min(cell.width(), cell.height());
    const int left = std::max(0, cell.width() - 2 - textWidth - side);
    DrawDigitizerType(painter, QRectF(left, 0, side, side), Kind);
    return cell;
}

} // namespace

TfrmCompProperties::TfrmCompProperties(QWidget* Parent, kvld::TCompPropertiesFrame& Logic)
    : QWidget(Parent), FLogic(Logic)
{
    setObjectName("frmCompProperties");
    const kvld::TPropertyPage pages[] = {{"tsProperty", "属性"}, {"tsDeduction", "工程量"}, {"tsPicture", "图片"},
                                         {"tsMap", "参数图"},   {"tsSteel", "钢筋"},      {"tsQDRule", "清单规则"},
                                         {"tsDERule", "定额规则"}};
    FPages = kvld::AddPropertyPages(*this, pages);
    BuildPropertyPage(FPages->widget(kvld::cpProperty));
    BuildMapPage(FPages->widget(kvld::cpMap));
    auto* deductionLayout = new QVBoxLayout(FPages->widget(kvld::cpDeduction));
    FDeduction = new TfrmDeductionListFrame1(FPages->widget(kvld::cpDeduction));
    deductionLayout->addWidget(FDeduction);
    BuildHiddenPages();
    FQDRule = new TfrmCompQDRule(this);
    FDERule = new TfrmCompDERule(this);
    EmbedRuleForm(*FQDRule, FPages->widget(kvld::cpQDRule));
    EmbedRuleForm(*FDERule, FPages->widget(kvld::cpDERule));
    FLogic.OnApplyPages = [this] {
        FQDRule->Logic().Ok();
        FDERule->Logic().Ok();
    };
    FLogic.RulesChanged = [this] { return FQDRule->Changed() || FDERule->Changed(); };
    FLogic.OnRefreshGrid = [this] { FGrid->RefreshView(); };
    connect(FPages, &QTabWidget::currentChanged, this, [this](int Page) {
        if (FLoading)
            return;
        FLogic.PageChanged(Page);
        if (Page == kvld::cpDeduction)
            FDeduction->Refresh();
    });
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { UpdateActions(); });
    idle->start(200);
}

TfrmCompProperties::~TfrmCompProperties()
{
    kvld::GetQuotaRuleHelp().CloseHelp();
    FLogic.OnApplyPages = nullptr;
    FLogic.RulesChanged = nullptr;
    FLogic.OnRefreshGrid = nullptr;
    FLogic.OnEditExpression = nullptr;
    FLogic.OnChooseColor = nullptr;
    FLogic.OnCloseEditor = nullptr;
    FLogic.OnReloadShapeGrids = nullptr;
    FLogic.OnBindPicture = nullptr;
    FLogic.OnSavePicture = nullptr;
    FLogic.OnReleasePicture = nullptr;
    FLogic.OnReloadSteel = nullptr;
    FLogic.SetDialogs(nullptr);
    FGrid->SetDataProvider(nullptr);
    // The frame's provider outlives this widget (its dialog owns both) and
    // would tell the freed grid of its own end.
    FLogic.Provider().SetComponentView(nullptr);
    FParamGrid->SetDataProvider(nullptr);
    FResultGrid->SetDataProvider(nullptr);
    FParamView->SetOwnerObject(nullptr);
    FResultView->SetOwnerObject(nullptr);
    // The section may go before the sketch does.
    FSketch->Logic().OnApplyDone = nullptr;
    FSketch->SetShape(nullptr, true);
}

void TfrmCompProperties::BuildPropertyPage(QWidget* Page)
{
    auto* layout = new QVBoxLayout(Page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(Page);
    tools->setObjectName("tbProperties");
    kvld::AddParamActions(*tools, *this);
    tools->addSeparator();
    actQuoteHelp = kvld::AddToolAction(*tools, "actQuoteHelp", "规则帮助");
    layout->addWidget(tools);
    auto* lockGrid = new TParamPictureGrid(Page);
    FGrid = lockGrid;
    FGrid->setObjectName("thgProperties");
    layout->addWidget(FGrid);
    // The dialog's copy of the frame puts "锁定" before "表达式".
    kvld::AddGridColumns(*FGrid, {{"Index", "序号", 30, true},
                        {"Code", "属性名", 120, true},
                        {"ParamResult", "结果", 67, true},
                        {"ISLock", "锁定", 30, true},
                        {"ParamExpr", "表达式", 193, true},
                        {"Units", "单位", 60, false},
                        {"AdjTag", "调整值", 60, false},
                        {"Notes", "备注", 60, false}});
    kvld::BindPropertyGrid(*FGrid, FLogic);
    FGrid->OnDrawCellText = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, std::string& Text) {
        if (FieldName == "Code" && FLogic.RowParam(Grid->GridRowToDataRow(ARow))) {
            if (Text == "环式纵向受力筋")
                Text = "纵向受力筋";
            else if (Text == "环式横向受力筋")
                Text = "横向受力筋";
        }
    };
    FGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    FGrid->OnAfterSelectCell = [this](TThunderGrid* Grid, int, int, int, int ARow) {
        FLogic.SetCurrentRow(Grid->GridRowToDataRow(ARow));
        UpdateActions();
    };
    kvld::HookParamGrid(*lockGrid, FLogic, [this] { UpdateActions(); });
    connect(actNewProperties, &QAction::triggered, this, [this] {
        FGrid->SetEditorMode(false);
        FLogic.NewParam(false);
    });
    connect(actInsertProperties, &QAction::triggered, this, [this] {
        FGrid->SetEditorMode(false);
        FLogic.NewParam(true);
    });
    connect(actEditProperties, &QAction::triggered, this, [this] {
        FGrid->SetEditorMode(false);
        FLogic.EditParam();
    });
    connect(actDelProperties, &QAction::triggered, this, [this] {
        FGrid->SetEditorMode(false);
        FLogic.DeleteParam();
    });
    connect(actExprProperties, &QAction::triggered, this, [this] { FLogic.EditExpression(); });
    FLogic.OnEditExpression = [this](TCaComponent& Component, std::string& Expr) {
        return EditExpression(Component, Expr);
    };
    FDialogs = MakePropEditorDialogs(this);
    FLogic.SetDialogs(FDialogs.get());
    FLogic.OnChooseColor = [this](int& Colour) { return kvld::ChooseShapeColour(this, Colour); };
    FLogic.OnCloseEditor = [this] { FGrid->SetEditorMode(false); };
    FLogic.OnReloadShapeGrids = [this] { BindShapeGrids(); };
    FGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                      std::string& Value, bool&) {
        if (FLogic.EditButton(Grid->GridRowToDataRow(ARow), FieldName, Value) == kvld::TCompEditButton::CloseEditor)
            Grid->SetEditorMode(false);
        Grid->RefreshView();
        UpdateActions();
    };
    // "锁定" shows whether a row is locked, free or never lockable; "图形颜色"
    // shows its colours as swatches.
    FGrid->OnGetCellImage = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                   QPixmap& Image) {
        const int row = Grid->GridRowToDataRow(ARow);
        if (const int lock = FLogic.LockImage(row, FieldName); lock >= 0) {
            Image = LockPicture(lock);
            return;
        }
        if (const int kind = FLogic.DigitizerTypeImage(row, FieldName); kind >= 0) {
            TCaCompParam* p = FLogic.RowParam(row);
            Image = DigitizerTypeCell(Grid->CellRect(ACol, ARow).size(), kind,
                                      QString::fromStdString(p ? p->GetParamResult() : std::string()), Grid->font());
            return;
        }
        if (int colour = 0; FLogic.ColourCell(row, FieldName, colour)) {
            const QRect cell = Grid->CellRect(ACol, ARow).adjusted(2, 2, -2, -2);
            QPixmap swatch(cell.size().expandedTo(QSize(1, 1)));
            swatch.fill(QColor::fromRgba(kvld::Color32(static_cast<kvld::TColor>(colour))));
            Image = swatch;
        }
    };
    FGrid->OnGetEditText = [this](TThunderGrid*, int, int, const std::string&, std::string&) { HookEditor(); };
    connect(actQuoteHelp, &QAction::triggered, this, [this] { ShowRuleHelp(); });
}

bool TfrmCompProperties::EditExpression(TCaComponent& Component, std::string& Expr)
{
    return kvld::RunModiExpr(window(), Component, kvld::ShownExpression(*FGrid, Expr), Expr, false, Expr);
}

void TfrmCompProperties::HookEditor()
{
    TThunderGridInplaceEdit* editor = FGrid->GetInplaceEditor();
    if (!editor || editor == FHookedEditor)
        return;
    FHookedEditor = editor;
    const QString marker = QString::fromUtf8("[自定义公式]");
    connect(editor, &QLineEdit::textChanged, this, [this, marker](const QString& Text) {
        if (Text == marker)
            QueueCustomFormula();
    });
    // A list closed on the text the editor already shows changes no text.
    editor->OnCloseUp = [this, editor, marker] {
        if (editor->text() == marker)
            QueueCustomFormula();
    };
}

void TfrmCompProperties::QueueCustomFormula()
{
    if (FCustomFormulaOpen || FCustomFormulaQueued)
        return;
    FCustomFormulaQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FCustomFormulaQueued = false;
            CustomFormulaChosen();
        },
        Qt::QueuedConnection);
}

void TfrmCompProperties::CustomFormulaChosen()
{
    TThunderGridInplaceEdit* editor = FGrid->GetInplaceEditor();
    TCaCompParam* current = FLogic.RowParam(FGrid->GridRowToDataRow(FGrid->Row()));
    if (!editor || !current || FCustomFormulaOpen)
        return;
    FCustomFormulaOpen = true;
    FLogic.SetCurrentRow(FGrid->GridRowToDataRow(FGrid->Row()));
    const std::string stored = current->GetParamExpr();
    const bool applied = FLogic.EditExpression();
    // OK shows the new expression, a cancel the cell's stored text again.
    if (TCaCompParam* now = FLogic.CurrentParam(); applied && now)
        editor->SetEditorText(now->GetParamExpr());
    else
        editor->SetEditorText(stored);
    FCustomFormulaOpen = false;
    FGrid->RefreshView();
}

void TfrmCompProperties::SetDialogs(kvld::IPropEditorDialogs* Dialogs) { FLogic.SetDialogs(Dialogs); }

void TfrmCompProperties::BuildMapPage(QWidget* Page)
{
    const kvld::TMapPageWidgets map = kvld::BuildMapPageWidgets(*Page, "spl2");
    FSketch = map.Sketch;
    FParamGrid = map.ParamGrid;
    FResultGrid = map.ResultGrid;
    kvld::BindFlat(FParamProvider, FParamView, {"Index", "Code", "ParamExpr"});
    kvld::BindFlat(FResultProvider, FResultView, {"Index", "Code", "Formulary", "ParamMathExpr", "ParamResult"});
    const auto paramOf = [this](int DataRow) {
        return dynamic_cast<TCaParameterizeShapeParam*>(FParamView->GetRowObject(DataRow));
    };
    FParamProvider->OnGetProviderText = [this, paramOf](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                        std::string& Value, int& HRValue) {
        TCaParameterizeShapeParam* param = paramOf(ARow);
        if (FieldName == "Index")
            Value = std::to_string(ARow + 1);
        else if (FieldName == "ParamExpr" && param)
            Value = FLogic.MapValueText(*param);
        else
            return;
        HRValue = 0;
    };
    FResultProvider->OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                            std::string& Value, int& HRValue) {
        if (FieldName != "Index")
            return;
        Value = std::to_string(ARow + 1);
        HRValue = 0;
    };
    FParamGrid->OnGetCellCanEdit = [this, paramOf](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                                   bool& Value) {
        Value = FLogic.MapCanEdit(paramOf(Grid->GridRowToDataRow(ARow)), FieldName);
    };
    FParamGrid->OnGetCellParams = [this, paramOf](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                                  TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const bool current = ARow == Grid->Row() && ACol == Grid->Col();
        if (FLogic.MapCellTinted(paramOf(Grid->GridRowToDataRow(ARow)), FieldName, current)) {
            Background = kvld::LockedCellColour();
            AFont.Color = Qt::black;
        }
    };
    FResultGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                      TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    FParamProvider->OnBeforeSetProviderEidtText = [this, paramOf](TThunderDataProvider*, int ARow, const std::string&,
                                                                  kvld::TVariant& Value, int& HRValue) {
        if (TCaParameterizeShapeParam* param = paramOf(ARow))
            FLogic.MapBeforeStore(*param, Value, HRValue);
    };
    FParamProvider->OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string& FieldName,
                                                        kvld::TVariant&, int&) { FLogic.MapAfterStore(FieldName); };
    FSketch->Logic().OnApplyDone = [this](kvld::TSketchMap&) { FLogic.SketchEdited(); };
    FParamGrid->SetDataProvider(FParamProvider.get());
    FResultGrid->SetDataProvider(FResultProvider.get());
}

void TfrmCompProperties::BuildHiddenPages()
{
    auto* pictureLayout = new QVBoxLayout(FPages->widget(kvld::cpPicture));
    FPicture = new TfrmComponentPicture(FPages->widget(kvld::cpPicture));
    FPicture->setObjectName("frmComponentPicture");
    pictureLayout->addWidget(FPicture);
    FLogic.OnBindPicture = [this](TCaComponentImage* Image, const std::string& Path, const std::string& FileName) {
        if (Image)
            FPicture->Init(Image, std::filesystem::path(Path), "构件", FileName);
        else
            FPicture->Release();
    };
    FLogic.OnSavePicture = [this](const std::string& Path) { FPicture->Save(std::filesystem::path(Path)); };
    FLogic.OnReleasePicture = [this] { FPicture->Release(); };
    auto* steelLayout = new QVBoxLayout(FPages->widget(kvld::cpSteel));
    FSteel = new TfrmSteelDeductionListFrame(FPages->widget(kvld::cpSteel));
    FSteel->setObjectName("frmSteelDeductionListFrame");
    steelLayout->addWidget(FSteel);
    FLogic.OnReloadSteel = [this](TCaComponent* Copy) { FSteel->LoadComponent(Copy); };
}

void TfrmCompProperties::EmbedRuleForm(QWidget& Form, QWidget* Page)
{
    auto& rules = static_cast<TfrmCompRule&>(Form);
    rules.setWindowFlags(Qt::Widget);
    rules.btnApply->hide();
    rules.btnOK->hide();
    rules.btnCancel->hide();
    // "恢复默认" takes the place of the hidden "取消".
    for (QBoxLayout* row : rules.findChildren<QBoxLayout*>())
        if (row->indexOf(rules.btnCancel) >= 0 && row->indexOf(rules.btnDefault) >= 0) {
            row->removeWidget(rules.btnDefault);
            row->insertWidget(row->indexOf(rules.btnCancel) + 1, rules.btnDefault);
        }
    auto* layout = new QVBoxLayout(Page);
    layout->setContentsMargins(0, 0, 0, 0);
    rules.setParent(Page);
    layout->addWidget(&rules);
}

void TfrmCompProperties::PagesLoaded()
{
    kvld::ShowLogicPages(*FPages, FLogic, kvld::cpPageCount, FLoading);
    TCaComponent* copy = FLogic.EditMode() == 0 ? FLogic.CurrentCopy() : nullptr;
    BindShapeGrids();
    FDeduction->LoadComponent(copy);
    if (copy) {
        FQDRule->SetComponent(copy);
        FQDRule->LoadRules();
        FDERule->SetComponent(copy);
        FDERule->LoadRules();
    }
    FGrid->RefreshView();
    UpdateActions();
}

void TfrmCompProperties::BindShapeGrids()
{
    TCaComponent* copy = FLogic.EditMode() == 0 ? FLogic.CurrentCopy() : nullptr;
    TCaListParameterizeShape* shape = copy ? FLogic.MapShape() : nullptr;
    FSketch->SetShape(shape, false);
    kvld::BindShapeGrids(shape, {*FParamView, *FParamProvider, *FParamGrid}, {*FResultView, *FResultProvider, *FResultGrid});
}

void TfrmCompProperties::SetLocator(std::weak_ptr<IImageForm> Locator) { FDeduction->SetLocator(std::move(Locator)); }

void TfrmCompProperties::UpdateActions()
{
    kvld::EnableParamActions(*this, FLogic.Actions());
}

void TfrmCompProperties::ShowRuleHelp()
{
    const std::vector<std::string> codes = FLogic.RuleHelpCodes();
    TCaQuotaRuleHelp& help = kvld::GetQuotaRuleHelp();
    // A program that opens files takes the help file, never "file::topic"
    // (which names no file); it cannot be told the topic.
    const auto open = OnOpenHelp ? OnOpenHelp : [](const std::string& Target) {
        const kvld::THelpTarget target = kvld::SplitHelpTarget(Target);
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(target.File.string())));
    };
    help.ShowHelp(codes[0], codes[1], codes[2], open);
}
