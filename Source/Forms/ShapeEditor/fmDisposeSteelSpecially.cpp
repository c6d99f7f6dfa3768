/*
 * Builds a frameless tool window with one toolbar of placement modes, which the user drags by its
 * header and folds down to that header with the arrow button. The modes are checkable actions in
 * one group, and a click on one runs HidePanelIfIdle and then OnActionExecuted. FitToActions sizes
 * the window by the number of modes that are visible, so their visibility has to be set before it
 * is called.
 */
#include "Forms/ShapeEditor/fmDisposeSteelSpecially.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The designed height; the caption bar the window loses is not part of the
// panel's full height.
constexpr int kDesignedHeight = 85;
constexpr int kCaptionHeight = 25;
constexpr int kHeaderHeight = 20;

} // namespace

TfrmDisposeSteelSpecially::TfrmDisposeSteelSpecially(QWidget* Parent)
    : QWidget(Parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    // Showing it leaves the focus where it is (the canvas or the steel box).
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName("frmDisposeSteelSpecially");
    setWindowTitle("布置方式");
    resize(250, kDesignedHeight);
    // Taken while the window has no layout yet, so height() is still the 85 just set and the full
    // height becomes 85 - 25 = 60. FitToActions and ToggleCollapsed both work with this value.
    FFullHeight = height() - kCaptionHeight;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    jvHeadPanel = new QFrame(this);
    jvHeadPanel->setObjectName("jvHeadPanel");
    jvHeadPanel->setFixedHeight(kHeaderHeight);
    jvHeadPanel->setStyleSheet("#jvHeadPanel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                               "stop:0 #3a6ea5, stop:1 #c0d8f0); }");
    auto* head = new QHBoxLayout(jvHeadPanel);
    head->setContentsMargins(4, 0, 2, 0);
    lblTitle = new QLabel("特殊布筋", jvHeadPanel);
    lblTitle->setObjectName("lblTitle");
    lblTitle->setStyleSheet("color: white;");
    btnHide = new QToolButton(jvHeadPanel);
    btnHide->setObjectName("btnHide");
    btnHide->setArrowType(Qt::UpArrow);
    btnHide->setAutoRaise(true);
    btnHide->setToolTip("缩合窗体");
    head->addWidget(lblTitle, 1);
    head->addWidget(btnHide);
    layout->addWidget(jvHeadPanel);
    connect(btnHide, &QToolButton::clicked, this, &TfrmDisposeSteelSpecially::ToggleCollapsed);
    // The header and the title cover the area used for dragging and would get the mouse events
    // themselves, so both are watched and eventFilter does the moving. The arrow button is not
    // watched and keeps its clicks.
    jvHeadPanel->installEventFilter(this);
    lblTitle->installEventFilter(this);

    auto* pnl1 = new QWidget(this);
    pnl1->setObjectName("pnl1");
    auto* body = new QHBoxLayout(pnl1);
    body->setContentsMargins(0, 0, 0, 0);
    tlbDisposeBar = new QToolBar(pnl1);
    tlbDisposeBar->setObjectName("tlbDisposeBar");
    tlbDisposeBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tlbDisposeBar->setMovable(false);
    tlbDisposeBar->setContentsMargins(0, 0, 0, 0);
    tlbDisposeBar->layout()->setSpacing(0);
    tlbDisposeBar->layout()->setContentsMargins(0, 0, 0, 0);
    body->addWidget(tlbDisposeBar);
    layout->addWidget(pnl1, 1);
    FGroup = new QActionGroup(this);
    // At most one mode is down, and a click on the mode that is down releases it. With plain
    // exclusivity that click would change nothing, and HidePanelIfIdle would never find the group
    // empty after a click.
    FGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    actDisposeSteelByLineCorner = AddMode("actDisposeSteelByLineCorner", "对齐布筋", "DisposeSteelSpecially", 60);
    actDisposeSteelByPoint = AddMode("actDisposeSteelByPoint", "点式布筋", "DisposeSteelSpecially", 60);
    actDisposeSteelByScale = AddMode("actDisposeSteelByScale", "比例布筋", "DisposeSteelSpecially", 60);
    actDisposeSteelByOffset = AddMode("actDisposeSteelByOffset", "偏移布筋", "DisposeSteelSpecially", 60);
    actDisposeHoopSteelByRect = AddMode("actDisposeHoopSteelByRect", "矩形", "DisposeHoopSteel", 36);
    actDisposeHoopSteelByLine = AddMode("actDisposeHoopSteelByLine", "直线", "DisposeHoopSteel", 36);
    actDisposeHoopSteelByThreePoint = AddMode("actDisposeHoopSteelByThreePoint", "三点画弧", "DisposeHoopSteel", 60);
    cbbArcInfo = new QComboBox(tlbDisposeBar);
    cbbArcInfo->setObjectName("cbbArcInfo");
    cbbArcInfo->setFixedWidth(60);
    cbbArcInfo->setEnabled(false);
    // A widget in a toolbar is shown and hidden through the action that addWidget returns, so that
    // action is kept. It is not in FGroup, so VisibleActionCount leaves the box out.
    FArcInfoAction = tlbDisposeBar->addWidget(cbbArcInfo);
}

QAction* TfrmDisposeSteelSpecially::AddMode(const char* Name, const char* Caption, const char* Category, int Width)
{
    auto* action = new QAction(Caption, this);
    action->setObjectName(Name);
    action->setCheckable(true);
    action->setProperty("Category", Category);
    FGroup->addAction(action);
    tlbDisposeBar->addAction(action);
    // The button exists only once the action is in the toolbar, so the width is set after
    // addAction.
    if (QWidget* button = tlbDisposeBar->widgetForAction(action))
        button->setFixedWidth(Width);
    // The panel's part of every mode, before the editor's handler.
    connect(action, &QAction::triggered, this, [this] {
        // By the time triggered arrives the check state has changed, so the group has no checked
        // action if this click released the mode, and the panel hides before the handler runs.
        // ReleaseButtons uses setChecked, which does not emit triggered, and so causes neither
        // step.
        HidePanelIfIdle();
        if (OnActionExecuted)
            OnActionExecuted();
    });
    return action;
}

int TfrmDisposeSteelSpecially::VisibleActionCount() const
{
    int count = 0;
    // Asks each action for its own flag, so the count is also right while the panel is hidden.
    for (const QAction* action : FGroup->actions())
        count += action->isVisible() ? 1 : 0;
    return count;
}

void TfrmDisposeSteelSpecially::HideIfShowing()
{
    if (isVisible())
        hide();
}

void TfrmDisposeSteelSpecially::HidePanelIfIdle()
{
    if (isVisible() && !FGroup->checkedAction())
        hide();
}

bool TfrmDisposeSteelSpecially::FitToActions()
{
    const int n = VisibleActionCount();
    if (n < 2)
        return false;
    // Each mode counts as 60 wide, even the two with buttons of 36. Three modes give 180, below
    // 197, and so the fixed 210; four give 240 and a width of 250. With fewer than two the size is
    // left alone.
    const int width = n * 60 < 197 ? 210 : n * 60 + 10;
    setFixedSize(width, FFullHeight);
    return true;
}

void TfrmDisposeSteelSpecially::ReleaseButtons()
{
    for (QAction* action : FGroup->actions())
        action->setChecked(false);
}

void TfrmDisposeSteelSpecially::ToggleCollapsed()
{
    FCollapsed = !FCollapsed;
    // Only the height is fixed, so the width set by FitToActions survives folding and unfolding.
    setFixedHeight(FCollapsed ? jvHeadPanel->height() : FFullHeight);
    btnHide->setArrowType(FCollapsed ? Qt::DownArrow : Qt::UpArrow);
    btnHide->setToolTip(FCollapsed ? "展开窗体" : "缩合窗体");
}

void TfrmDisposeSteelSpecially::showEvent(QShowEvent* Event)
{
    // The panel comes up unfolded each time. ToggleCollapsed flips the state, so it may run only
    // when the panel is folded.
    if (FCollapsed)
        ToggleCollapsed();
    QWidget::showEvent(Event);
}

bool TfrmDisposeSteelSpecially::eventFilter(QObject* Watched, QEvent* Event)
{
    // The header and the title move the window.
    if (Watched == jvHeadPanel || Watched == lblTitle) {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (Event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            // Keeps where the window was gripped, relative to its corner. Pressed at (500, 300)
            // with the window at (480, 290) gives (20, 10); a move to (520, 310) then puts the
            // window at (500, 300).
            FDragFrom = mouse->globalPosition().toPoint() - pos();
            return true;
        }
        // A move event carries no button of its own, so the held buttons are tested here instead
        // of button().
        if (Event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
            move(mouse->globalPosition().toPoint() - FDragFrom);
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
