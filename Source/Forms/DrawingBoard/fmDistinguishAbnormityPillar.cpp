/*
 * Runs the tool panel that extracts column edge lines and labels from a CAD drawing and then
 * starts a recognition. A button or menu entry triggers an action, whose handler sets the two
 * layer check boxes, hands their state to FLogic and then starts the pick-up or recognition there.
 * FLogic owns the running state, and a timer copies it back to the two pick-up actions. FWanted
 * carries over a hide by the board whether the panel should return, so the hide methods differ
 * mainly in what they do to it and to the layers.
 */
#include "Forms/DrawingBoard/fmDistinguishAbnormityPillar.h"

#include "Forms/DrawingBoard/kvldImageBoard.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCreatedHeight = 175;
constexpr int kHeadHeight = 22;

// Parent owns the action. Callers pass this panel, not a menu, which is why the menu can be
// emptied and refilled without losing actions.
QAction* NewAction(QObject* Parent, const char* Name, const char* Caption)
{
    auto* action = new QAction(QString::fromUtf8(Caption), Parent);
    action->setObjectName(Name);
    return action;
}

QToolButton* NewButton(QWidget* Parent, const char* Name)
{
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

TFrmDistinguishAbnormityPillar::TFrmDistinguishAbnormityPillar(QWidget* Parent) : QWidget(Parent, Qt::Tool)
{
    setObjectName("FrmDistinguishAbnormityPillar");
    setWindowTitle("识别异形柱");
    resize(230, kCreatedHeight);
    // The height SetCollapsed(false) asks for: 175 - 25 = 150, which is less than the 175 the
    // panel is created with.
    FFullHeight = kCreatedHeight - 25;

    jvHeadPanel = new QWidget(this);
    jvHeadPanel->setObjectName("jvHeadPanel");
    jvHeadPanel->setFixedHeight(kHeadHeight);
    // Sends the head panel's mouse events through eventFilter, which moves the window by them.
    jvHeadPanel->installEventFilter(this);
    lblTitle = new QLabel("识别异形柱", jvHeadPanel);
    lblTitle->setObjectName("lblTitle");
    btnHide = NewButton(jvHeadPanel, "btnHide");
    btnHide->setIcon(style()->standardIcon(QStyle::SP_TitleBarShadeButton));
    btnHide->setToolTip("缩合窗体");
    btnClose = NewButton(jvHeadPanel, "btnClose");
    btnClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    auto* head = new QHBoxLayout(jvHeadPanel);
    head->setContentsMargins(4, 0, 2, 0);
    head->addWidget(lblTitle, 1);
    head->addWidget(btnHide);
    head->addWidget(btnClose);

    actPickupLine = NewAction(this, "actPickupLine", "提取柱边线");
    // A click toggles the check mark by itself, so each handler ends with ActionListUpdate to put
    // back what FLogic reports.
    actPickupLine->setCheckable(true);
    actPickupText = NewAction(this, "actPickupText", "提取柱标识");
    actPickupText->setCheckable(true);
    actByAuto = NewAction(this, "actByAuto", "自动识别柱");
    actByPoint = NewAction(this, "actByPoint", "点选识别柱");
    actByRect = NewAction(this, "actByRect", "框选识别柱");
    actByName = NewAction(this, "actByName", "按名称识别柱");
    // This action and the next sit on no button; the check boxes trigger them.
    actShowOriginalLayer = NewAction(this, "actShowOriginalLayer", "CAD原始图层");
    actShowPickupLayer = NewAction(this, "actShowPickupLayer", "已提取CAD图层");
    actClearLayer = NewAction(this, "actClearLayer", " 清空图层");

    tbrTools = new QToolBar(this);
    tbrTools->setObjectName("tbrTools");
    btnPickupLine = NewButton(tbrTools, "btnPickupLine");
    // The button takes text and check mark from its default action, so SetMode only has to change
    // the action's text.
    btnPickupLine->setDefaultAction(actPickupLine);
    btnPickupText = NewButton(tbrTools, "btnPickupText");
    btnPickupText->setDefaultAction(actPickupText);
    btnGenPillar = NewButton(tbrTools, "btnGenPillar");
    btnGenPillar->setText(" 识别柱");
    // With InstantPopup a press opens the menu straight away; the button needs no click handler.
    btnGenPillar->setPopupMode(QToolButton::InstantPopup);
    popGenPillar = new QMenu(btnGenPillar);
    popGenPillar->setObjectName("popGenPillar");
    btnGenPillar->setMenu(popGenPillar);
    tbrTools->addWidget(btnPickupLine);
    tbrTools->addWidget(btnPickupText);
    tbrTools->addWidget(btnGenPillar);

    rzchckgrp1 = new QGroupBox("CAD图层显示", this);
    rzchckgrp1->setObjectName("rzchckgrp1");
    rzShowOriginalLayer = new QCheckBox("CAD原始图层", rzchckgrp1);
    rzShowOriginalLayer->setObjectName("rzShowOriginalLayer");
    rzShowOriginalLayer->setChecked(true);
    rzShowPickupLayer = new QCheckBox("已提取CAD图层", rzchckgrp1);
    rzShowPickupLayer->setObjectName("rzShowPickupLayer");
    btnClearLayer = NewButton(rzchckgrp1, "btnClearLayer");
    btnClearLayer->setDefaultAction(actClearLayer);
    auto* group = new QVBoxLayout(rzchckgrp1);
    group->addWidget(rzShowOriginalLayer);
    group->addWidget(rzShowPickupLayer);
    group->addWidget(btnClearLayer);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(jvHeadPanel);
    layout->addWidget(tbrTools);
    layout->addWidget(rzchckgrp1, 1);

    connect(actPickupLine, &QAction::triggered, this, [this] { actPickupLineExecute(); });
    connect(actPickupText, &QAction::triggered, this, [this] { actPickupTextExecute(); });
    connect(actByAuto, &QAction::triggered, this, [this] { Recognise(kvld::TAbnormityRecognition::Auto); });
    connect(actByPoint, &QAction::triggered, this, [this] { Recognise(kvld::TAbnormityRecognition::Point); });
    connect(actByRect, &QAction::triggered, this, [this] { Recognise(kvld::TAbnormityRecognition::Rect); });
    connect(actByName, &QAction::triggered, this, [this] { Recognise(kvld::TAbnormityRecognition::Name); });
    // Connected to clicked, which setChecked does not emit. SetLayerChecks can therefore set both
    // boxes without running the layer handlers halfway through.
    connect(rzShowOriginalLayer, &QCheckBox::clicked, actShowOriginalLayer, &QAction::trigger);
    connect(rzShowPickupLayer, &QCheckBox::clicked, actShowPickupLayer, &QAction::trigger);
    connect(actShowOriginalLayer, &QAction::triggered, this, [this] { actShowOriginalLayerExecute(); });
    connect(actShowPickupLayer, &QAction::triggered, this, [this] { actShowPickupLayerExecute(); });
    connect(actClearLayer, &QAction::triggered, this, [this] { actClearLayerExecute(); });
    connect(btnHide, &QToolButton::clicked, this, [this] { SetCollapsed(!FCollapsed); });
    connect(btnClose, &QToolButton::clicked, this, [this] {
        // Closed by the user: it stays away through the board's next shows.
        FWanted = false;
        close();
    });

    FUpdateTimer = new QTimer(this);
    // Five polls a second: a pick-up that ends inside FLogic clears its button within about 200
    // ms, without FLogic knowing the panel.
    FUpdateTimer->setInterval(200);
    connect(FUpdateTimer, &QTimer::timeout, this, [this] { ActionListUpdate(); });
    FUpdateTimer->start();
    // Comes last because SetMode writes to the title, the actions and the menu created above.
    SetMode(kvld::kExtractPillars);
}

// Takes the panel out of the board's list, which would otherwise keep a pointer to a destroyed
// window. The board is held weakly, so when it went first there is nothing to undo.
TFrmDistinguishAbnormityPillar::~TFrmDistinguishAbnormityPillar()
{
    if (const std::shared_ptr<kvld::TImageBoard> board = FBoard.lock())
        board->GetRelatedForms().Remove(this);
}

// Can be called again at any time: texts and menu are rebuilt from scratch. The texts are looked
// up by the mode FLogic reports after the call, not by the argument.
void TFrmDistinguishAbnormityPillar::SetMode(unsigned char Mode)
{
    FLogic.SetMode(Mode);
    const kvld::TAbnormityPillarTexts& texts = kvld::AbnormityPillarTexts(FLogic.GetMode());
    lblTitle->setText(QString::fromUtf8(texts.Title));
    setWindowTitle(QString::fromUtf8(texts.Title));
    actPickupLine->setText(QString::fromUtf8(texts.EdgeButton));
    actPickupText->setText(QString::fromUtf8(texts.LabelButton));
    btnGenPillar->setText(QString::fromUtf8(" ") + QString::fromUtf8(texts.RecogniseButton));
    // Clearing the menu leaves the four actions alive, since they belong to the panel; those the
    // mode offers are added again below.
    popGenPillar->clear();
    QAction* const actions[] = {actByAuto, actByPoint, actByRect, actByName};
    // Counts offered kinds only, because texts.Menu is packed without gaps. If a mode offered just
    // Point and Name, Point would take Menu[0] and Name Menu[1], although their kinds are 1 and 3.
    std::size_t caption = 0;
    for (int i = 0; i < 4; ++i) {
        // The position in actions must equal the value of the kind, so the array has to keep the
        // order of TAbnormityRecognition.
        const auto kind = static_cast<kvld::TAbnormityRecognition>(i);
        if (!kvld::OffersRecognition(FLogic.GetMode(), kind))
            continue;
        actions[i]->setText(QString::fromUtf8(texts.Menu[caption++]));
        popGenPillar->addAction(actions[i]);
    }
}

// An empty Board is accepted: FLogic is bound to it and the panel joins no list. The board is kept
// as a weak pointer, so the panel does not prolong its life.
void TFrmDistinguishAbnormityPillar::BindImageForm(const std::shared_ptr<kvld::TImageBoard>& Board)
{
    FBoard = Board;
    FLogic.BindImageForm(Board);
    if (Board)
        Board->GetRelatedForms().Add(this);
}

void TFrmDistinguishAbnormityPillar::SetLayerChecks(bool Original, bool Pickup)
{
    rzShowOriginalLayer->setChecked(Original);
    rzShowPickupLayer->setChecked(Pickup);
}

// Edge lines are picked from the original drawing, so the original layers are switched on and the
// extracted ones off before the pick-up starts. The logic receives the extracted box's state,
// which is false at this point.
void TFrmDistinguishAbnormityPillar::actPickupLineExecute()
{
    SetLayerChecks(true, false);
    actShowOriginalLayerExecute();
    FLogic.StartPickupLines(rzShowPickupLayer->isChecked());
    ActionListUpdate();
}

void TFrmDistinguishAbnormityPillar::actPickupTextExecute()
{
    SetLayerChecks(true, false);
    actShowOriginalLayerExecute();
    FLogic.StartPickupText(rzShowPickupLayer->isChecked());
    ActionListUpdate();
}

// The counterpart of the pick-ups: the extracted box goes on and the original one off. Only the
// extracted-layer step is applied here, before the recognition starts; ShowAllLayers is not
// called.
void TFrmDistinguishAbnormityPillar::Recognise(kvld::TAbnormityRecognition Kind)
{
    SetLayerChecks(false, true);
    actShowPickupLayerExecute();
    FLogic.Recognise(Kind);
    ActionListUpdate();
}

// Applies both boxes, the original layers first and the extracted ones after, so the extracted
// setting has the last word.
void TFrmDistinguishAbnormityPillar::actShowOriginalLayerExecute()
{
    FLogic.ShowAllLayers(rzShowOriginalLayer->isChecked());
    actShowPickupLayerExecute();
}

void TFrmDistinguishAbnormityPillar::actShowPickupLayerExecute()
{
    FLogic.ShowExtractedLayers(rzShowPickupLayer->isChecked());
}

// Drops the extracted lists before all layers are switched on, then redraws if the board still
// exists. The boxes end as they were at creation: original on, extracted off.
void TFrmDistinguishAbnormityPillar::actClearLayerExecute()
{
    SetLayerChecks(true, false);
    FLogic.ForgetExtracted();
    FLogic.ShowAllLayers(true);
    if (const std::shared_ptr<kvld::TImageBoard> board = FBoard.lock())
        board->RefreshView();
}

void TFrmDistinguishAbnormityPillar::ActionListUpdate()
{
    actPickupLine->setChecked(FLogic.IsPickupLinesRunning());
    actPickupText->setChecked(FLogic.IsPickupTextRunning());
}

// A hidden panel only drops the lists. The layer display follows the check boxes only while the
// user can see them.
void TFrmDistinguishAbnormityPillar::ForgetExtracted()
{
    FLogic.ForgetExtracted();
    if (isVisible())
        actShowOriginalLayerExecute();
}

void TFrmDistinguishAbnormityPillar::HidePanel()
{
    // Cleared before the visibility test, so a panel the board has already hidden will not return
    // with the board's next show either.
    FWanted = false;
    if (!isVisible())
        return;
    hide();
    // Undoes any layer hiding made from the panel; otherwise the drawing would stay partly hidden
    // with no box in sight to bring it back.
    FLogic.ShowAllLayers(true);
}

// Unlike HidePanel this leaves the layers as they are, since the hide is meant to be temporary.
void TFrmDistinguishAbnormityPillar::HideWindow()
{
    // Must be read before hide(), after which isVisible() is false and the panel would not be
    // wanted back.
    FWanted = isVisible();
    hide();
}

// A running pick-up of lines or labels keeps the panel on screen, so its checked button stays in
// reach.
void TFrmDistinguishAbnormityPillar::HideWhenIdle()
{
    if (TDrawRelativeFormList::IsShowingIdle(*this) && !FLogic.IsPickupLinesRunning() &&
        !FLogic.IsPickupTextRunning())
        HideWindow();
}

// Collapsed, only the head panel remains, 22 pixels high; expanded, the height returns to
// FFullHeight. The width is kept both ways.
void TFrmDistinguishAbnormityPillar::SetCollapsed(bool Collapsed)
{
    FCollapsed = Collapsed;
    tbrTools->setVisible(!Collapsed);
    rzchckgrp1->setVisible(!Collapsed);
    btnHide->setIcon(style()->standardIcon(Collapsed ? QStyle::SP_TitleBarUnshadeButton
                                                     : QStyle::SP_TitleBarShadeButton));
    btnHide->setToolTip(Collapsed ? "展开窗体" : "缩合窗体");
    resize(width(), Collapsed ? jvHeadPanel->height() : FFullHeight);
}

// Drags the window by its head panel. Presses and moves there are consumed; other events go to the
// base class.
bool TFrmDistinguishAbnormityPillar::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == jvHeadPanel) {
        if (Event->type() == QEvent::MouseButtonPress) {
            // Keeps the distance from the window's corner to the pointer. Pressed at (510, 210)
            // with the frame at (500, 200) it is (10, 10); a move to (530, 220) then puts the
            // window at (520, 210).
            FDragStart = static_cast<QMouseEvent*>(Event)->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        }
        if (Event->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(Event);
            if (mouse->buttons() & Qt::LeftButton)
                move(mouse->globalPosition().toPoint() - FDragStart);
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

namespace kvld {

// Board must not be empty, as its callback is set without a test. Parent owns the returned panel.
TFrmDistinguishAbnormityPillar* InstallAbnormityPillarPanel(QWidget* Parent, const std::shared_ptr<TImageBoard>& Board)
{
    auto* panel = new TFrmDistinguishAbnormityPillar(Parent);
    panel->BindImageForm(Board);
    Board->OnShowRecognitionPanel = [panel](int Mode) {
        // The mode is set and the panel expanded before it shows, so it appears with the right
        // texts and at full height even if it was left collapsed.
        panel->SetMode(static_cast<unsigned char>(Mode));
        panel->SetCollapsed(false);
        panel->show();
    };
    return panel;
}

} // namespace kvld
