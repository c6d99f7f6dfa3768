/*
 * Lets the user place, change and delete the bars and hoops of a section on a zoomable canvas. A
 * tool button runs BeforeTool and then StartTool, which fetches a command by class name and sets
 * it in FProxy; from then on the canvas events go to that command, and without one they select,
 * pan or open the menu. The text of the steel box is checked, parsed and copied into the running
 * command. FLogic holds the component and its steel manager, and CheckComponent is asked before
 * the manager is used, since the component may have left the project. FView maps the section to
 * the screen and is fitted anew on demand whenever FViewFitted is false.
 */
#include "Forms/ShapeEditor/fmSectionSteelConfig.h"

#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/GirderLabels/unCaComboBoxItems.h"
#include "BusiModel/Commands/SectionSteel/kvldSteelInfoText.h"
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaExtendAreaCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaModifySteelCommand.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelCoordinate.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelImageProxy.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Forms/Common/fmInputBox.h"
#include "Forms/ShapeEditor/fmDisposeSteelSpecially.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The tag picks the history that fills the steel box: tools with this value share one list, tools
// with 0 the other.
constexpr int kLongBarTag = 888;
// Factor of one wheel event, whatever its size: a scale of 1 grows to 1.1, then 1.21, and one step
// back gives 1.1 again.
constexpr double kZoomStep = 1.1;
// The grid the editor starts with: 1000 by 1000, a line every 100.
constexpr int kGridSize = 1000;
constexpr int kGridSpacing = 100;

double Round3(double Value) { return std::round(Value * 1000) / 1000; }

// Buttons other than right and middle, the side buttons of a mouse included, reach a command as
// the left one.
TCaMouseButton ButtonOf(Qt::MouseButton Button)
{
    switch (Button) {
    case Qt::RightButton:
        return TCaMouseButton::Right;
    case Qt::MiddleButton:
        return TCaMouseButton::Middle;
    default:
        return TCaMouseButton::Left;
    }
}

// Compares the characters, not the pointers, and minds upper and lower case. Name must not be
// null.
bool IsOneOf(const char* Name, std::initializer_list<const char*> Names)
{
    return std::any_of(Names.begin(), Names.end(), [Name](const char* n) { return std::strcmp(Name, n) == 0; });
}

// Decides whether the steel text is filtered and checked by the hoop rules. The bend and end-flex
// commands are not in the list, so their text goes by the other rules.
bool IsHoopCommandName(const char* Name)
{
    return IsOneOf(Name, {"TCaDisposeHSByLineCommand", "TCaDisposeHSByRectCommand", "TCaDisposeHSByThreeCommand",
                          "TCaModifyHoopSteelCommand"});
}

// These commands work on steel that is already there. They start with nothing selected, leave
// deleting possible while they run, and a mouse release does not apply the steel for them.
bool IsModifyCommandName(const char* Name)
{
    return IsOneOf(Name, {"TCaDisposeModifyLongSteelCommand", "TCaModifyHoopSteelCommand"});
}

} // namespace

// The canvas: paints the editor's picture and passes mouse, wheel and keys on.
class TSectionSteelImage final : public QWidget {
public:
    explicit TSectionSteelImage(TfrmSectionSteelConfig& Editor) : QWidget(&Editor), FEditor(Editor)
    {
        setObjectName("Image");
        // Moves must arrive without a pressed button too: the coordinates in the status bar and
        // the picture of a running command follow the bare pointer.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(100, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override { FEditor.ImagePaint(*this); }
    void mousePressEvent(QMouseEvent* Event) override
    {
        // An open dimension box keeps the focus until the click has decided.
        if (!FEditor.edtShapeLabel->isVisible())
            setFocus();
        FEditor.ImageMouseDown(Event->button(), Event->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        FEditor.ImageMouseMove(Event->buttons(), Event->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* Event) override
    {
        FEditor.ImageMouseUp(Event->button(), Event->position().toPoint());
    }
    void wheelEvent(QWheelEvent* Event) override
    {
        FEditor.ImageWheel(Event->angleDelta().y(), Event->position().toPoint());
        Event->accept();
    }
    // Only marks the fit as outdated; the next call of View fits again, and a zoom or pan made by
    // hand is lost with the resize.
    void resizeEvent(QResizeEvent*) override { FEditor.FViewFitted = false; }
    void keyReleaseEvent(QKeyEvent*) override { update(); }

private:
    TfrmSectionSteelConfig& FEditor;
};

// The order matters: AddTool needs the toolbar and the action group, the bend panel is made as a
// child of Image, and AddToolHandlers and the closing Refresh use the special panel, which
// therefore has to exist by then.
TfrmSectionSteelConfig::TfrmSectionSteelConfig(QWidget* Parent)
    : QWidget(Parent), FProxy(std::make_unique<TCaSectionSteelImageProxy>())
{
    setWindowTitle("截面钢筋配置");
    // The arguments are width, horizontal interval, vertical interval and height, the same order
    // LoadComponent uses for a drawn section.
    FProxy->SetBounds(kGridSize, kGridSpacing, kGridSpacing, kGridSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tlbTop = new QToolBar(this);
    tlbTop->setObjectName("tlbTop");
    tlbTop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FToolGroup = new QActionGroup(this);
    // At most one tool is down, and clicking the one that is down releases it, which leaves none.
    FToolGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    actDisposeCornerSteel = AddTool("actDisposeCornerSteel", "布角筋", kLongBarTag);
    actDisposeSideSteel = AddTool("actDisposeSideSteel", "布边筋", kLongBarTag);
    actDisposeSteelSpecially = AddTool("actDisposeSteelSpecially", "特殊布筋", kLongBarTag);
    actAlignSteel = AddTool("actAlignSteel", "对齐钢筋", kLongBarTag);
    actDisposeHoopSteel = AddTool("actDisposeHoopSteel", "画箍筋", 0);
    tlbTop->addSeparator();
    actModifyLongSteel = AddTool("actModifyLongSteel", "修改纵筋", kLongBarTag);
    actModifyHoopSteel = AddTool("actModifyHoopSteel", "修改箍筋", 0);
    actEditBendedHook = AddTool("actEditBendedHook", "编辑弯钩", 0);
    actFlexHoopEnd = AddTool("actFlexHoopEnd", "端头伸缩", 0);
    actDeleteSteel = new QAction("删除", this);
    actDeleteSteel->setObjectName("actDeleteSteel");
    actDeleteSteel->setShortcut(QKeySequence::Delete);
    // Delete acts only while the focus is in the editor or a child of it, so other parts of the
    // window keep the key.
    actDeleteSteel->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // BeforeTool reads the tag of whatever action it gets; this action is not made by AddTool and
    // needs its own.
    actDeleteSteel->setProperty("Tag", 0);
    tlbTop->addAction(actDeleteSteel);
    btnDeleteSteel = qobject_cast<QToolButton*>(tlbTop->widgetForAction(actDeleteSteel));
    // The toolbar alone would tie the shortcut to a focus inside the toolbar. Adding the action to
    // the editor makes it work from the canvas and the steel box as well.
    addAction(actDeleteSteel);
    btnSeparator3 = tlbTop->addSeparator();
    actDisposeExtendArea = AddTool("actDisposeExtendArea", "布置扩展区", 0);
    actModifyExtendArea = AddTool("actModifyExtendArea", "修改扩展区", 0);
    connect(actDeleteSteel, &QAction::triggered, this, [this] {
        BeforeTool(actDeleteSteel);
        // The shortcut takes the key away from the line edit, so deleting a character there is
        // done by hand. BeforeTool has left the command running in this case.
        if (cbbSteelInfo->hasFocus()) {
            cbbSteelInfo->lineEdit()->del();
            cbbSteelInfo->lineEdit()->end(false);
        } else {
            // BeforeTool has already stopped the command; the buttons of the modify tools must not
            // stay down without one.
            actModifyLongSteel->setChecked(false);
            actModifyHoopSteel->setChecked(false);
            FLogic.DeleteSelected();
        }
        Refresh();
    });
    layout->addWidget(tlbTop);

    tlbSteelInfo = new QToolBar(this);
    tlbSteelInfo->setObjectName("tlbSteelInfo");
    lbl1 = new QLabel("钢筋信息：", tlbSteelInfo);
    lbl1->setObjectName("lbl1");
    tlbSteelInfo->addWidget(lbl1);
    cbbSteelInfo = new QComboBox(tlbSteelInfo);
    cbbSteelInfo->setObjectName("cbbSteelInfo");
    cbbSteelInfo->setEditable(true);
    cbbSteelInfo->setInsertPolicy(QComboBox::NoInsert);
    // A typed text stays as typed: no completion from the history.
    cbbSteelInfo->setCompleter(nullptr);
    cbbSteelInfo->setMinimumWidth(160);
    // Tab passes it by.
    cbbSteelInfo->setFocusPolicy(Qt::ClickFocus);
    cbbSteelInfo->lineEdit()->setFocusPolicy(Qt::ClickFocus);
    // Both the box and its inner line edit are watched, as either of them can receive the key and
    // enter events.
    cbbSteelInfo->installEventFilter(this);
    cbbSteelInfo->lineEdit()->installEventFilter(this);
    // textEdited comes from the user's edits and not from setText, so writing the normalized text
    // back does not start the handler again. The cursor is clamped for a text that got shorter:
    // position 6 in a text of now 5 characters becomes 5.
    connect(cbbSteelInfo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& Text) {
        const QString normal = QString::fromStdString(kvld::NormalizeSteelInfo(Text.toStdString()));
        if (normal != Text) {
            const int at = cbbSteelInfo->lineEdit()->cursorPosition();
            cbbSteelInfo->lineEdit()->setText(normal);
            cbbSteelInfo->lineEdit()->setCursorPosition(std::min(at, static_cast<int>(normal.size())));
        }
    });
    // A modifying tool takes every change of the text as the one to apply.
    connect(cbbSteelInfo, &QComboBox::editTextChanged, this, [this](const QString& Text) {
        // editTextChanged also reports texts set by the program. FSettingSteelInfo masks those
        // written by SetSteelInfoText, which are not a change the user asked for.
        if (auto* modify = dynamic_cast<TCaModifySteelCommand*>(CurrentCommand()); modify && !FSettingSteelInfo)
            modify->SetPendingText(Text.toStdString());
    });
    tlbSteelInfo->addWidget(cbbSteelInfo);
    // Entering the box keeps its text for a refusal; leaving it accepts or
    // refuses the text.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Old, QWidget* Now) {
        const auto inBox = [this](QWidget* Widget) {
            return Widget && (Widget == cbbSteelInfo || cbbSteelInfo->isAncestorOf(Widget));
        };
        // A move between the box and its own line edit is neither entering nor leaving. Now is
        // null when the application loses the focus, and that counts as leaving.
        if (inBox(Now) && !inBox(Old))
            FSavedSteelInfo = cbbSteelInfo->currentText().toStdString();
        else if (inBox(Old) && !inBox(Now))
            SteelInfoExit();
    });
    layout->addWidget(tlbSteelInfo);

    Image = new TSectionSteelImage(*this);
    layout->addWidget(Image, 1);
    CreateShapeLabel();
    CreateParamBox();
    CreateBendPanel();
    auto* status = new QWidget(this);
    status->setObjectName("StatusBar");
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(2, 1, 2, 1);
    StatusPanel0 = new QLabel(status);
    StatusPanel0->setFixedWidth(180);
    StatusPanel1 = new QLabel(status);
    statusLayout->addWidget(StatusPanel0);
    statusLayout->addWidget(StatusPanel1, 1);
    layout->addWidget(status);

    actStop = new QAction("停止", this);
    actStop->setObjectName("actStop");
    actStop->setShortcut(Qt::Key_Escape);
    actStop->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(actStop);
    // Esc ends the running command or, without one, clears the selection; in both cases the tools
    // are released. As a shortcut of the editor it is taken before the surrounding window can use
    // the key to close.
    connect(actStop, &QAction::triggered, this, [this] {
        if (CurrentCommand())
            StopCommand();
        else if (FLogic.CheckComponent())
            FLogic.GetManager()->DeselectAll();
        FLogic.Stopped();
        ResetTools();
        Refresh();
    });

    FSpecialPanel = new TfrmDisposeSteelSpecially(this);
    FSpecialPanel->OnActionExecuted = [this] { StopCommand(); };
    AddToolHandlers();
    CreatePopupMenu();
    ReloadHistory(0);
    Refresh();
}

TfrmSectionSteelConfig::~TfrmSectionSteelConfig()
{
    // The command comes from the shared command list and is not owned here, so the proxy lets go
    // of it before it is destroyed itself.
    FProxy->SetCommand(nullptr);
    if (FLogic.CheckComponent())
        FLogic.GetManager()->SetShowSteelLines(false);
}

// Makes a checkable tool of the exclusive group and puts it on the top toolbar. Tag is kept as a
// property, from which BeforeTool chooses the history.
QAction* TfrmSectionSteelConfig::AddTool(const char* Name, const char* Caption, int Tag)
{
    auto* action = new QAction(Caption, this);
    action->setObjectName(Name);
    action->setCheckable(true);
    action->setProperty("Tag", Tag);
    FToolGroup->addAction(action);
    tlbTop->addAction(action);
    return action;
}

void TfrmSectionSteelConfig::AddToolHandlers()
{
    TfrmDisposeSteelSpecially& panel = *FSpecialPanel;
    // One row per tool: its action, the class name looked up in the command list, and how
    // StartTool treats the steel text. A name the list does not know makes the tool do nothing.
    FTools = {
        {actDisposeCornerSteel, "TCaDisposeCornerSteelCommand", true, TParse::Long, false},
        {actDisposeSideSteel, "TCaDisposeSideSteelCommand", true, TParse::Long, true},
        {actAlignSteel, "TCaAlignSteelCommand", true, TParse::Long, false},
        {actModifyLongSteel, "TCaDisposeModifyLongSteelCommand", false, TParse::Long, false},
        {actModifyHoopSteel, "TCaModifyHoopSteelCommand", false, TParse::None, false},
        {actEditBendedHook, "TCaEditHoopSteelBendCommand", false, TParse::Long, false},
        {actFlexHoopEnd, "TCaHoopSteelEndFlexCommand", false, TParse::Long, false},
        {actDisposeExtendArea, "TCaDisposeExtendAreaCommand", false, TParse::None, false},
        {actModifyExtendArea, "TCaModifyExtendAreaCommand", false, TParse::None, false},
        {panel.actDisposeSteelByLineCorner, "TCaDisposeAlignSteelCommand", true, TParse::Long, false},
        {panel.actDisposeSteelByPoint, "TCaDisposePointSteelCommand", true, TParse::Long, false},
        {panel.actDisposeSteelByScale, "TCaDisposeScaleSteelCommand", true, TParse::Long, false},
        {panel.actDisposeSteelByOffset, "TCaDisposeOffsetSteelCommand", true, TParse::Long, false},
        {panel.actDisposeHoopSteelByRect, "TCaDisposeHSByRectCommand", true, TParse::Hoop, false},
        {panel.actDisposeHoopSteelByLine, "TCaDisposeHSByLineCommand", true, TParse::Hoop, false},
        {panel.actDisposeHoopSteelByThreePoint, "TCaDisposeHSByThreeCommand", false, TParse::Hoop, false},
    };
    for (const TTool& tool : FTools) {
        const bool special = tool.Action->parent() == FSpecialPanel;
        // The owner is the toolbar button that has to be down for the tool to run. An ordinary
        // tool owns itself; a mode of the floating panel belongs to the special-placing or the
        // hoop button, depending on its Category.
        QAction* owner = !special ? tool.Action
                         : tool.Action->property("Category").toString() == "DisposeSteelSpecially"
                             ? actDisposeSteelSpecially
                             : actDisposeHoopSteel;
        // The row is captured by value, so the handler does not depend on where FTools keeps it. A
        // panel mode skips BeforeTool, which would set up the panel again on every change of mode.
        connect(tool.Action, &QAction::triggered, this, [this, tool, owner] {
            if (tool.Action == owner)
                BeforeTool(owner);
            StartTool(tool, owner);
        });
    }
    // The two tools with sub-modes start their first mode from the panel.
    const auto startFirstMode = [this](QAction* Owner, QAction* First, const char* Title) {
        connect(Owner, &QAction::triggered, this, [this, Owner, First, Title] {
            BeforeTool(Owner);
            // The click released the button. BeforeTool has done the clearing up, and no mode may
            // start.
            if (!Owner->isChecked())
                return;
            FSpecialPanel->lblTitle->setText(Title);
            // trigger toggles a checkable action. A mode still down from last time would be
            // switched off and StartTool would refuse it, so it is raised first.
            First->setChecked(false);
            First->trigger();
        });
    };
    startFirstMode(actDisposeSteelSpecially, panel.actDisposeSteelByLineCorner, "特殊布筋");
    startFirstMode(actDisposeHoopSteel, panel.actDisposeHoopSteelByRect, "绘制箍筋");
}

void TfrmSectionSteelConfig::BeforeTool(QAction* Action)
{
    // Sets which panel modes are visible for the button now down; the size and the choice between
    // showing and hiding the panel rest on that.
    UpdateActions();
    if (FSpecialPanel->HasSeveralActions() && FSpecialPanel->FitToActions()) {
        // The panel floats, so it is placed in global coordinates, 8 pixels inside the top left
        // corner of the canvas.
        const QPoint corner = Image->mapToGlobal(QPoint(8, 8));
        FSpecialPanel->SetPosition(corner.x(), corner.y());
        FSpecialPanel->ReleaseButtons();
        FSpecialPanel->show();
        // The panel floats; the keys stay with the editor.
        window()->activateWindow();
    } else {
        FSpecialPanel->HidePanel();
    }
    ReloadHistory(Action->property("Tag").toInt());
    // With the focus in the steel box the command goes on, so that Delete can edit the text of a
    // running tool.
    if (!cbbSteelInfo->hasFocus())
        StopCommand();
}

// Gives up without a word unless both the tool and its owner are down, a component is loaded and
// the command exists. After that the command is set, connected to the editor, supplied with the
// steel text and started.
void TfrmSectionSteelConfig::StartTool(const TTool& Tool, QAction* Owner)
{
    if (!Owner->isChecked() || !Tool.Action->isChecked())
        return;
    // A panel mode cannot run without its panel; the owner is released so that the toolbar shows
    // no active tool.
    if (Owner != Tool.Action && !FSpecialPanel->isVisible()) {
        Owner->setChecked(false);
        return;
    }
    if (!FLogic.CheckComponent())
        return;
    TCaBaseCommand* command = GetCommandList().GetCommand(Tool.CommandClass);
    if (!command)
        return;
    // The command must be current before the text is parsed, because TakeParsed writes the values
    // into whatever command the proxy holds.
    FProxy->SetCommand(command);
    auto* steel = dynamic_cast<TCaBaseDisposeSteelCommand*>(command);
    if (steel) {
        steel->SetManager(FLogic.GetManager());
        steel->SetEditor(this);
    } else if (auto* area = dynamic_cast<TCaExtendAreaCommand*>(command)) {
        area->SetEditor(this);
    }
    const auto parse = [this, &Tool] {
        if (Tool.Parse == TParse::Long)
            ParseLong();
        else if (Tool.Parse == TParse::Hoop)
            ParseHoop();
    };
    // With ParseFirst the command gets the values of the text already in the box; otherwise
    // parsing waits until the command's own remembered text may have replaced it below.
    if (Tool.ParseFirst)
        parse();
    if (steel && Tool.Show) {
        cbbSteelInfo->setEditText(QString::fromStdString(steel->SteelInfo));
        // A text refused later falls back to the command's text and not to that of the tool
        // before.
        FSavedSteelInfo = steel->SteelInfo;
    }
    if (!Tool.ParseFirst)
        parse();
    if (IsModifyCommandName(Tool.CommandClass) || Tool.Action == actAlignSteel)
        command->OnBeforeStart = [this](TCaBaseCommand*) {
            // Asked when the command starts and not when the handler is set, as the component can
            // vanish in between.
            if (FLogic.CheckComponent())
                FLogic.GetManager()->DeselectAll();
        };
    command->Start();
    command->OnAfterFinish = [this](TCaBaseCommand*) {
        StatusPanel1->clear();
        HideParamBox();
    };
    Refresh();
}

TCaBaseCommand* TfrmSectionSteelConfig::CurrentCommand() const { return FProxy->GetCommand(); }

// Null also while an extend-area command runs, which takes no steel text.
TCaBaseDisposeSteelCommand* TfrmSectionSteelConfig::CurrentSteelCommand() const
{
    return dynamic_cast<TCaBaseDisposeSteelCommand*>(CurrentCommand());
}

bool TfrmSectionSteelConfig::CurrentIsHoopCommand() const
{
    const TCaBaseCommand* command = CurrentCommand();
    return command && IsHoopCommandName(command->ClassName());
}

// The old command is stopped first, while FLogic still has the component it was working on. Only
// then are the component and the proxy's manager exchanged. Without FitView the present zoom, pan
// and grid stay. The result tells whether the bars do not fit into the section.
bool TfrmSectionSteelConfig::LoadComponent(TCaBaseComponent* Component, bool IsCustomSection, bool FitView)
{
    StopCommand();
    HideShapeLabel();
    const bool crowded = FLogic.LoadComponent(Component, IsCustomSection, FitView);
    FProxy->SetManager(FLogic.GetManager());
    // A drawn section is shown on the grid it was drawn on.
    if (FitView && IsCustomSection && FLogic.GetComponent())
        if (const auto* drawn = dynamic_cast<const TCaCustomParameterizeShape*>(kvld::SectionShapeOf(Component)))
            FProxy->SetBounds(drawn->GetGridWidth(), drawn->GetHorzInterval(), drawn->GetVertInterval(),
                              drawn->GetGridHeight());
    if (FitView)
        FViewFitted = false;
    Refresh();
    return crowded;
}

void TfrmSectionSteelConfig::FitTheView()
{
    // The limits depend on the size of the view, so the size is passed on before they are
    // computed.
    FProxy->SetViewWidth(Image->width());
    FProxy->SetViewHeight(Image->height());
    FProxy->UpdateZoomLimits();
    // The zoom that shows the whole grid, then the one that fills the view
    // with the section and a margin round it.
    FProxy->SetZoom(FProxy->GetFitScale());
    // A zoom of 0 tells FitView that there is no section to fill the view with.
    const double zoom = FProxy->FitToSection() ? FProxy->GetZoom() : 0;
    FView = FLogic.FitView(Image->width(), Image->height(), zoom);
    // FitView has the last word on the scale; the proxy takes it over, so that snapping and
    // drawing work with the same zoom.
    FProxy->SetZoom(FView.Scale);
    // Without a manager the view stays unfitted, and the first call of View after a component is
    // loaded fits it.
    FViewFitted = FLogic.GetManager() != nullptr;
}

// Read the view through here: FView itself may be out of date after a load, a resize or a show.
kvld::TViewTransform TfrmSectionSteelConfig::View()
{
    if (!FViewFitted)
        FitTheView();
    return FView;
}

void TfrmSectionSteelConfig::showEvent(QShowEvent* Event)
{
    FViewFitted = false;
    QWidget::showEvent(Event);
}

void TfrmSectionSteelConfig::Refresh()
{
    UpdateActions();
    Image->update();
}

void TfrmSectionSteelConfig::UpdateActions()
{
    TfrmDisposeSteelSpecially& panel = *FSpecialPanel;
    const bool special = actDisposeSteelSpecially->isChecked();
    const bool hoop = actDisposeHoopSteel->isChecked();
    for (QAction* action : {panel.actDisposeSteelByLineCorner, panel.actDisposeSteelByPoint,
                            panel.actDisposeSteelByScale, panel.actDisposeSteelByOffset})
        action->setVisible(special);
    for (QAction* action :
         {panel.actDisposeHoopSteelByRect, panel.actDisposeHoopSteelByLine, panel.actDisposeHoopSteelByThreePoint})
        action->setVisible(hoop);
    panel.FArcInfoAction->setVisible(hoop);
    const TCaBaseCommand* command = CurrentCommand();
    // Deleting is held back while a placing command runs; a modify command allows it, provided
    // something can be deleted.
    actDeleteSteel->setEnabled((!command || IsModifyCommandName(command->ClassName())) && FLogic.CanDelete());
    const bool endPillar = FLogic.IsEndPillar();
    actDisposeExtendArea->setVisible(endPillar);
    actModifyExtendArea->setVisible(endPillar);
    // Null unless the component is an end pillar, which also keeps the modify tool disabled.
    const TCaListParameterizeShape* extend = endPillar ? FLogic.ExtendSection() : nullptr;
    actModifyExtendArea->setEnabled(extend && extend->GetExtendAreaList()->GetCount() > 0);
    btnSeparator3->setVisible(endPillar);
    const bool placing = actDisposeCornerSteel->isChecked() || actDisposeSideSteel->isChecked() || special
                         || actAlignSteel->isChecked() || hoop;
    tlbSteelInfo->setEnabled(placing || actModifyLongSteel->isChecked() || actModifyHoopSteel->isChecked());
    std::string hint;
    // State 3 means finished, as in DropIfFinished. The hint then stays empty and the status text
    // is cleared.
    if (command && command->GetState() != 3)
        const_cast<TCaBaseCommand*>(command)->GetHint(hint);
    StatusPanel1->setText(QString::fromStdString(hint));
}

void TfrmSectionSteelConfig::ReloadHistory(int Tag)
{
    FHistoryTag = Tag;
    // clear also empties the edit line, so the text is kept and put back at the end.
    const QString text = cbbSteelInfo->currentText();
    std::vector<std::string> texts;
    GetComboBoxItems().FillItems(texts, Tag);
    // Keeps the emptying and refilling from reaching a modify command as texts to apply.
    const QSignalBlocker blocker(cbbSteelInfo);
    cbbSteelInfo->clear();
    for (const std::string& item : texts)
        cbbSteelInfo->addItem(QString::fromStdString(item));
    cbbSteelInfo->setEditText(text);
}

void TfrmSectionSteelConfig::StopCommand()
{
    Image->update();
    // A command whose component left the project ends without its manager.
    if (TCaBaseDisposeSteelCommand* steel = CurrentSteelCommand(); steel && !FLogic.CheckComponent())
        steel->SetManager(nullptr);
    // EndCommand ends a command that is still running; one that finished by itself is let go
    // through DropCommand in DropIfFinished.
    if (CurrentCommand())
        FProxy->EndCommand();
}

void TfrmSectionSteelConfig::ResetTools()
{
    FLogic.ResetTools();
    // setChecked does not emit triggered, so releasing the button runs no tool handler.
    if (QAction* down = FToolGroup->checkedAction())
        down->setChecked(false);
    FSpecialPanel->ReleaseButtons();
    FSpecialPanel->HidePanel();
}

void TfrmSectionSteelConfig::CloseEditor()
{
    FLogic.Close();
    ResetTools();
    StopCommand();
}

void TfrmSectionSteelConfig::ApplySteel()
{
    FLogic.ApplySteel();
    Refresh();
}

std::string TfrmSectionSteelConfig::GetSteelInfo() const { return cbbSteelInfo->currentText().toStdString(); }

bool TfrmSectionSteelConfig::SnapPoint(double& OutX, double& OutY, double X, double Y)
{
    // The grid's Y points down, the section's up.
    const bool snapped = FProxy->SnapPoint(OutX, OutY, X, -Y);
    // Turned back whether or not a grid point was hit: a section Y of 250 goes in as -250, and a
    // snapped -300 comes out as 300.
    OutY = -OutY;
    return snapped;
}

// Shows a text without handing it to a modify command as a pending change.
void TfrmSectionSteelConfig::SetSteelInfoText(const std::string& Text)
{
    FSettingSteelInfo = true;
    cbbSteelInfo->setEditText(QString::fromStdString(Text));
    FSettingSteelInfo = false;
}

// Length is written only when the box is accepted; after a cancel the caller's value is untouched.
// The limit is 2000, and AllowZero chooses between whole and positive whole numbers.
bool TfrmSectionSteelConfig::AskExtendLength(bool AllowZero, const std::string& Initial, double& Length)
{
    TfrmInputBox box(this);
    box.Logic().SetKind(AllowZero ? kvld::TInputBox::ikWhole : kvld::TInputBox::ikPositiveWhole);
    box.Logic().SetMaximum(2000);
    box.Setup("扩展区长度", "请输入长度值", "mm", Initial);
    Refresh();
    if (box.exec() != QDialog::Accepted)
        return false;
    Length = box.Value();
    return true;
}

void TfrmSectionSteelConfig::ApplyExtendAreas()
{
    FLogic.ApplyExtendAreas();
    Refresh();
}

void TfrmSectionSteelConfig::FocusCanvas() { Image->setFocus(); }

// The reverse of ScreenToSection, through the same fitted view.
void TfrmSectionSteelConfig::ModelToScreen(double X, double Y, double& ScreenX, double& ScreenY)
{
    const kvld::TViewTransform view = View();
    ScreenX = kvld::WorldToScreenX(X, view);
    ScreenY = kvld::WorldToScreenY(Y, view);
}

void TfrmSectionSteelConfig::ClearSnap() { FProxy->ClearSnap(); }

// Releases the panel and both of its owner buttons but leaves the running command alone.
void TfrmSectionSteelConfig::HideSpecialPanel()
{
    FSpecialPanel->HidePanel();
    FSpecialPanel->ReleaseButtons();
    actDisposeSteelSpecially->setChecked(false);
    actDisposeHoopSteel->setChecked(false);
}

// ---- The steel information box -------------------------------------------------------------

bool TfrmSectionSteelConfig::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edtShapeLabel)
        return ShapeLabelEvent(Event) || QWidget::eventFilter(Watched, Event);
    if (Watched == edtParam)
        return ParamBoxEvent(Event) || QWidget::eventFilter(Watched, Event);
    if (Watched != cbbSteelInfo && Watched != cbbSteelInfo->lineEdit())
        return QWidget::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::Enter:
        // Moving the pointer over the box is enough to enter it, and through focusChanged its text
        // is saved for a refusal.
        cbbSteelInfo->setFocus();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            SteelInfoEnter();
            // The key stops here, so Enter does not press a default button of the surrounding
            // dialog.
            return true;
        }
        const QString text = key->text();
        // Only single ASCII characters are filtered; keys without text and other input go on to
        // the line edit as they are.
        if (text.size() == 1 && text[0].unicode() < 0x80) {
            const char typed = static_cast<char>(text[0].unicode());
            // The same character back means it is let through, a different one is inserted in its
            // place, and 0 swallows the key.
            const char made = kvld::FilterSteelInfoKey(typed, CurrentIsHoopCommand());
            if (made == typed)
                break;
            if (made != 0)
                cbbSteelInfo->lineEdit()->insert(QString(QChar(made)));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(Watched, Event);
}

// Silent means that no command is running: the text is not judged, and the caller shows no
// message. Otherwise an empty Message means the text is accepted.
bool TfrmSectionSteelConfig::CheckSteelInfoText(bool& Silent, std::string& Message)
{
    Silent = !CurrentCommand();
    if (Silent)
        return false;
    const std::string text = cbbSteelInfo->currentText().toStdString();
    Message = kvld::CheckSteelInfo(text, CurrentIsHoopCommand(), GetProjectSteelProportionList());
    return Message.empty();
}

void TfrmSectionSteelConfig::SteelInfoRefused(const std::string& Message)
{
    kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, Message, "提示");
    // This goes out through editTextChanged as well, so a modify command gets the restored text as
    // its pending one.
    cbbSteelInfo->setEditText(QString::fromStdString(FSavedSteelInfo));
}

void TfrmSectionSteelConfig::SteelInfoEnter()
{
    bool silent = false;
    std::string message;
    if (CheckSteelInfoText(silent, message)) {
        if (auto* modify = dynamic_cast<TCaModifySteelCommand*>(CurrentCommand()))
            modify->ApplyText(kvld::NormalizeSteelInfo(cbbSteelInfo->currentText().toStdString()));
        // Taking the focus out of the box runs SteelInfoExit, which copies the text into the
        // command and parses it before ApplySteel. After a refusal the focus stays in the box.
        FocusCanvas();
        ApplySteel();
    } else if (!silent) {
        SteelInfoRefused(message);
    }
}

void TfrmSectionSteelConfig::SteelInfoExit()
{
    bool silent = false;
    std::string message;
    if (CheckSteelInfoText(silent, message)) {
        const std::string text = kvld::NormalizeSteelInfo(cbbSteelInfo->currentText().toStdString());
        if (TCaBaseDisposeSteelCommand* steel = CurrentSteelCommand())
            steel->SteelInfo = text;
        // Both parsers try the text, and one that cannot read it changes nothing. If both succeed,
        // the hoop values count, being written last.
        ParseLong();
        ParseHoop();
        // Exact, case-sensitive match against the listed history, so a known text is not added
        // twice.
        if (cbbSteelInfo->findText(QString::fromStdString(text), Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) {
            GetComboBoxItems().AddText(text, FHistoryTag);
            ReloadHistory(FHistoryTag);
        }
    } else if (!silent) {
        SteelInfoRefused(message);
    }
}

void TfrmSectionSteelConfig::ParseLong()
{
    kvld::TSteelInfoValues values;
    if (kvld::ParseLongSteelInfo(GetSteelInfo(), values))
        TakeParsed(values, false);
}

void TfrmSectionSteelConfig::ParseHoop()
{
    kvld::TSteelInfoValues values;
    if (kvld::ParseHoopSteelInfo(GetSteelInfo(), values))
        TakeParsed(values, true);
}

// Grade and diameter are remembered even without a steel command. The spacings are written only
// for a hoop text; after a long-bar text the command keeps those it had.
void TfrmSectionSteelConfig::TakeParsed(const kvld::TSteelInfoValues& Values, bool Spacings)
{
    FCurrentGrade = Values.Grade;
    FCurrentDiameter = Values.Diameter;
    TCaBaseDisposeSteelCommand* steel = CurrentSteelCommand();
    if (!steel)
        return;
    steel->Diameter = Values.Diameter;
    steel->Grade = Values.Grade;
    if (Spacings) {
        steel->DenseSpacing = Values.DenseSpacing;
        steel->NormalSpacing = Values.NormalSpacing;
    }
}

// ---- The canvas ----------------------------------------------------------------------------

void TfrmSectionSteelConfig::ScreenToSection(QPoint At, double& X, double& Y)
{
    FLogic.ScreenToModel(View(), At.x(), At.y(), X, Y);
}

TCaImagePoint TfrmSectionSteelConfig::SectionPoint(QPoint At)
{
    TCaImagePoint point;
    ScreenToSection(At, point.X, point.Y);
    return point;
}

// To be called after every mouse event given to a command. The proxy only lets go of it:
// ImageMouseUp still asks the same object for its class name afterwards, so it has to outlive the
// drop.
void TfrmSectionSteelConfig::DropIfFinished(TCaBaseCommand& Command)
{
    if (Command.GetState() == 3)
        FProxy->DropCommand();
}

// A running command gets every button. Without one, the left button selects or opens the rubber
// band, and the others prepare panning or the popup menu.
void TfrmSectionSteelConfig::ImageMouseDown(Qt::MouseButton Button, QPoint At)
{
    // FDown is the fixed corner of the rubber band and the point from which panning is measured.
    FDown = At;
    FCursor = At;
    if (!FLogic.CheckComponent())
        return;
    const TCaImagePoint point = SectionPoint(At);
    const double x = point.X;
    const double y = point.Y;
    if (TCaBaseCommand* command = CurrentCommand()) {
        HideShapeLabel();
        FocusCanvas();
        command->MouseDown(ButtonOf(Button), 0, At.x(), At.y(), point);
        DropIfFinished(*command);
        Refresh();
        return;
    }
    if (Button == Qt::LeftButton) {
        if (!ShapeLabelClick(At))
            return;
        if (FRubberBand)
            return;
        // A click that meets nothing starts the rubber band; ImageMouseUp ends it.
        if (!FLogic.ClickAt(x, y))
            FRubberBand = true;
    } else {
        // A right press allows the menu again, while a middle press leaves the flag as it was.
        // Panning clears it.
        FPopupAllowed = Button == Qt::RightButton || FPopupAllowed;
        HideShapeLabel();
        FocusCanvas();
    }
    Refresh();
}

void TfrmSectionSteelConfig::ImageMouseMove(Qt::MouseButtons Buttons, QPoint At)
{
    FLogic.CheckComponent();
    double x = 0;
    double y = 0;
    ScreenToSection(At, x, y);
    StatusPanel0->setText(QString::asprintf("%.1f, %.1f", x, y));
    FCursor = At;
    if (TCaBaseCommand* command = CurrentCommand()) {
        command->MouseMove(0, At.x(), At.y(), {x, y});
        DropIfFinished(*command);
        Image->update();
        // While a command runs, a drag with the left button belongs to it alone; the other buttons
        // can still pan.
        if (Buttons & Qt::LeftButton)
            return;
    }
    // The right or the middle button alone pans.
    if (Buttons == Qt::RightButton || Buttons == Qt::MiddleButton) {
        const QPoint moved = At - FDown;
        // A tremble of one pixel does not pan, so a plain right click still opens the menu. FDown
        // stays put meanwhile, and small steps add up until they count.
        if (std::abs(moved.x()) > 1 || std::abs(moved.y()) > 1) {
            // The offset is subtracted when drawing: from 100 to 105 it falls by 5 and the picture
            // moves 5 to the right. Resetting FDown makes the next move add only its own part.
            FView.OffsetX -= moved.x();
            FView.OffsetY -= moved.y();
            FDown = At;
            FPopupAllowed = false;
        }
    }
    Image->update();
}

void TfrmSectionSteelConfig::ImageMouseUp(Qt::MouseButton Button, QPoint At)
{
    if (!FLogic.CheckComponent())
        return;
    const TCaImagePoint point = SectionPoint(At);
    if (TCaBaseCommand* command = CurrentCommand()) {
        command->MouseUp(ButtonOf(Button), 0, At.x(), At.y(), point);
        DropIfFinished(*command);
        // A right click that ended the command also releases its tool button; without this the
        // toolbar would show a tool that no longer runs.
        if (Button == Qt::RightButton && !CurrentCommand())
            ResetTools();
        // Placing commands have their result applied at every release; modify commands hand over
        // their change through the steel text.
        if (!IsModifyCommandName(command->ClassName()))
            ApplySteel();
        Refresh();
        return;
    }
    if (Button == Qt::LeftButton && FRubberBand) {
        FRubberBand = false;
        // The band needs both a width and a height: from (100, 100) to (140, 100) nothing is
        // toggled.
        if (At.x() != FDown.x() && At.y() != FDown.y()) {
            double x0 = 0;
            double y0 = 0;
            ScreenToSection(FDown, x0, y0);
            FLogic.ToggleInRectangle(x0, y0, point.X, point.Y);
        }
    }
    if (Button == Qt::RightButton && FPopupAllowed)
        ShowPopupMenu(At);
    Refresh();
}

void TfrmSectionSteelConfig::ImageWheel(int Delta, QPoint At)
{
    if (!isVisible() || Delta == 0)
        return;
    HideShapeLabel();
    FocusCanvas();
    if (!(At.x() > 0 && At.x() <= Image->width() && At.y() > 0 && At.y() <= Image->height()))
        return;
    const kvld::TViewTransform before = View();
    // Only the sign of Delta counts. The new scale is rounded and then held within the proxy's
    // limits.
    const double zoom = Delta > 0 ? std::min(Round3(before.Scale * kZoomStep), FProxy->GetMaxScale())
                                  : std::max(Round3(before.Scale / kZoomStep), FProxy->GetMinScale());
    double x = 0;
    double y = 0;
    // Taken with the old view, before the scale changes; the offsets below are solved for this
    // point.
    FLogic.ScreenToModel(before, At.x(), At.y(), x, y);
    FView.Scale = zoom;
    // The model point under the cursor stays under it.
    FView.OffsetX = (x * FView.DirectionX + FView.OriginX) * zoom - At.x();
    FView.OffsetY = (y * FView.DirectionY + FView.OriginY) * zoom - At.y();
    // The proxy keeps its own zoom, which has to follow the view.
    FProxy->SetZoom(zoom);
    Image->update();
}

// Draws from back to front: the section with its steel, the running command, the mark of the
// snapped point and the selection band.
void TfrmSectionSteelConfig::ImagePaint(QWidget& Target)
{
    kvld::TBitmap32 bitmap(Target.width(), Target.height());
    FLogic.CheckComponent();
    FLogic.Paint(bitmap, View(), &FProxy->GetCoordinate());
    // The rubber band of a picking command lies over the steel.
    if (TCaBaseCommand* command = CurrentCommand(); command && command->GetState() != 0 && command->GetState() != 3)
        command->Paint(bitmap, FCursor.x(), FCursor.y(), SectionPoint(FCursor));
    QPainter painter(&Target);
    painter.drawImage(0, 0, bitmap.Image());
    if (FProxy->GetSnapValid()) {
        const kvld::TViewTransform view = View();
        // The proxy keeps the snapped point with the grid's downward Y, hence the minus. The mark
        // is a square of 10 pixels around it, whatever the zoom.
        const QPointF at(kvld::WorldToScreenX(FProxy->GetSnapX(), view),
                         kvld::WorldToScreenY(-FProxy->GetSnapY(), view));
        painter.setPen(QColor(0, 0x7F, 0));
        painter.drawRect(QRectF(at.x() - 5, at.y() - 5, 10, 10));
    }
    if (FRubberBand && !CurrentCommand()) {
        painter.setPen(QColor(0, 0, 0));
        painter.setBrush(QColor(0x7F, 0x7F, 0x7F, 0x80));
        // normalized is needed because the drag may go up or to the left, which gives a negative
        // width or height.
        painter.drawRect(QRect(FDown, FCursor).normalized());
    }
}
