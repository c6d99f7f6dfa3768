/*
 * Lets the user pick a run of undo or redo steps from a popup and takes them on one click. FLogic
 * holds the lines, the selection and the sizes, while the widgets measure, draw and pass on the
 * mouse. ShowList fills and sizes the popup; after that, mouse events caught by the event filter
 * move the selection through FLogic.Hover, and the row delegate reads it back when painting.
 * Releasing the button on the list runs the steps, hides the popup and calls OnAfterBatch.
 */
#include "Forms/MainWindow/fmRedoUndoListForm.h"

#include "Platform/Graphics/kvldQtColor.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Rows are written this far right of their left edge.
constexpr int kTextOffset = 1;
// Room left beside the widest text.
constexpr int kPadding = 8;
// The fill of a selected row: a light orange.
constexpr kvld::TColor kSelectedRowColor = 10737407;

// Rows are filled by their selection and written 1 pixel right of and below
// their top-left corner.
class TRowDelegate : public QStyledItemDelegate {
public:
    // Holds a reference, not a copy, so that painting follows the form's current selection. The
    // referenced list must exist whenever a row is painted.
    TRowDelegate(const kvld::TRedoUndoList& List, QObject* Parent) : QStyledItemDelegate(Parent), FList(List) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // The base class's paint is not called, so Qt's own selection and hover look never appears
        // and the whole row has to be filled here.
        Painter->fillRect(Option.rect, FList.IsSelected(Index.row()) ? kvld::WinColorToQColor(kSelectedRowColor)
                                                                     : Option.palette.color(QPalette::Base));
        Painter->setPen(Option.palette.color(QPalette::Text));
        Painter->drawText(Option.rect.adjusted(kTextOffset, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          Index.data(Qt::DisplayRole).toString());
    }

private:
    const kvld::TRedoUndoList& FList;
};

} // namespace

TfrmRedoUndoListForm::TfrmRedoUndoListForm(QWidget* Parent) : QWidget(Parent, Qt::Popup)
{
    setObjectName("frmRedoUndoListForm");
    RedoUndoListBox = new QListWidget(this);
    RedoUndoListBox->setObjectName("RedoUndoListBox");
    RedoUndoListBox->setItemDelegate(new TRowDelegate(FLogic, RedoUndoListBox));
    // The selection lives in FLogic; a second one kept by Qt would compete with it.
    RedoUndoListBox->setSelectionMode(QAbstractItemView::NoSelection);
    RedoUndoListBox->setMouseTracking(true);
    // Mouse events of an item view arrive at its viewport. Tracking makes moves arrive with no
    // button held, and the filter is installed on the viewport for the same reason.
    RedoUndoListBox->viewport()->setMouseTracking(true);
    RedoUndoListBox->viewport()->installEventFilter(this);
    CountPanel = new QLabel(this);
    CountPanel->setObjectName("CountPanel");
    CountPanel->setAlignment(Qt::AlignCenter);
    CountPanel->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(RedoUndoListBox);
    layout->addWidget(CountPanel);
}

void TfrmRedoUndoListForm::ShowList(TCaProject* Project, std::string_view Kind)
{
    RedoUndoListBox->clear();
    // Wide enough for the count text at its longest and for every line as
    // the list's font draws it, with the list's frame, the rows' text offset
    // and a scroll bar once the rows scroll.
    const QFontMetrics rows(RedoUndoListBox->font());
    const int frame = 2 * RedoUndoListBox->frameWidth() + kTextOffset + kPadding;
    const int scrollBar = RedoUndoListBox->verticalScrollBar()->sizeHint().width();
    const int countWidth =
        CountPanel->fontMetrics().horizontalAdvance(QString::fromUtf8(std::string(Kind) + "20条操作步骤")) + kPadding;
    const auto lineWidth = [&rows, frame, scrollBar](const std::string& Line) {
        return rows.horizontalAdvance(QString::fromStdString(Line)) + frame + scrollBar;
    };
    if (!FLogic.ShowList(Project, Kind, countWidth, lineWidth))
        return;
    for (const std::string& line : FLogic.Lines())
        RedoUndoListBox->addItem(QString::fromStdString(line));
    // The rows must be in the list by now, because FitSize measures row 0.
    FitSize();
    ShowSelection();
    show();
}

void TfrmRedoUndoListForm::FitSize()
{
    // Qt answers -1 for a row that does not exist, so 16 pixels stand in for the height. Five
    // visible rows of 18 pixels make a list 90 pixels high.
    const int rowHeight = RedoUndoListBox->sizeHintForRow(0) > 0 ? RedoUndoListBox->sizeHintForRow(0) : 16;
    const int listHeight = FLogic.ListRows() * rowHeight;
    RedoUndoListBox->setFixedHeight(listHeight);
    resize(FLogic.GetListWidth(), listHeight + CountPanel->sizeHint().height());
}

void TfrmRedoUndoListForm::ShowSelection()
{
    CountPanel->setText(QString::fromStdString(FLogic.CountText()));
    // Qt does not know that the selection in FLogic changed, so the repaint has to be requested.
    RedoUndoListBox->viewport()->update();
}

void TfrmRedoUndoListForm::RedoUndoListBoxMouseMove(int Y)
{
    RedoUndoListBox->setFocus();
    // The count check also protects the next step, which needs an existing item 0.
    if (!FLogic.GetTracking() || RedoUndoListBox->count() == 0)
        return;
    // The first row's top turns negative once the list is scrolled. Two rows of 18 pixels scrolled
    // away give -36, so a Y of 10 lies 46 pixels below that top, in the third row.
    const QRect first = RedoUndoListBox->visualItemRect(RedoUndoListBox->item(0));
    FLogic.Hover(Y, first.height(), first.top());
    ShowSelection();
}

void TfrmRedoUndoListForm::RedoUndoListBoxClick()
{
    // The undo waits until what is pending on the screen was handled.
    if (FLogic.GetKind() == "撤消")
        QApplication::processEvents();
    FLogic.Click(nullptr);
    // The popup is hidden before the callback, so the window's refresh runs without it on screen.
    hide();
    if (OnAfterBatch)
        OnAfterBatch();
}

// The count text returns with the next ShowSelection, for instance when the mouse moves back over
// the list while tracking is on.
void TfrmRedoUndoListForm::CountPanelMouseEnter() { CountPanel->setText("取消"); }

void TfrmRedoUndoListForm::CountPanelClick() { hide(); }

bool TfrmRedoUndoListForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == RedoUndoListBox->viewport()) {
        if (Event->type() == QEvent::MouseMove)
            RedoUndoListBoxMouseMove(static_cast<QMouseEvent*>(Event)->position().toPoint().y());
        else if (Event->type() == QEvent::MouseButtonRelease)
            RedoUndoListBoxClick();
    } else if (Watched == CountPanel) {
        if (Event->type() == QEvent::Enter)
            CountPanelMouseEnter();
        else if (Event->type() == QEvent::MouseButtonRelease)
            CountPanelClick();
    }
    // The events are observed, not consumed: the list and the panel still get them.
    return QWidget::eventFilter(Watched, Event);
}
