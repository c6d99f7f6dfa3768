/*
 * Draws a small frameless tool window whose contents mirror the panel logic. Edits and button
 * clicks go to the logic through Run, and RefreshBoxes then copies caption, texts and lock state
 * back to the controls, so the logic stays the one source of the values. The collapsed state is
 * kept on the logic class, and ApplyCollapsed brings the window's size and button into line with
 * it. The header stands in for the caption bar through an event filter that handles dragging.
 */
#include "Forms/Properties/fmLineAreaPXSet.h"

#include "Forms/DrawingBoard/unCaCustomHint.h"
#include "Forms/Properties/fmEccentricBoxes.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

using TLogic = kvld::TLineAreaPXSet;

namespace {

constexpr int kHeaderHeight = 28;
constexpr int kBoxLength = 16;

} // namespace

TfrmLineAreaPXSet::TfrmLineAreaPXSet(QWidget* Parent) : TfrmAutoHide(Parent)
{
    setObjectName("frmLineAreaPXSet");
    setWindowTitle("线式面偏心距设置");
    // The header takes the caption bar's place.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    resize(230, 150);
    jvHeadPanel = new QFrame(this);
    jvHeadPanel->setObjectName("jvHeadPanel");
    jvHeadPanel->setGeometry(0, 0, 230, kHeaderHeight);
    jvHeadPanel->setStyleSheet("#jvHeadPanel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                               "stop:0 #dbe7f7, stop:1 #9fb9dd); }");
    // The header is a plain QFrame, so its mouse events are caught here and handled in
    // eventFilter.
    jvHeadPanel->installEventFilter(this);
    lblTitle = new QLabel(jvHeadPanel);
    lblTitle->setGeometry(6, 6, 170, 16);
    btnHide = new QToolButton(jvHeadPanel);
    btnHide->setObjectName("btnHide");
    btnHide->setGeometry(180, 4, 20, 20);
    btnHide->setText("▴");
    btnHide->installEventFilter(this);
    FHint = new TCaCustomHint(this);
    btnClosed = new QToolButton(jvHeadPanel);
    btnClosed->setObjectName("btnClosed");
    btnClosed->setGeometry(204, 4, 20, 20);
    btnClosed->setText("×");
    pnlBody = new QWidget(this);
    pnlBody->setGeometry(0, kHeaderHeight, 230, 150 - kHeaderHeight);
    edtLeftPx = kvld::NewEccentricBox(*pnlBody, "edtLeftPx", "左宽：", 6, 6, kBoxLength);
    edtRightPx = kvld::NewEccentricBox(*pnlBody, "edtRightPx", "右宽：", 6, 34, kBoxLength);
    // Makes one button of the row below the boxes; Left is the one coordinate that varies.
    const auto tool = [this](const char* Name, const char* Text, const char* Hint, int Left) {
        auto* button = new QToolButton(pnlBody);
        button->setObjectName(Name);
        button->setText(Text);
        button->setToolTip(Hint);
        button->setGeometry(Left, 62, 64, 22);
        return button;
    };
    rztbtnlraverage = tool("rztbtnlraverage", "左右对分", "左右偏心距平分", 6);
    rztbtnlrchange = tool("rztbtnlrchange", "⇄", "左右偏心距对换", 74);
    lblWarning = new QLabel("使用基线切换功能，偏心距锁定", pnlBody);
    lblWarning->setObjectName("lblWarning");
    lblWarning->setGeometry(6, 92, 220, 16);
    lblWarning->setStyleSheet("color: red;");
    lblWarning->hide();
    btn1 = new QPushButton("应用", pnlBody);
    btn1->hide();
    btn2 = new QPushButton("重置", pnlBody);
    btn2->hide();
    // Taken while the window still has its full height: 150 - 28 = 122. It must be set before
    // ApplyCollapsed runs below, which adds the header again to get 150.
    FExpandedHeight = height() - kHeaderHeight;

    // textEdited is emitted for typing but not for setText, so the texts written by RefreshBoxes
    // do not come back as edits. Text is captured by value for the action.
    connect(edtLeftPx, &QLineEdit::textEdited, this,
            [this](const QString& Text) { Run([this, Text] { FLogic.BoxChanged(TLogic::bxLeft, Text.toStdString()); }); });
    connect(edtRightPx, &QLineEdit::textEdited, this,
            [this](const QString& Text) { Run([this, Text] { FLogic.BoxChanged(TLogic::bxRight, Text.toStdString()); }); });
    connect(rztbtnlraverage, &QToolButton::clicked, this, [this] { Run([this] { FLogic.Halve(); }); });
    connect(rztbtnlrchange, &QToolButton::clicked, this, [this] { Run([this] { FLogic.Swap(); }); });
    connect(btn1, &QPushButton::clicked, this, [this] { Run([this] { FLogic.Apply(); }); });
    // A Reset that answers false hides the panel; the boxes are refreshed in both cases, so they
    // are current when it is shown again.
    connect(btn2, &QPushButton::clicked, this, [this] {
        if (!FLogic.Reset())
            hide();
        RefreshBoxes();
    });
    connect(btnHide, &QToolButton::clicked, this, [this] {
        TLogic::SetCollapsed(!TLogic::IsCollapsed());
        ApplyCollapsed();
    });
    connect(btnClosed, &QToolButton::clicked, this, [this] {
        // The state is set to collapsed before closing. close() then passes through closeEvent,
        // which tells the logic.
        if (!TLogic::IsCollapsed()) {
            TLogic::SetCollapsed(true);
            ApplyCollapsed();
        }
        close();
    });
    ApplyCollapsed();
}

// Runs one user action on the logic and shows the result. Actions arriving while the controls are
// being written are dropped, so a refresh cannot start another one.
void TfrmLineAreaPXSet::Run(const std::function<void()>& Action)
{
    if (FRefreshing)
        return;
    Action();
    RefreshBoxes();
}

void TfrmLineAreaPXSet::RefreshBoxes()
{
    FRefreshing = true;
    setWindowTitle(QString::fromStdString(FLogic.GetCaption()));
    lblTitle->setText(windowTitle());
    for (const TLogic::TBox box : {TLogic::bxLeft, TLogic::bxRight}) {
        QLineEdit* edit = box == TLogic::bxLeft ? edtLeftPx : edtRightPx;
        // setText would move the cursor to the end, so a box whose text already matches is left
        // alone. With "120" typed and "120" held by the logic, the user keeps typing where the
        // cursor was.
        if (edit->text().toStdString() != FLogic.Text(box))
            edit->setText(QString::fromStdString(FLogic.Text(box)));
    }
    // While locked, both boxes and both tools are disabled and the red notice explains why; the
    // header buttons keep working.
    const bool locked = FLogic.IsLocked();
    for (QWidget* control : std::initializer_list<QWidget*>{edtLeftPx, edtRightPx, rztbtnlraverage, rztbtnlrchange})
        control->setEnabled(!locked);
    lblWarning->setVisible(locked);
    FRefreshing = false;
}

void TfrmLineAreaPXSet::ApplyCollapsed()
{
    const bool collapsed = TLogic::IsCollapsed();
    pnlBody->setVisible(!collapsed);
    // The width is kept. Collapsed, the height is the header's 28; expanded, it is 122 + 28 = 150.
    resize(width(), collapsed ? kHeaderHeight : FExpandedHeight + kHeaderHeight);
    btnHide->setText(collapsed ? "▾" : "▴");
    btnHide->setToolTip(collapsed ? "展开窗体" : "缩合窗体");
    // The hint repeats the tool tip, so it must be set after the tip has changed.
    FHint->Title = btnHide->toolTip();
}

bool TfrmLineAreaPXSet::SetComponentSet(TObject* Definition)
{
    const bool result = FLogic.SetComponentSet(Definition);
    RefreshBoxes();
    // The collapsed state is shared through the class, so it may have changed since this window
    // last applied it.
    ApplyCollapsed();
    return result;
}

void TfrmLineAreaPXSet::ClosePanel()
{
    FLogic.ClosePanel();
    // hide() sends no close event, so closeEvent and its SetClosed call are not run on this path.
    if (isVisible())
        hide();
}

void TfrmLineAreaPXSet::SwitchBaseLine(TCaDigitizerShape* Shape)
{
    FLogic.SwitchBaseLine(Shape);
    RefreshBoxes();
}

void TfrmLineAreaPXSet::closeEvent(QCloseEvent* Event)
{
    FLogic.SetClosed();
    TfrmAutoHide::closeEvent(Event);
}

bool TfrmLineAreaPXSet::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == btnHide) {
        // A hint window that is already open is not opened a second time when the mouse enters
        // again.
        if (Event->type() == QEvent::Enter && FHint->WindowCount() == 0)
            FHint->ShowHintAt(QRect(QCursor::pos(), QSize(100, 30)));
        else if (Event->type() == QEvent::Leave)
            FHint->HideHint();
    }
    // Dragging the header moves the panel.
    if (Watched == jvHeadPanel) {
        // Keeps the distance from the panel's corner to the mouse. With the panel at (100, 50) and
        // a press at (130, 60) it is (30, 10); moving the mouse to (200, 90) then puts the panel
        // at (170, 80). Global positions are used because positions inside the header shift as the
        // window moves.
        if (Event->type() == QEvent::MouseButtonPress)
            FDragFrom = static_cast<QMouseEvent*>(Event)->globalPosition().toPoint() - pos();
        else if (Event->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(Event)->buttons() & Qt::LeftButton))
            move(static_cast<QMouseEvent*>(Event)->globalPosition().toPoint() - FDragFrom);
    }
    // The events are watched, not consumed, so button and header still get them unless the base
    // class filters them out.
    return TfrmAutoHide::eventFilter(Watched, Event);
}
