/*
 * Builds the editor window around two widgets, the drawing board in the centre and the property
 * panel docked at its left, and wires them to each other. Toolbar actions either start a drawing
 * tool on the board or run one of the Execute methods, which first let all tool buttons up. Setup
 * hands in the figure and its store. Changes go straight into the figure: SaveFigure passes them
 * on to the store, and DropUnsaved puts the store's edit copy back when the window closes.
 */
#include "Forms/SteelFigures/fmSteelEdit.h"

#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Forms/Common/fmInputBox.h"
#include "Forms/SteelFigures/fmSteelDrawingProperty.h"
#include "Platform/Core/kvldNotifier.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <numbers>

TFrmSteelEdit::TFrmSteelEdit(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("钢筋图编辑");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    mwDocks = new QMainWindow(this);
    mwDocks->setWindowFlags(Qt::Widget);
    rbnDraw = mwDocks->addToolBar("绘图");
    rbnDraw->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto add = [this](const char* Name, const char* Caption, void (TFrmSteelEdit::*Execute)()) {
        QAction* action = rbnDraw->addAction(Caption);
        action->setObjectName(Name);
        if (Execute)
            connect(action, &QAction::triggered, this, [this, Execute] { (this->*Execute)(); });
        return action;
    };
    // Tools pass a null Execute, so add makes no connection for them. FSteelImage is still unset
    // here; the lambda reads it only when the action is triggered.
    const auto tool = [this, &add](const char* Name, const char* Caption, TFrmSteelImage::TTool Which) {
        QAction* action = add(Name, Caption, nullptr);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, action, Which] {
            FSteelImage->StartTool(Which);
            // Checked last, because StartTool lets every tool button up through ResetToolButtons.
            // It also keeps a button down when it is clicked a second time, which would otherwise
            // toggle it off.
            action->setChecked(true);
        });
        return action;
    };
    actAddVariable = tool("actAddVariable", "变量", TFrmSteelImage::stVariable);
    actAddWord = tool("actAddWord", "文字", TFrmSteelImage::stWord);
    actAddSizeMark = tool("actAddSizeMark", "尺寸标注", TFrmSteelImage::stArrow);
    rbnDraw->addSeparator();
    actNewPoint = tool("actNewPoint", "增加点", TFrmSteelImage::stPoint);
    actNewLine = tool("actNewLine", "增加线", TFrmSteelImage::stLine);
    actAddCurve = tool("actAddCurve", "三点画弧", TFrmSteelImage::stArc);
    actAddRound = tool("actAddRound", "增加圆", TFrmSteelImage::stRound);
    rbnDraw->addSeparator();
    actRevolve = add("actRevolve", "旋转", &TFrmSteelEdit::actRevolveExecute);
    rbnDraw->addSeparator();
    actShowAll = add("actShowAll", "显示全图", &TFrmSteelEdit::actShowAllExecute);
    actDrawingProperty = add("actDrawingProperty", "图元属性", &TFrmSteelEdit::actDrawingPropertyExecute);
    rbnDraw->addSeparator();
    actSetting = add("actSetting", "设置", &TFrmSteelEdit::ResetToolButtons);
    actSetting->setVisible(false);
    actAddFormula = add("actAddFormula", "计算公式", &TFrmSteelEdit::actAddFormulaExecute);
    rbnDraw->addSeparator();
    actSave = add("actSave", "保存图形", &TFrmSteelEdit::actSaveExecute);

    FPropertyForm = new TFrmSteelDrawingProperty;
    FSteelImage = new TFrmSteelImage;
    // Board and panel need each other's pointers, so both are made before any is set: the board
    // drives the panel, and the panel has the board as its observer.
    FSteelImage->SteelDrawingPropertyForm = FPropertyForm;
    FSteelImage->SteelEditIntf = this;
    FPropertyForm->SetObserver(FSteelImage);
    dpProperty = new QDockWidget("图元属性", mwDocks);
    dpProperty->setObjectName("dpProperty");
    dpProperty->setWidget(FPropertyForm);
    mwDocks->addDockWidget(Qt::LeftDockWidgetArea, dpProperty);
    dpSteelImage = new QDockWidget("钢筋图画板", mwDocks);
    dpSteelImage->setObjectName("dpSteelImage");
    dpSteelImage->setWidget(FSteelImage);
    dpSteelImage->setFeatures(QDockWidget::NoDockWidgetFeatures);
    mwDocks->setCentralWidget(dpSteelImage);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->addWidget(mwDocks);
    resize(1200, 800);
}

TFrmSteelEdit::~TFrmSteelEdit() = default;

void TFrmSteelEdit::Setup(TCaSysStoreSteel* Figure, TCaSteelStore* Store)
{
    FFigure = Figure;
    FStore = Store;
    // Arms DropUnsaved again for this figure.
    FRestored = false;
    FSteelImage->SetFigure(Figure);
    FPropertyForm->UpdateView();
}

QAction* TFrmSteelEdit::Tool(TFrmSteelImage::TTool Tool) const
{
    // Indexed by the enum value, so the order must follow TTool and not the toolbar: stWord is 4
    // and gives actAddWord, though 变量 stands before it on the bar.
    QAction* const tools[] = {actNewPoint, actNewLine, actAddCurve, actAddRound, actAddWord, actAddVariable, actAddSizeMark};
    return tools[Tool];
}

void TFrmSteelEdit::ResetToolButtons()
{
    // Unchecking by code emits toggled but not triggered, so no tool is started from here.
    for (int i = TFrmSteelImage::stPoint; i <= TFrmSteelImage::stArrow; ++i)
        Tool(static_cast<TFrmSteelImage::TTool>(i))->setChecked(false);
}

void TFrmSteelEdit::actRevolveExecute()
{
    ResetToolButtons();
    TfrmInputBox box(this);
    box.Setup("旋转", "请输入旋转角度", "度", FRotateText);
    box.Logic().SetKind(kvld::TInputBox::ikBounded);
    if (Ask(box) != QDialog::Accepted)
        return;
    // Kept only after OK, so the next box opens with the last accepted angle.
    FRotateText = box.Text();
    // The box takes degrees and the board radians: 90 becomes about 1.5708.
    FSteelImage->Rotate(box.Value() * std::numbers::pi / 180);
}

void TFrmSteelEdit::actShowAllExecute()
{
    ResetToolButtons();
    FSteelImage->ShowAll();
}

void TFrmSteelEdit::actDrawingPropertyExecute()
{
    ResetToolButtons();
    dpProperty->setVisible(!dpProperty->isVisible());
}

void TFrmSteelEdit::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The board's dock shows no caption.
    dpSteelImage->setTitleBarWidget(new QWidget(dpSteelImage));
    // Fitted here because the board's size is not yet settled in the constructor.
    FSteelImage->ShowAll();
}

int TFrmSteelEdit::Ask(TfrmInputBox& Box) { return RunInputBox ? RunInputBox(Box) : Box.exec(); }

void TFrmSteelEdit::actAddFormulaExecute()
{
    ResetToolButtons();
    if (!FFigure)
        return;
    TfrmInputBox box(this);
    box.Logic().SetKind(kvld::TInputBox::ikText);
    box.Setup("计算公式", "请输入计算公式", nullptr, "");
    if (Ask(box) != QDialog::Accepted)
        return;
    FFigure->SetFormula(box.Text());
    // The message says saved: so it is, and closing keeps it.
    SaveFigure();
}

void TFrmSteelEdit::actSaveExecute()
{
    ResetToolButtons();
    SaveFigure();
}

void TFrmSteelEdit::SaveFigure()
{
    if (!FFigure || !FStore)
        return;
    try {
        FStore->AssignEditCopy(FFigure);
        // A non-zero result is turned into an exception, so it ends in the same message as one
        // thrown by the store.
        if (FStore->Save() != 0)
            throw std::runtime_error("保存失败！");
        kvld::ShowInformation("保存成功！");
    } catch (const std::exception&) {
        kvld::ShowError("保存失败！");
    }
}

void TFrmSteelEdit::DropUnsaved()
{
    if (FRestored || !FFigure || !FStore)
        return;
    // closeEvent and done can both run in one closing, as QDialog's close handling goes on to
    // reject. The flag lets the figure be restored once per Setup.
    FRestored = true;
    FFigure->Assign(FStore->GetEditCopy());
}

void TFrmSteelEdit::closeEvent(QCloseEvent* Event)
{
    DropUnsaved();
    QDialog::closeEvent(Event);
}

// Escape ends a dialog through here without a close event, so the restore is needed in both
// places.
void TFrmSteelEdit::done(int Result)
{
    DropUnsaved();
    QDialog::done(Result);
}
