/*
 * Shows the slope table dialog and keeps its widgets in step with FLogic, which holds the texts,
 * the mode and the checks. What the user types or selects goes to FLogic through the signal
 * handlers, and ShowCells or SetCell brings its texts back into the grid. FShowing is set while
 * the program itself changes the grid, so that the handlers don't take those changes for the
 * user's. When FLogic refuses something, it names the cell that gets the focus.
 */
#include "Forms/SlopedSlabs/fmEditSlopeBoardInfo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

constexpr int kColumns = 4;

// The characters a cell takes as it is typed: a slope as a number or a ratio
// ("X:Y", "X/Y"), an overhang or an elevation as a signed number. The
// checks of a whole cell come when it is left.
const QRegularExpression kSlopeKeys(QStringLiteral("[0-9./:]*"));
const QRegularExpression kNumberKeys(QStringLiteral("[-0-9.]*"));

// Limits the keys by column: "1:2.5" can be typed in column 1, while "-0.3" can be typed only in
// the others, as a slope takes no minus sign.
class TCellKeys : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
        // The validator is a child of the editor and goes when the editor does.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setValidator(
                new QRegularExpressionValidator(Index.column() == 1 ? kSlopeKeys : kNumberKeys, line));
        return editor;
    }
};

} // namespace

// The dialog has no parent widget, so the anchor does not delete it; ShowAt uses the anchor to
// place the window. The cells are filled before the signals are connected.
TfrmEditSlopeBoardInfo::TfrmEditSlopeBoardInfo(QWidget* Anchor) : QDialog(nullptr, Qt::Tool), FAnchor(Anchor)
{
    setObjectName("frmEditSlopeBoardInfo");
    setWindowTitle("按坡度系数批量定义斜板");
    setModal(false);
    resize(420, 300);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({"坡度系数", "角度"});
    ComboBox1->setGeometry(8, 8, 120, 22);
    StrGrid1 = new QTableWidget(1, kColumns, this);
    StrGrid1->setObjectName("StrGrid1");
    StrGrid1->setGeometry(8, 36, 404, 190);
    StrGrid1->horizontalHeader()->hide();
    StrGrid1->verticalHeader()->hide();
    StrGrid1->setItemDelegate(new TCellKeys(StrGrid1));
    (new QLabel("平屋顶标高(m)：", this))->setGeometry(8, 236, 110, 22);
    edt1 = new QLineEdit(this);
    edt1->setObjectName("edt1");
    edt1->setGeometry(118, 234, 120, 22);
    edt1->setValidator(new QRegularExpressionValidator(kNumberKeys, edt1));
    btnOk = new QPushButton("确  定", this);
    btnOk->setGeometry(248, 266, 75, 26);
    btnCancel = new QPushButton("取  消", this);
    btnCancel->setGeometry(336, 266, 75, 26);
    ShowCells();

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FShowing)
            return;
        // A refused cell keeps the former choice and gets the focus.
        const bool switched = FLogic.SwitchMode(Index);
        // Redrawn in either case: after a switch for the new texts, after a refusal to put the
        // combo box back to the mode still in force.
        ShowCells();
        if (!switched) {
            StrGrid1->setCurrentCell(FLogic.GetFocusRow(), FLogic.GetFocusColumn());
            StrGrid1->setFocus();
        }
    });
    // The signal also comes when the program sets an item, hence the flag. The grid gives row then
    // column, while FLogic takes column first.
    connect(StrGrid1, &QTableWidget::cellChanged, this, [this](int Row, int Column) {
        if (!FShowing)
            FLogic.EditCell(Column, Row, StrGrid1->item(Row, Column)->text().toStdString());
    });
    connect(StrGrid1, &QTableWidget::currentCellChanged, this, [this](int Row, int Column, int, int) {
        if (FShowing)
            return;
        // Read before SelectCell is told of the new cell, because the cell being left is needed
        // afterwards, both to refresh it and to go back to it.
        const int left = FLogic.GetCellColumn(), leftRow = FLogic.GetCellRow();
        const bool accepted = FLogic.SelectCell(Column, Row);
        // The cell left shows its checked (or restored) text.
        if (left > 0 && leftRow > 0)
            SetCell(left, leftRow, FLogic.GetCell(left, leftRow));
        if (!accepted) {
            // Going back raises this same signal; without the flag the handler would run again for
            // the program's own move.
            FShowing = true;
            StrGrid1->setCurrentCell(leftRow, left);
            FShowing = false;
            return;
        }
        FLogic.SetCurrentRow(Row);
    });
    connect(edt1, &QLineEdit::textChanged, this,
            [this](const QString& Text) { FLogic.SetFlatRoofElevation(Text.toStdString()); });
    // Enter in the flat-roof edit goes on to "确  定".
    connect(edt1, &QLineEdit::returnPressed, this, [this] { btnOk->setFocus(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

// Rebuilds the whole grid from FLogic. Setting the row count, the items and the combo index can
// all raise signals, so the flag covers the three. It is a plain flag, not a counter: SetCell
// called from in here would clear it too early.
void TfrmEditSlopeBoardInfo::ShowCells()
{
    FShowing = true;
    StrGrid1->setRowCount(FLogic.GetRowCount());
    for (int row = 0; row < FLogic.GetRowCount(); ++row)
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(FLogic.GetCell(column, row)));
            // The titles and the edge names are not typed.
            if (row == 0 || column == 0)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // The table takes ownership of the item and deletes the one it replaces.
            StrGrid1->setItem(row, column, item);
        }
    ComboBox1->setCurrentIndex(FLogic.GetMode());
    FShowing = false;
}

void TfrmEditSlopeBoardInfo::SetCallbacks(std::function<void()> Confirmed, std::function<void()> Cancelled,
                                          std::function<void()> Changed)
{
    FLogic.SetCallbacks(std::move(Confirmed), std::move(Cancelled), std::move(Changed));
}

void TfrmEditSlopeBoardInfo::SetRowCount(int Count)
{
    FLogic.SetRowCount(Count);
    ShowCells();
}

// The text goes to FLogic even when the grid has no item there; only the display is skipped.
void TfrmEditSlopeBoardInfo::SetCell(int Column, int Row, const std::string& Text)
{
    FLogic.SetCell(Column, Row, Text);
    if (QTableWidgetItem* item = StrGrid1->item(Row, Column)) {
        FShowing = true;
        item->setText(QString::fromStdString(Text));
        FShowing = false;
    }
}

void TfrmEditSlopeBoardInfo::SetMode(int Mode)
{
    FLogic.SetMode(Mode);
    ShowCells();
}

void TfrmEditSlopeBoardInfo::ShowAt(int X, int Y)
{
    FLogic.ShowAt(X, Y);
    // The point is in the anchor's coordinates; without an anchor it is taken as a screen
    // position.
    const QPoint at = FAnchor ? FAnchor->mapToGlobal(QPoint(X, Y)) : QPoint(X, Y);
    move(at);
    show();
}

void TfrmEditSlopeBoardInfo::Hide()
{
    FLogic.Hide();
    hide();
}

// The grid is redrawn whether or not the input is accepted, so it shows the texts as FLogic left
// them. This method does not hide the window itself.
void TfrmEditSlopeBoardInfo::btnOkClick()
{
    const bool accepted = FLogic.btnOkClick();
    ShowCells();
    if (accepted)
        return;
    // A negative focus column means that the flat-roof elevation was refused, not a cell.
    if (FLogic.GetFocusColumn() < 0) {
        edt1->setFocus();
        return;
    }
    // The flag is off here, so this move passes through the selection handler like a user's click.
    StrGrid1->setCurrentCell(FLogic.GetFocusRow(), FLogic.GetFocusColumn());
    StrGrid1->setFocus();
}

// The window is hidden before FLogic handles the cancel, and the cells are then redrawn for the
// next showing.
void TfrmEditSlopeBoardInfo::btnCancelClick()
{
    hide();
    FLogic.btnCancelClick();
    ShowCells();
}

void TfrmEditSlopeBoardInfo::closeEvent(QCloseEvent* Event)
{
    // Closing by the title bar counts as a cancel. The event is refused so that Qt does not close
    // the window itself; btnCancelClick hides it, and it can be shown again.
    Event->ignore();
    btnCancelClick();
}
