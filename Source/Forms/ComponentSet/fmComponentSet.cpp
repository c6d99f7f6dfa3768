/*
 * Draws the panel of a project's component definitions and their placed components, and turns
 * mouse, toolbar and scroll input into calls on FLogic. FLogic holds the rows, the selection and
 * the top line; TRowList paints from it and keeps only the hovered line itself. ShowRows brings
 * list, scroll bar and actions into step with FLogic, so it follows whatever changes the rows or
 * the size. The form also serves FLogic as its provider of dialogs, from the end of the
 * constructor until the destructor. Renaming uses one line edit laid over the list and guarded by
 * FRenaming.
 */
#include "Forms/ComponentSet/fmComponentSet.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "Forms/ComponentSet/fmBulkDelCompSet.h"
#include "Forms/ComponentSet/fmComponentSetToOtherBluePrint.h"
#include "Forms/ComponentSet/fmCopyBetweenFloors.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/ComponentSet/kvldComponentSetLayout.h"
#include "Platform/Graphics/kvldQtColor.h"

#include <QApplication>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using unCaCompSetPageView::TCaBasePageViewItem;

// Chosen in UpdateActions by GetShowComponents; each text names the present state and what a click
// does.
constexpr const char* kShownHint = "当前状态为展开，点击切换为折叠状态";
constexpr const char* kHiddenHint = "当前状态为折叠，点击切换为展开状态";

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// The pictures of the list: plain drawings in place of an image list.
void DrawGlyph(QPainter& Painter, const QRect& Box, bool Expanded)
{
    // A 16 by 16 box leaves a square of 8 by 8. The horizontal stroke alone makes a minus for an
    // expanded row; the vertical one added below makes a plus for a folded row.
    const QRect square = Box.adjusted(4, 4, -4, -4);
    Painter.setPen(Qt::darkGray);
    Painter.drawRect(square);
    const int midY = square.center().y();
    const int midX = square.center().x();
    Painter.drawLine(square.left() + 2, midY, square.right() - 2, midY);
    if (!Expanded)
        Painter.drawLine(midX, square.top() + 2, midX, square.bottom() - 2);
}

void DrawEye(QPainter& Painter, const QRect& Box, bool Visible)
{
    // Visible gives a black outline with a pupil, hidden a grey outline with a slash across it.
    const QRect eye = Box.adjusted(2, 4, -2, -4);
    Painter.setPen(Visible ? Qt::black : Qt::gray);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(eye);
    if (Visible) {
        Painter.setBrush(Qt::black);
        Painter.drawEllipse(eye.center(), 2, 2);
    } else {
        // The slash takes the place of the pupil, so the two states differ in shape as well as in
        // colour.
        Painter.drawLine(eye.bottomLeft(), eye.topRight());
    }
    Painter.setBrush(Qt::NoBrush);
}

void DrawLocate(QPainter& Painter, const QRect& Box)
{
    Painter.setPen(Qt::darkBlue);
    // A ring of radius 4 with cross hairs reaching 6 pixels from the centre, so they stick out 2
    // pixels beyond the ring.
    const QPoint c = Box.center();
    Painter.drawEllipse(c, 4, 4);
    Painter.drawLine(c.x() - 6, c.y(), c.x() + 6, c.y());
    Painter.drawLine(c.x(), c.y() - 6, c.x(), c.y() + 6);
}

// Red when the per-floor component of the floor box's floor was changed by
// hand; sheet components keep no change flags of their own here.
bool RowChanged(kvld::TComponentSetPanel& Panel, TCaBluePrintComponent& Placed)
{
    // No component for the floor named in the floor box gives null, and the row then counts as
    // unchanged.
    TCaComponent* onFloor = Placed.FindFloorComponentByName(Panel.FloorBoxText());
    return onFloor && (onFloor->GetIsChanged() || onFloor->GetIfSizeChange());
}

} // namespace

// QEvent::User is 1000, so the two types are 2126 and 2224. They must stay distinct from any other
// custom event sent to this widget, since event() recognises them by number alone.
const QEvent::Type TfrmComponentSet::kQuickAddDrawEvent = static_cast<QEvent::Type>(QEvent::User + 1126);
const QEvent::Type TfrmComponentSet::kRenameDrawEvent = static_cast<QEvent::Type>(QEvent::User + 1224);

// The owner-drawn lines; clicks go to the panel.
class TfrmComponentSet::TRowList : public QWidget {
public:
    // Only stores the reference: the form is still being constructed when this runs, so its other
    // members must not be touched here.
    explicit TRowList(TfrmComponentSet& Form) : QWidget(&Form), FForm(Form)
    {
        // Without tracking, move events arrive only while a button is held, and the hover
        // highlight would not follow the mouse.
        setMouseTracking(true);
        // Lets a click on the list take the focus from the rename editor, which ends the edit
        // through eventFilter.
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        kvld::TComponentSetPanel& panel = FForm.FLogic;
        const int height = panel.Metrics.RowHeight;
        const int top = panel.GetTopIndex();
        for (int line = top; line < panel.GetRowCount(); ++line) {
            const int y = (line - top) * height;
            // Stops after the last line that can show, even in part: with rows of 20 in a height
            // of 50, lines at 0, 20 and 40 are painted and the one at 60 ends the loop.
            if (y > this->height())
                break;
            // The loop bound keeps line below the row count, which is why GetRow's result is used
            // without a test. The selected and the hovered line look the same.
            PaintRow(painter, *panel.GetRow(line), QRect(0, y, width(), height), line == panel.GetItemIndex() || line == FHot);
        }
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        const QPoint at = Event->position().toPoint();
        if (Event->button() == Qt::LeftButton)
            FForm.ListClicked(at.x(), at.y());
        else if (Event->button() == Qt::RightButton)
            FForm.ListRightPressed(Event->globalPosition().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override
    {
        if (Event->button() == Qt::LeftButton)
            FForm.ListDoubleClicked(Event->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        const int hot = FForm.FLogic.GetTopIndex() + Event->position().toPoint().y() / FForm.FLogic.Metrics.RowHeight;
        if (hot != FHot) {
            FHot = hot;
            update();
        }
    }
    void leaveEvent(QEvent*) override
    {
        // No line has index -1, so the highlight goes away.
        FHot = -1;
        update();
    }
    void wheelEvent(QWheelEvent* Event) override
    {
        // One usual wheel notch is 120, which makes 3 lines; turning it away from the user is
        // positive and lowers the top line. ScrollTo keeps the result in range.
        FForm.ScrollTo(FForm.FLogic.GetTopIndex() - Event->angleDelta().y() / 40);
    }

private:
    void PaintRow(QPainter& Painter, TCaBasePageViewItem& Row, const QRect& Line, bool Highlight)
    {
        const QPalette& colours = palette();
        Painter.fillRect(Line, Highlight ? colours.color(QPalette::Highlight) : colours.color(QPalette::Base));
        kvld::TComponentSetPanel& panel = FForm.FLogic;
        // Has to come before any use of the data object: a row below the top level whose object is
        // gone stays an empty band.
        if (!panel.RowObjectAlive(Row) && Row.Level > 0)
            return;
        const kvld::TRowLayout layout = kvld::LayoutRow(Row, Line.width(), panel.Metrics);
        // Turns a horizontal band into a rectangle on this line; a negative Height means the full
        // line. Band 20 to 32 on a line at y = 40, with Top 2 and Height 12, gives x 20, y 42, 12
        // wide and 12 high.
        const auto box = [&Line](const kvld::TBand& Band, int Top = 0, int Height = -1) {
            return QRect(Band.Left, Line.top() + Top, Band.Right - Band.Left, Height < 0 ? Line.height() : Height);
        };
        if (Row.GetCount() > 0)
            DrawGlyph(Painter, box(layout.Glyph, 0, panel.Metrics.GlyphSize), Row.GetExpanded());
        QColor text = Highlight ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::Text);
        // The order decides: a definition gets a swatch and its own visibility, another top-level
        // row the visibility kept in the row, and a placed component the locate mark. A null data
        // object fails the cast and falls through.
        if (auto* definition = dynamic_cast<TCaComponentSet*>(Row.GetDataObject())) {
            const QRect swatch = box(layout.Swatch, 2, 12);
            Painter.fillRect(swatch, kvld::WinColorToQColor(static_cast<kvld::TColor>(definition->GetColor())));
            Painter.setPen(Qt::black);
            Painter.drawRect(swatch);
            DrawEye(Painter, box(layout.Visibility), definition->GetVisible());
        } else if (Row.Level == 0) {
            DrawEye(Painter, box(layout.Visibility), Row.Visible);
        } else if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(Row.GetDataObject())) {
            DrawLocate(Painter, box(layout.Locate));
            // Overrides the highlight colour too, so a changed component stays red when selected
            // or hovered.
            if (RowChanged(panel, *placed))
                text = Qt::red;
        }
        // Set again here because the drawing helpers above leave their own pen behind.
        Painter.setPen(text);
        // "&" is no accelerator here: every one is shown.
        QString caption = Q(Row.Name);
        caption.replace("&", "&&");
        Painter.drawText(box(layout.Text), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    }

    TfrmComponentSet& FForm;
    int FHot = -1;
};

// FEditor is a child of FList, so it is positioned in list coordinates. Its initializer uses
// FList, so FList must stay declared before FEditor.
TfrmComponentSet::TfrmComponentSet(QWidget* Parent)
    : QWidget(Parent), FToolBar(new QToolBar(this)), FList(new TRowList(*this)),
      FScroll(new QScrollBar(Qt::Vertical, this)), FEditor(new QLineEdit(FList))
{
    setObjectName("frmComponentSet");
    setWindowTitle("工程构件");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FToolBar);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(FList, 1);
    body->addWidget(FScroll);
    layout->addLayout(body, 1);

    const auto addAction = [this](const char* Caption, const char* Hint, auto Run) {
        QAction* action = FToolBar->addAction(QString::fromUtf8(Caption));
        action->setToolTip(QString::fromUtf8(Hint));
        // The action states are worked out again after the command, since it may have changed the
        // selection or the rows.
        connect(action, &QAction::triggered, this, [this, Run] {
            Run();
            UpdateActions();
        });
        return action;
    };
    // The button owns its menu, and InstantPopup opens it on a plain click. The button comes back
    // through the reference, the menu as the result.
    const auto addDropDown = [this](const char* Hint, QToolButton*& Button) {
        Button = new QToolButton(FToolBar);
        Button->setToolTip(QString::fromUtf8(Hint));
        Button->setText(QString::fromUtf8(Hint));
        Button->setPopupMode(QToolButton::InstantPopup);
        Button->setMenu(new QMenu(Button));
        FToolBar->addWidget(Button);
        return Button->menu();
    };
    FAdd = addAction("增加", "添加构件类", [this] { FLogic.AddDefinition(); });
    FNewNote = addAction("新建便签构件", "新建便签构件类", [this] { FLogic.NewNoteComponent(); });
    FDuplicate = addAction("复制粘贴", "复制粘贴构件类", [this] { FLogic.DuplicateSelected(); });
    QMenu* copyMenu = addDropDown("复制构件类到其他图纸", FCopyToOtherButton);
    FCopyToOther = copyMenu->addAction("复制构件类到其他图纸");
    connect(FCopyToOther, &QAction::triggered, this, [this] {
        FLogic.CopyToOtherBluePrints();
        UpdateActions();
    });
    FDelete = addAction("删除", "删除", [this] { FLogic.DeleteSelected(); });
    QMenu* bulkMenu = addDropDown("批量删除构件类", FBulkDeleteButton);
    FBulkDelete = bulkMenu->addAction("批量删除构件类");
    connect(FBulkDelete, &QAction::triggered, this, [this] {
        FLogic.BulkDelete();
        UpdateActions();
    });
    FToggle = addAction("构件", kHiddenHint, [this] { FLogic.ToggleComponents(); });
    QMenu* foldMenu = addDropDown("折叠/展开", FFoldButton);
    FExpand = foldMenu->addAction("展开");
    FCollapse = foldMenu->addAction("折叠");
    connect(FExpand, &QAction::triggered, this, [this] {
        // The rows are about to move, and the editor would otherwise stay over the wrong one.
        FEditor->hide();
        FLogic.ExpandAll();
    });
    connect(FCollapse, &QAction::triggered, this, [this] { FLogic.CollapseAll(); });
    FEditClass = new QAction("编辑构件类", this);
    connect(FEditClass, &QAction::triggered, this, [this] { FLogic.EditClassProperties(); });

    FEditor->setFixedWidth(250);
    FEditor->hide();
    FEditor->installEventFilter(this);
    connect(FEditor, &QLineEdit::returnPressed, this, [this] { FinishRename(); });
    connect(FScroll, &QScrollBar::valueChanged, this, [this](int Value) {
        // Skips the work when FLogic already has this top line.
        if (Value != FLogic.GetTopIndex()) {
            FLogic.SetTopIndex(Value);
            FList->update();
        }
    });

    // From here on FLogic can call back into the form, so the widgets and actions those calls need
    // are created above.
    FLogic.SetDialogs(this);
    FLogic.IsShown = [this] { return IsPanelShown(); };
    FLogic.ShowRows = [this] { ShowRows(); };
    // Posted rather than called, so drawing starts from the event loop after the current handler
    // has returned. Qt owns and deletes the event.
    FLogic.PostStartDrawing = [this] { QApplication::postEvent(this, new QEvent(kRenameDrawEvent)); };
    ShowRows();
}

// Detaches the form first, so that FLogic cannot ask a half-destroyed form for a dialog.
TfrmComponentSet::~TfrmComponentSet() { FLogic.SetDialogs(nullptr); }

QWidget& TfrmComponentSet::List() { return *FList; }

bool TfrmComponentSet::IsPanelShown() const
{
    // Visible means its dock and the docking site show too, and for a dock
    // among tabs that its tab is the current one.
    return isVisible();
}

// A change heard while the panel was hidden is caught up when it shows,
// wherever it is shown: in the navigator's group or on its own.
void TfrmComponentSet::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // Checked on each show, so a panel that missed nothing is not rebuilt.
    if (FLogic.IsStale())
        FLogic.Refresh();
}

int TfrmComponentSet::LineTop(int Line) const { return (Line - FLogic.GetTopIndex()) * FLogic.Metrics.RowHeight; }

void TfrmComponentSet::ShowRows()
{
    // Counts whole lines only, and at least one, so that a list still without height does not give
    // a page of zero.
    const int lines = std::max(1, FList->height() / FLogic.Metrics.RowHeight);
    FLogic.VisibleLines = lines;
    // As a list box does, the last page stays full: a top row further down
    // would hide rows above it that the scroll bar could not bring back.
    FLogic.SetTopIndex(std::min(FLogic.GetTopIndex(), std::max(0, FLogic.GetRowCount() - lines)));
    // setRange can clamp the value and emit valueChanged; FLogic already has the right top line,
    // so the signal is held back.
    const QSignalBlocker blocker(FScroll);
    // With 12 rows and 5 visible lines the range is 0 to 7, and an earlier top line of 10 has
    // already been cut to 7.
    FScroll->setRange(0, std::max(0, FLogic.GetRowCount() - lines));
    FScroll->setPageStep(lines);
    FScroll->setValue(FLogic.GetTopIndex());
    FList->update();
    UpdateActions();
}

void TfrmComponentSet::UpdateActions()
{
    // The drop-down buttons take the same state as their menu entry, so a menu with nothing to
    // offer cannot be opened.
    const kvld::TComponentSetPanel::TActionStates states = FLogic.GetActionStates();
    FAdd->setEnabled(states.Add);
    FNewNote->setEnabled(states.NewNote);
    FDelete->setEnabled(states.Delete);
    FBulkDelete->setEnabled(states.BulkDelete);
    FBulkDeleteButton->setEnabled(states.BulkDelete);
    for (QAction* action : {FExpand, FCollapse, FToggle})
        action->setEnabled(states.ExpandCollapse);
    FFoldButton->setEnabled(states.ExpandCollapse);
    FDuplicate->setEnabled(states.Duplicate);
    FCopyToOther->setEnabled(states.CopyToOtherBluePrints);
    FCopyToOtherButton->setEnabled(states.CopyToOtherBluePrints);
    FToggle->setToolTip(QString::fromUtf8(FLogic.GetShowComponents() ? kShownHint : kHiddenHint));
}

void TfrmComponentSet::ScrollTo(int Top)
{
    // Goes through the scroll bar, whose valueChanged handler passes the new top line to FLogic
    // and repaints. The clamp is valid because ShowRows never sets a maximum below 0.
    FScroll->setValue(std::clamp(Top, FScroll->minimum(), FScroll->maximum()));
}

void TfrmComponentSet::ListClicked(int X, int Y)
{
    // FLogic decides from x, y and the list's width what was hit; the rows are then shown again,
    // as the click may have changed them.
    FLogic.HandleClickAt(X, Y, FList->width());
    ShowRows();
}

void TfrmComponentSet::ListDoubleClicked(int Y)
{
    // Cleared before the hide: hiding a focused editor sends FocusOut, and FinishRename would
    // otherwise take the old text as a new name.
    FRenaming = false;
    FEditor->hide();
    if (!FLogic.HandleDoubleClickAt(Y))
        return;
    const int line = FLogic.GetTopIndex() + Y / FLogic.Metrics.RowHeight;
    auto* row = FLogic.GetRow(line);
    FEditor->move(8, LineTop(line));
    FEditor->setText(row ? Q(row->Name) : QString());
    FRenaming = true;
    FEditor->show();
    FEditor->setFocus();
}

void TfrmComponentSet::ListRightPressed(const QPoint& Global)
{
    if (!FLogic.PrepareClassMenu())
        return;
    QMenu menu(this);
    menu.addAction(FEditClass);
    // Blocks until the menu closes, so the menu can live on the stack. FEditClass belongs to the
    // form and outlives it.
    menu.exec(Global);
}

bool TfrmComponentSet::ChooseColour(std::uint32_t& Colour)
{
    // Stays empty when the choice was cancelled; Colour is then left as it came in and the result
    // is false.
    std::optional<std::uint32_t> chosen;
    if (OnChooseColour) {
        chosen = OnChooseColour(Colour);
    } else {
        const QColor colour = QColorDialog::getColor(kvld::WinColorToQColor(static_cast<kvld::TColor>(Colour)), this);
        if (colour.isValid())
            chosen = static_cast<std::uint32_t>(kvld::QColorToWinColor(colour));
    }
    if (!chosen)
        return false;
    Colour = *chosen;
    return true;
}

bool TfrmComponentSet::ShowBulkDelete(TCaProject& Project, TCaComponentSet* Preselected)
{
    if (OnShowBulkDelete)
        return OnShowBulkDelete(Project, Preselected);
    TfrmBulkDelCompSet dialog(this);
    dialog.SetPreselectedSet(Preselected);
    dialog.Setup(&Project);
    return dialog.exec() == QDialog::Accepted;
}

void TfrmComponentSet::ShowCopyToOtherBluePrints(TCaProject& Project,
                                                 const unCaCompSetPageView::TCaBasePageViewItem* Row)
{
    TFrmComponentSetToOtherBluePrint dialog(this);
    dialog.Setup(&Project, Row);
    dialog.exec();
}

void TfrmComponentSet::ShowCopyBetweenFloors(TCaImageMediator& Mediator,
                                             const unCaCompSetPageView::TCaBasePageViewItem* Row)
{
    // Does nothing when no dialog has been supplied or when its Setup declines the row.
    if (!FCopyBetweenFloors || !FCopyBetweenFloors->Setup(&Mediator, Row))
        return;
    kvld::TImageBoard* board = FLogic.GetDrawingBoard();
    // Set before exec so that messages sent while the dialog runs reach the drawing board; without
    // a board they are dropped.
    FCopyBetweenFloors->SetMessageWindow([board](const std::string& Text) {
        if (board)
            board->ShowInfo(Text);
    });
    FCopyBetweenFloors->exec();
}

bool TfrmComponentSet::event(QEvent* Event)
{
    // Both types start drawing with the current row and show the rows afterwards; true marks the
    // event as handled.
    if (Event->type() == kQuickAddDrawEvent || Event->type() == kRenameDrawEvent) {
        FLogic.StartDrawingCurrent();
        ShowRows();
        return true;
    }
    return QWidget::event(Event);
}

bool TfrmComponentSet::eventFilter(QObject* Watched, QEvent* Event)
{
    // The event is passed on, so the line edit still does its own focus handling.
    if (Watched == FEditor && Event->type() == QEvent::FocusOut)
        FinishRename();
    return QWidget::eventFilter(Watched, Event);
}

void TfrmComponentSet::FinishRename()
{
    // Enter and the loss of focus both end the edit; only the first takes the name.
    if (!FRenaming)
        return;
    // Cleared before the hide below, which can itself send FocusOut and lead back here; the second
    // call then returns at once and the name is taken once.
    FRenaming = false;
    // Read before EndRename and ShowRows, which work on the rows and may change what is shown.
    const std::string typed = FEditor->text().toStdString();
    FEditor->hide();
    FLogic.EndRename(typed);
    ShowRows();
}

void TfrmComponentSet::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // The number of whole lines depends on the height, so the page size, the scroll range and
    // perhaps the top line change with it.
    ShowRows();
}
