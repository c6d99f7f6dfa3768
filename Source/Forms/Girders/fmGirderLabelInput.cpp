/*
 * Shows the state of a kvld::TGirderLabelInput in a floating widget and passes clicks, keys and
 * typed text back to it. The button and cell handlers change the logic first and then call
 * Refresh, which rebuilds title, combo, grid and layout from that state. While Refresh runs,
 * FRefreshing mutes the change signals that its own writes raise. The command reaches the widget
 * through TGirderLabelInputView, made by the factory that InstallGirderLabelInputView registers.
 */
#include "Forms/Girders/fmGirderLabelInput.h"

#include "BusiModel/Commands/GirderLabels/kvldGirderLabelInput.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputCommand.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputItem.h"
#include "Forms/Common/fmSelectLimbs.h"
#include "Forms/DrawingBoard/fmImage.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

constexpr int kHeaderHeight = 20;
constexpr int kGridHeight = 180;
constexpr int kGridWidth = 188;

// The command's view of the widget: the widget belongs to the drawing's
// "Image" control once attached, so it is reached through a guard.
class TGirderLabelInputView : public ICaGirderLabelInputView {
public:
    // The widget starts without a parent, so this view alone owns it until AttachTo gives it one.
    explicit TGirderLabelInputView(kvld::TGirderLabelInput& Logic) : FForm(new TfrmGirderLabelInput(Logic)) {}
    // If the drawing's control was destroyed first, it took the widget with it and the QPointer is
    // null; deleting null does nothing.
    ~TGirderLabelInputView() override { delete FForm.data(); }

    void SetPosition(int Left, int Top) override
    {
        if (FForm)
            FForm->move(Left, Top);
    }
    void AttachTo(IImageForm* View) override
    {
        if (!FForm)
            return;
        // The view knows the drawing only by its interface, so the matching TfrmImage is searched
        // among the application's widgets. With no match the widget keeps its present parent.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* form = qobject_cast<TfrmImage*>(widget); form && form->ImageForm().get() == View) {
                // setParent hides a widget, so the Refresh after it is needed to bring the
                // visibility back to what the logic says.
                FForm->setParent(form->Image);
                FForm->Refresh();
                return;
            }
    }
    void Refresh() override
    {
        if (FForm)
            FForm->Refresh();
    }
    void CloseGridEditor() override
    {
        // Qt commits and closes the editor of a cell that stops being current, so text still being
        // typed reaches thgLabelCellChanged.
        if (FForm)
            FForm->thgLabel->setCurrentItem(nullptr);
    }
    void OpenGridEditor() override {}
    bool FocusCombo() override
    {
        // The combo is invisible in grid mode, when its page is not the current one, and while the
        // whole widget is hidden; false tells the caller that the focus did not move.
        if (!FForm || !FForm->cbbExpr->isVisible())
            return false;
        FForm->cbbExpr->setFocus();
        return true;
    }

private:
    QPointer<TfrmGirderLabelInput> FForm;
};

} // namespace

// Logic is kept by reference and must outlive the widget. The signals are connected before the
// first Refresh, so that call already depends on FRefreshing to keep its writes from coming back
// as edits.
TfrmGirderLabelInput::TfrmGirderLabelInput(kvld::TGirderLabelInput& Logic, QWidget* Parent)
    : QWidget(Parent), FLogic(Logic)
{
    setObjectName("frmGirderLabelInput");
    jvHeadPanel = new QWidget(this);
    jvHeadPanel->setObjectName("jvHeadPanel");
    jvHeadPanel->setGeometry(0, 0, kGridWidth, kHeaderHeight);
    lblTitle = new QLabel(jvHeadPanel);
    lblTitle->setObjectName("lblTitle");
    lblTitle->move(2, 2);
    btnHide = new QToolButton(jvHeadPanel);
    btnHide->setObjectName("btnHide");
    btnHide->setText("×");
    btnHide->resize(18, 18);
    btnDropDown = new QToolButton(jvHeadPanel);
    btnDropDown->setObjectName("btnDropDown");
    btnDropDown->setText("▼");
    btnDropDown->resize(18, 18);
    pgc1 = new QStackedWidget(this);
    pgc1->setObjectName("pgc1");
    pgc1->move(0, kHeaderHeight);
    tsCombo = new QWidget;
    tsCombo->setObjectName("tsCombo");
    cbbExpr = new QComboBox(tsCombo);
    cbbExpr->setObjectName("cbbExpr");
    cbbExpr->setEditable(true);
    cbbExpr->setGeometry(4, 4, 150, 22);
    cbbExpr->installEventFilter(this);
    tsGrid = new QWidget;
    tsGrid->setObjectName("tsGrid");
    thgLabel = new QTableWidget(0, 2, tsGrid);
    thgLabel->setObjectName("thgLabel");
    // The grid fills what the header leaves: 180 - 20 = 160 high.
    thgLabel->setGeometry(0, 0, kGridWidth, kGridHeight - kHeaderHeight);
    thgLabel->horizontalHeader()->hide();
    thgLabel->verticalHeader()->hide();
    thgLabel->installEventFilter(this);
    pgc1->addWidget(tsCombo);
    pgc1->addWidget(tsGrid);

    connect(btnHide, &QToolButton::clicked, this, [this] {
        FLogic.btnHideClick();
        Refresh();
    });
    connect(btnDropDown, &QToolButton::clicked, this, [this] {
        FLogic.btnDropDownClick();
        Refresh();
    });
    // Clearing, filling and setting the combo in Refresh also emit editTextChanged; without the
    // guard the logic's text would be overwritten by these intermediate values.
    connect(cbbExpr, &QComboBox::editTextChanged, this, [this](const QString& Text) {
        if (!FRefreshing)
            FLogic.SetComboText(Text.toStdString());
    });
    connect(thgLabel, &QTableWidget::cellChanged, this, &TfrmGirderLabelInput::thgLabelCellChanged);
    Refresh();
}

// Leaving the combo is only observed and the event goes on to Qt, while Enter is consumed by
// returning true, so neither the combo nor the table adds its own handling of the key.
bool TfrmGirderLabelInput::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == cbbExpr && Event->type() == QEvent::FocusOut)
        FLogic.cbbExprExit();
    if (Watched == cbbExpr && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return and the keypad's Enter both reach the logic as 13, the carriage return code.
            FLogic.cbbExprKeyDown(13);
            return true;
        }
    }
    if (Watched == thgLabel && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            thgLabelKeyDown();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

// Sizes the window first, since the pages, header and buttons are then placed from width() and
// height(). Compact mode gives 4 + 150 + 11 = 165 by 20 + 22 + 11 = 53, so the page below the
// header is 33 high.
void TfrmGirderLabelInput::LayoutMode()
{
    if (FLogic.GetMode() == kvld::TGirderLabelInput::mdCompact) {
        pgc1->setCurrentWidget(tsCombo);
        resize(cbbExpr->x() + cbbExpr->width() + 11, kHeaderHeight + cbbExpr->height() + 11);
    } else {
        pgc1->setCurrentWidget(tsGrid);
        resize(kGridWidth, kGridHeight);
    }
    pgc1->resize(width(), height() - kHeaderHeight);
    jvHeadPanel->resize(width(), kHeaderHeight);
    // The buttons are aligned from the right edge: at width 165 btnHide goes to 165 - 18 - 1 = 146
    // and btnDropDown to 146 - 18 - 1 = 127. btnHide must move first because the other is placed
    // from it.
    btnHide->move(width() - btnHide->width() - 1, 1);
    btnDropDown->move(btnHide->x() - btnDropDown->width() - 1, 1);
}

// Rebuilds the items of each row from the logic. Setting items emits cellChanged, so this must run
// only while FRefreshing is set, as Refresh does.
void TfrmGirderLabelInput::FillGrid()
{
    const int rows = static_cast<int>(FLogic.GetRows().size());
    thgLabel->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 2; ++column) {
            auto* item = new QTableWidgetItem(Q(FLogic.CellText(row, column)));
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            // Name cells stay enabled, so they are not greyed, but cannot be selected.
            if (column != kvld::TGirderLabelInput::colName)
                flags |= Qt::ItemIsSelectable;
            if (FLogic.CanEditCell(row, column))
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            // The table takes ownership of the item and deletes the one it replaces.
            thgLabel->setItem(row, column, item);
        }
    for (int row = 0; row < rows; ++row)
        if (FLogic.HasEditButton(row))
            AddEditButton(row);
}

void TfrmGirderLabelInput::AddEditButton(int Row)
{
    // The button sits at the cell's right end over a clear background, so
    // the cell's text still shows.
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    auto* button = new QToolButton(cell);
    button->setObjectName("btnEditLimbs");
    button->setText("…");
    button->setFixedWidth(18);
    layout->addWidget(button);
    // Row is captured by value and stays the row the button was made for.
    connect(button, &QToolButton::clicked, this, [this, Row] { thgLabelEditButtonClick(Row); });
    thgLabel->setCellWidget(Row, kvld::TGirderLabelInput::colExpr, cell);
}

void TfrmGirderLabelInput::thgLabelEditButtonClick(int Row)
{
    // Ends an open editor first, so that typed text is stored before the layout dialog works on
    // the row.
    thgLabel->setCurrentItem(nullptr);
    // The dialog is passed in as a function, which lets the logic ask for a layout without knowing
    // any widget.
    FLogic.thgLabelEditButtonClick(Row, &kvld::ChooseLimbLayout);
    Refresh();
}

void TfrmGirderLabelInput::Refresh()
{
    FRefreshing = true;
    lblTitle->setText(Q(FLogic.GetTitle()));
    lblTitle->adjustSize();
    btnDropDown->setVisible(FLogic.GetDropDownVisible());
    cbbExpr->clear();
    for (const std::string& text : FLogic.GetItems())
        cbbExpr->addItem(Q(text));
    // Must follow the items: the first item added to an empty combo becomes current and puts its
    // own text in the edit.
    cbbExpr->setEditText(Q(FLogic.GetComboText()));
    FillGrid();
    // The layout is settled before the widget is shown, so it appears at the size of its mode.
    LayoutMode();
    setVisible(FLogic.GetVisible());
    FRefreshing = false;
}

void TfrmGirderLabelInput::thgLabelKeyDown()
{
    // A negative row means there is no further row to go to.
    const int next = FLogic.NextRowOnEnter(thgLabel->currentRow());
    if (next < 0)
        thgLabel->setCurrentItem(nullptr);
    else
        thgLabel->setCurrentCell(next, kvld::TGirderLabelInput::colExpr);
}

// Takes a user's edit of the expression column: the item gets the text first, then the logic is
// told, and Refresh shows what the logic made of it. The FRefreshing test is what stops that
// Refresh from calling back here without end.
void TfrmGirderLabelInput::thgLabelCellChanged(int Row, int Column)
{
    if (FRefreshing || Column != kvld::TGirderLabelInput::colExpr)
        return;
    const std::vector<TCaGirderLabelInputItem*>& rows = FLogic.GetRows();
    if (Row < 0 || Row >= static_cast<int>(rows.size()))
        return;
    // FillGrid puts an item in both columns of each row, so item() is not null for a row within
    // range.
    const std::string text = thgLabel->item(Row, Column)->text().toStdString();
    rows[static_cast<std::size_t>(Row)]->SetExpr(text);
    FLogic.thgLabelAfterChanged(Row, Column, text);
    Refresh();
}

// The command creates its view through this factory and so needs no widget class itself; the
// returned unique_ptr owns the view.
void kvld::InstallGirderLabelInputView()
{
    TCaGirderLabelInputCommand::SetViewFactory([](kvld::TGirderLabelInput& Logic) {
        return std::unique_ptr<ICaGirderLabelInputView>(std::make_unique<TGirderLabelInputView>(Logic));
    });
}
