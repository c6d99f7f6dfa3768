/*
 * Drives a find window whose state lives in a TLookupText: the widgets pass actions to the logic,
 * and ShowState then copies its state back into them. Searches go through Step or BuildResultList,
 * and a click on a listed hit goes through ListRowClick. The window's height also comes from the
 * logic, so after the hit list opens or closes the window is resized to GetHeight. Drawing a
 * region hides the window first.
 */
#include "Forms/BoardDialogs/fmLookupText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

} // namespace

TfrmLookupText::TfrmLookupText(QWidget* Parent) : QWidget(Parent, Qt::Tool)
{
    setObjectName("TfrmLookupText");
    setWindowTitle("CAD文字查找");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel("查找内容：", this), 0, 0);
    Content = new QComboBox(this);
    Content->setObjectName("Content");
    Content->setEditable(true);
    // Qt would otherwise add the text on Enter; here the history grows in eventFilter, when the
    // edit loses the focus.
    Content->setInsertPolicy(QComboBox::NoInsert);
    top->addWidget(Content, 0, 1, 1, 3);
    cbRegion = new QCheckBox("指定区域", this);
    btnRegion = new QPushButton("重新指定", this);
    btnLast = new QPushButton("上一处", this);
    btnNext = new QPushButton("下一处", this);
    btnFindAll = new QPushButton("查找全部", this);
    btnLocate = new QPushButton("闪烁定位", this);
    btnCancel = new QPushButton("取消", this);
    top->addWidget(cbRegion, 1, 0);
    top->addWidget(btnRegion, 1, 1);
    top->addWidget(btnLast, 2, 0);
    top->addWidget(btnNext, 2, 1);
    top->addWidget(btnFindAll, 2, 2);
    top->addWidget(btnLocate, 2, 3);
    top->addWidget(btnCancel, 1, 3);
    layout->addLayout(top);

    HitPanel = new QWidget(this);
    auto* panel = new QVBoxLayout(HitPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* strip = new QHBoxLayout;
    RzLabel1 = new QLabel(HitPanel);
    upButton = new QToolButton(HitPanel);
    upButton->setArrowType(Qt::UpArrow);
    downButton = new QToolButton(HitPanel);
    downButton->setArrowType(Qt::DownArrow);
    strip->addWidget(RzLabel1, 1);
    strip->addWidget(upButton);
    strip->addWidget(downButton);
    panel->addLayout(strip);
    TextListBox = new QListWidget(HitPanel);
    TextListBox->setMinimumHeight(0);
    panel->addWidget(TextListBox, 1);
    layout->addWidget(HitPanel, 1);

    // Keys and focus changes of an editable combo box arrive at its inner line edit, so the filter
    // has to sit there.
    Content->lineEdit()->installEventFilter(this);
    connect(Content, &QComboBox::editTextChanged, this,
            [this](const QString& Text) { FLogic.SetText(Text.toStdString()); ShowState(); });
    connect(btnNext, &QPushButton::clicked, this, &TfrmLookupText::FindNext);
    connect(btnLast, &QPushButton::clicked, this, &TfrmLookupText::FindPrevious);
    connect(btnFindAll, &QPushButton::clicked, this, &TfrmLookupText::BuildResultList);
    connect(btnLocate, &QPushButton::clicked, this, [this] { FLogic.Locate(); });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmLookupText::CancelClick);
    connect(cbRegion, &QCheckBox::clicked, this, &TfrmLookupText::RegionClick);
    connect(btnRegion, &QPushButton::clicked, this, &TfrmLookupText::RedoRegionClick);
    connect(TextListBox, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* Item) { ListRowClick(TextListBox->row(Item)); });
    connect(upButton, &QToolButton::clicked, this, [this] { ArrowClick(true); });
    connect(downButton, &QToolButton::clicked, this, [this] { ArrowClick(false); });
    // Must stay last: ShowState touches nearly all the widgets made above.
    ResetSearch();
}

void TfrmLookupText::ResetSearch()
{
    FLogic.ResetSearch();
    ShowState();
    setFixedHeight(FLogic.GetHeight());
}

void TfrmLookupText::BindBoard(kvld::ILookupOper* Board, const std::string& LastText)
{
    FLogic.BindBoard(Board, LastText);
    // The logic has already received LastText, so the edit is filled silently; otherwise
    // editTextChanged would report it as newly typed text.
    const QSignalBlocker blocker(Content);
    Content->setEditText(Q(LastText));
}

// Copies the logic's whole state into the widgets and may be called at any time after
// construction. FShowing is set throughout, so that ListRowClick ignores anything caused by the
// filling itself.
void TfrmLookupText::ShowState()
{
    FShowing = true;
    {
        const QSignalBlocker blocker(cbRegion);
        cbRegion->setChecked(FLogic.IsRegionChecked());
    }
    btnRegion->setVisible(FLogic.IsRegionChecked());
    btnLocate->setEnabled(FLogic.CanLocate());
    HitPanel->setVisible(FLogic.IsPanelVisible());
    TextListBox->setVisible(FLogic.IsListVisible());
    upButton->setVisible(FLogic.IsListVisible());
    downButton->setVisible(!FLogic.IsListVisible());
    RzLabel1->setText(Q(FLogic.CountText()));
    const std::vector<std::string>& rows = FLogic.Rows();
    // With an unchanged number of rows the items stay and just their texts are replaced, which
    // keeps the list's scroll position and selection. Going from 5 hits to 7 clears the list and
    // builds it again.
    if (TextListBox->count() != static_cast<int>(rows.size()) || rows.empty()) {
        TextListBox->clear();
        for (const std::string& row : rows)
            TextListBox->addItem(Q(row));
    } else {
        for (int i = 0; i < TextListBox->count(); ++i)
            TextListBox->item(i)->setText(Q(rows[static_cast<std::size_t>(i)]));
    }
    const int current = FLogic.CurrentIndex();
    // An index outside the list, such as -1, leaves the selection as it is.
    if (current >= 0 && current < TextListBox->count())
        TextListBox->setCurrentRow(current);
    FShowing = false;
}

void TfrmLookupText::Step(bool Forward)
{
    // A second click cannot start a second step.
    btnLast->setEnabled(false);
    btnNext->setEnabled(false);
    btnCancel->setEnabled(false);
    if (Forward)
        FLogic.FindNext();
    else
        FLogic.FindPrevious();
    ShowState();
    // Clicks queued while the search ran are delivered now, while the buttons are still disabled,
    // and so are lost instead of starting another step.
    QApplication::processEvents();
    btnLast->setEnabled(true);
    btnNext->setEnabled(true);
    btnCancel->setEnabled(true);
    // Disabling the button took its focus away; giving it back lets the user press the key again
    // for the next hit. A hidden window takes no focus.
    if (isVisible())
        btnNext->setFocus();
}

void TfrmLookupText::FindNext() { Step(true); }

void TfrmLookupText::FindPrevious() { Step(false); }

void TfrmLookupText::BuildResultList()
{
    // Taken before FindAll, which may change the height the logic asks for.
    const int before = FLogic.GetHeight();
    if (!FLogic.FindAll())
        return;
    ShowState();
    // The second test catches a window whose real height differs from the logic's although the
    // logic's value did not change.
    if (FLogic.GetHeight() != before || height() != FLogic.GetHeight())
        ResizeKeepingBottom(FLogic.GetHeight());
}

void TfrmLookupText::ResizeKeepingBottom(int Height)
{
    const QRect now = geometry();
    // A window at top 300 and 200 high that grows to 360 moves to top 140. From top 50 the sum is
    // -110, so it stops at 0 and the bottom edge moves down instead.
    const int top = std::max(0, now.top() + now.height() - Height);
    // The window takes exactly the height it is given.
    setFixedHeight(Height);
    setGeometry(now.left(), top, now.width(), Height);
}

void TfrmLookupText::RegionClick(bool Checked)
{
    if (Checked) {
        // The window is out of the way while the region is drawn.
        hide();
        FLogic.SetRegionChecked(true);
    } else {
        FLogic.SetRegionChecked(false);
    }
    ShowState();
}

void TfrmLookupText::RedoRegionClick()
{
    // As in RegionClick, the window is hidden before the logic asks for the region.
    hide();
    FLogic.RedoRegion();
    ShowState();
}

void TfrmLookupText::ListRowClick(int Row)
{
    if (FShowing)
        return;
    // The list and the step buttons stay disabled while the logic goes to the hit, so a second
    // choice cannot interrupt the first.
    TextListBox->setEnabled(false);
    btnLast->setEnabled(false);
    btnNext->setEnabled(false);
    FLogic.ChooseRow(Row);
    TextListBox->setEnabled(true);
    btnLast->setEnabled(true);
    btnNext->setEnabled(true);
    // The chosen hit decides whether locating is possible; the rest of the state is not refreshed
    // here.
    btnLocate->setEnabled(FLogic.CanLocate());
}

void TfrmLookupText::CancelClick()
{
    FLogic.DropRegion();
    close();
}

void TfrmLookupText::ArrowClick(bool Collapse)
{
    if (Collapse)
        FLogic.CollapseList();
    else
        FLogic.ExpandList();
    ShowState();
    // Runs after ShowState, so the list is already shown or hidden when the new height is applied.
    ResizeKeepingBottom(FLogic.GetHeight());
}

bool TfrmLookupText::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Content->lineEdit()) {
        if (Event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(Event)->key();
            // Step disables btnNext while it runs, so Enter cannot start a step inside another
            // one. A handled key returns true and goes no further.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && btnNext->isEnabled()) {
                FindNext();
                return true;
            }
        } else if (Event->type() == QEvent::FocusOut) {
            FLogic.RememberText();
            // The comparison covers the whole text and its case, so "Ab" and "ab" become two
            // entries, while a repeated text is not added again.
            if (Content->findText(Content->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0 &&
                !FLogic.GetText().empty()) {
                // Adding the first item to an empty box can change the current entry and with it
                // the edit text. The blocker keeps that from the logic, and setEditText puts the
                // text back.
                const QSignalBlocker blocker(Content);
                const QString text = Content->currentText();
                Content->addItem(text);
                Content->setEditText(text);
            }
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TfrmLookupText::changeEvent(QEvent* Event)
{
    // A window gone without a region being drawn leaves no region behind.
    if (Event->type() == QEvent::ActivationChange && !isActiveWindow() && !isVisible() &&
        !FLogic.IsDrawingRegion())
        FLogic.DropRegion();
    QWidget::changeEvent(Event);
}
