/*
 * Wraps the parameter grid in a frameless, collapsible panel with a header and a search bar. The
 * logic object holds the state (component set, collapsed, closed, height), and ApplyState copies
 * it to the widgets, so the handlers change the logic first and call ApplyState afterwards. An
 * edited value travels from the grid's provider through the frame's own handler to OnParamChanged.
 * Since there is no title bar, an event filter on the header starts the window's drag, and the
 * same filter shows a hint over the collapse button.
 */
#include "Forms/DrawingBoard/fmCompInputParamEdit.h"

#include "Forms/DrawingBoard/fmCompInputParam.h"
#include "Forms/DrawingBoard/unCaCustomHint.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldVariant.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

using TLogic = kvld::TCompInputParamEdit;

// Leaves room for the two grid columns set below, 113 + 115 = 228, with 12 to spare.
constexpr int kWidth = 240;
constexpr int kSearchPanelHeight = 36;

} // namespace

TfrmCompInputParamEdit::TfrmCompInputParamEdit(QWidget* Parent) : TfrmAutoHide(Parent)
{
    setObjectName("frmCompInputParamEdit");
    setWindowTitle("构件布置参数");
    // No title bar; not on top of other programs' windows.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    resize(kWidth, TLogic::kHeaderHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    jvHeadPanel = new QFrame(this);
    jvHeadPanel->setObjectName("jvHeadPanel");
    jvHeadPanel->setFixedHeight(TLogic::kHeaderHeight);
    jvHeadPanel->setStyleSheet("#jvHeadPanel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                               "stop:0 #fdfdfd, stop:1 #c8d8ec); }");
    auto* header = new QHBoxLayout(jvHeadPanel);
    header->setContentsMargins(6, 2, 2, 2);
    lblTitle = new QLabel(jvHeadPanel);
    lblTitle->setObjectName("lblTitle");
    btnHide = new QToolButton(jvHeadPanel);
    btnHide->setObjectName("btnHide");
    // This filter serves the hint only; the clicks are connected further down.
    btnHide->installEventFilter(this);
    btnClosed = new QToolButton(jvHeadPanel);
    btnClosed->setObjectName("btnClosed");
    btnClosed->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    header->addWidget(lblTitle, 1);
    header->addWidget(btnHide);
    header->addWidget(btnClosed);
    jvHeadPanel->installEventFilter(this);
    layout->addWidget(jvHeadPanel);

    frmCompInputParam = new TfrmCompInputParam(this);
    TThunderGrid& grid = frmCompInputParam->thgParamExpr();
    grid.Columns().GetColumn(0)->SetWidth(113);
    grid.Columns().GetColumn(1)->SetWidth(115);
    layout->addWidget(frmCompInputParam, 1);

    pnlPipe = new QFrame(this);
    pnlPipe->setObjectName("pnlPipe");
    pnlPipe->setFixedHeight(kSearchPanelHeight);
    auto* pipe = new QHBoxLayout(pnlPipe);
    pipe->setContentsMargins(2, 2, 2, 2);
    btnNext = new QPushButton("查找下一处", pnlPipe);
    btnNext->setObjectName("btnNext");
    btnLast = new QPushButton("查找上一处", pnlPipe);
    btnLast->setObjectName("btnLast");
    chkLocation = new QCheckBox("定位已布置构件的图纸位置", pnlPipe);
    chkLocation->setObjectName("chkLocation");
    chkLocation->setChecked(false);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->addWidget(btnNext);
    row->addWidget(btnLast);
    buttons->addLayout(row);
    pipe->addLayout(buttons);
    layout->addWidget(pnlPipe);
    // The box gets a line of its own under the buttons when there is room;
    // the panel keeps its height either way.
    buttons->addWidget(chkLocation);

    // Built on the frame's logic, so the frame has to exist by now. ApplyState uses both this
    // object and the hint, which is why it is called at the very end of the constructor.
    FLogic = std::make_unique<TLogic>(frmCompInputParam->Logic());
    FHint = new TCaCustomHint(this);
    FHint->Title = QString::fromStdString(FLogic->HintTitle());

    // The frame stores the value and pairs the eccentricities first; then the
    // board hears of it.
    TThunderDataProvider& provider = frmCompInputParam->Logic().Provider();
    // The capture takes the handler installed so far before the assignment replaces it, so the
    // frame's handler keeps running, and runs first. If it leaves HRValue other than 0,
    // OnParamChanged is not called.
    provider.OnAfterSetProviderEidtText = [this, stored = provider.OnAfterSetProviderEidtText](
                                              TThunderDataProvider* Sender, int ARow, const std::string& FieldName,
                                              kvld::TVariant& Value, int& HRValue) {
        if (stored)
            stored(Sender, ARow, FieldName, Value, HRValue);
        if (HRValue == 0 && OnParamChanged)
            OnParamChanged();
    };

    connect(btnHide, &QToolButton::clicked, this, [this] {
        FLogic->ToggleCollapsed();
        ApplyState();
    });
    connect(btnClosed, &QToolButton::clicked, this, [this] {
        FLogic->CloseByUser();
        ApplyState();
        // close() leads to closeEvent, which calls CloseByUser once more, so that call has to
        // tolerate being repeated.
        close();
    });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(btnLast, &QPushButton::clicked, this, [this] { btnLastClick(); });
    ApplyState();
}

TfrmCompInputParamEdit::~TfrmCompInputParamEdit() = default;

// Passes the new set to the logic and rewrites the texts that depend on it. The result is the
// logic's own answer, handed through to the caller.
bool TfrmCompInputParamEdit::SetComponentSet(TCaComponentSet* Set)
{
    const bool listed = FLogic->SetComponentSet(Set);
    setWindowTitle(QString::fromStdString(FLogic->GetCaption()));
    lblTitle->setText(QString::fromStdString(FLogic->GetTitle()));
    pnlPipe->setVisible(FLogic->IsSearchPanelVisible());
    // Has the last word on the search bar: it stays hidden while the panel is collapsed, even if
    // the logic wants it for this set.
    ApplyState();
    return listed;
}

// Uses hide() and not close(), so closeEvent does not run and the panel is not marked as closed by
// the user.
void TfrmCompInputParamEdit::ClearAndHide()
{
    FLogic->SetComponentSet(nullptr);
    if (isVisible())
        hide();
}

bool TfrmCompInputParamEdit::IsEditing() const { return frmCompInputParam->thgParamExpr().EditorMode(); }

void TfrmCompInputParamEdit::EndEdit()
{
    if (IsEditing())
        frmCompInputParam->thgParamExpr().SetEditorMode(false);
}

// Brings the widgets in line with the logic and can be repeated at will. Collapsed, both the grid
// frame and the search bar are hidden; expanded, the bar still depends on IsSearchPanelVisible.
void TfrmCompInputParamEdit::ApplyState()
{
    const bool collapsed = FLogic->IsCollapsed();
    btnHide->setIcon(style()->standardIcon(collapsed ? QStyle::SP_TitleBarUnshadeButton
                                                     : QStyle::SP_TitleBarShadeButton));
    frmCompInputParam->setVisible(!collapsed);
    pnlPipe->setVisible(!collapsed && FLogic->IsSearchPanelVisible());
    FHint->Title = QString::fromStdString(FLogic->HintTitle());
    // A fixed height sets minimum and maximum together, so the user cannot stretch the panel and
    // its height follows the logic alone.
    setFixedHeight(FLogic->GetHeight());
}

// Both buttons are disabled during the search, so a click cannot start a second one while the
// first is running. They are enabled again on failure too, before the exception goes on to the
// caller; otherwise they would stay dead after one failed search.
void TfrmCompInputParamEdit::SearchClick(bool Next)
{
    btnNext->setEnabled(false);
    btnLast->setEnabled(false);
    try {
        FLogic->Search(Next, chkLocation->isChecked());
    } catch (...) {
        btnNext->setEnabled(true);
        btnLast->setEnabled(true);
        throw;
    }
    btnNext->setEnabled(true);
    btnLast->setEnabled(true);
}

void TfrmCompInputParamEdit::closeEvent(QCloseEvent* Event)
{
    // Also covers closing by other means than the panel's button, for instance by a system
    // shortcut, so that the logic learns of it in each case.
    FLogic->CloseByUser();
    ApplyState();
    Event->accept();
}

void TfrmCompInputParamEdit::changeEvent(QEvent* Event)
{
    // A value typed and left by deactivating the window is kept.
    if (Event->type() == QEvent::ActivationChange && !isActiveWindow())
        EndEdit();
    TfrmAutoHide::changeEvent(Event);
}

// Only watches: the event is handed to the base at the end, so the button still gets its clicks.
bool TfrmCompInputParamEdit::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == btnHide) {
        // Skipped while a hint window is already open, so entering again does not stack a second
        // one. The rectangle starts at the cursor in screen coordinates: with the mouse at (500,
        // 300) it covers 100 by 30 pixels from there.
        if (Event->type() == QEvent::Enter && FHint->WindowCount() == 0) {
            const QPoint at = QCursor::pos();
            FHint->ShowHintAt(QRect(at, QSize(100, 30)));
        } else if (Event->type() == QEvent::Leave) {
            FHint->HideHint();
        }
    } else if (Watched == jvHeadPanel && Event->type() == QEvent::MouseButtonPress) {
        // The header moves the window as a title bar would.
        if (QWindow* window = windowHandle(); window && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton)
            window->startSystemMove();
    }
    return TfrmAutoHide::eventFilter(Watched, Event);
}
