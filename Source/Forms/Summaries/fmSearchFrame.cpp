/*
 * Builds the search pages and the result table, passes what the user does to the
 * kvld::TSearchFrame it refers to, and redraws from that object's answers. The constructor only
 * creates and connects the widgets; ShowFrame fills them and has to run again when the logic's
 * nodes or fields change. Selecting a node, choosing an index entry and running a search all end
 * in ShowResults, which reads the whole result list anew. Where the code itself changes a control,
 * signal blockers or user-only signals keep that change from being written back to the logic.
 */
#include "Forms/Summaries/fmSearchFrame.h"

#include "Forms/Summaries/fmFarCompSelQDDE.h"
#include "Forms/Summaries/kvldSearchFrame.h"
#include "Platform/Ui/fmMessageWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// An item stores its node's position in FLogic.TypeNodes(), so items are valid only as long as
// that list keeps its order.
constexpr int kNodeRole = Qt::UserRole;
// Set once an item's children have been added.
constexpr int kChildrenShownRole = Qt::UserRole + 1;
// Must match the place of the index page in the constructor's addTab calls.
constexpr int kIndexPage = 1;

QString ToQ(const std::string& Text) { return QString::fromStdString(Text); }

// Picture 0 for a node, picture 1 while it is selected.
QIcon NodeIcon()
{
    QIcon icon;
    icon.addPixmap(QApplication::style()->standardPixmap(QStyle::SP_DirClosedIcon), QIcon::Normal);
    icon.addPixmap(QApplication::style()->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Selected);
    return icon;
}

} // namespace

// Logic is kept by reference and must outlive the frame. Its OnErrorWindow handler is replaced
// here.
TframSearch::TframSearch(kvld::TSearchFrame& Logic, std::vector<std::pair<std::string, std::string>> Columns,
                         QWidget* Parent)
    : QWidget(Parent), FLogic(Logic), FColumns(std::move(Columns))
{
    setObjectName("framSearch");
    // Captures nothing, so the handler stays valid in the logic even after the frame is destroyed.
    FLogic.OnErrorWindow = [](std::string_view Kind, std::string_view Text, const std::exception* Error) {
        ShowErrorMessage(Kind, Text, {}, Error);
    };
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter);
    pgcQuota = new QTabWidget(splitter);
    pgcQuota->setObjectName("pgcQuota");
    ptvSearch = new QTreeWidget(pgcQuota);
    ptvSearch->setObjectName("ptvSearch");
    ptvSearch->setHeaderHidden(true);
    pgcQuota->addTab(ptvSearch, "目录");
    pgcQuota->addTab(MakeIndexPage(), "索引");
    pgcQuota->addTab(MakeSearchPage(), "搜索");
    QStringList titles;
    for (const auto& [column, caption] : FColumns)
        titles << ToQ(caption);
    dbgResults = TfrmFarCompSelQDDE::MakeList(splitter, "dbgResults", titles);
    // Adding both widgets explicitly fixes their order, pages at 0 and results at 1, which the
    // stretch factors and sizes below rely on.
    splitter->addWidget(pgcQuota);
    splitter->addWidget(dbgResults);
    // The results take what the pages leave.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 400});

    // The item is null when the tree loses its current item. If the logic declines the node,
    // neither the tree nor the results change. Children are added only now, on selection, so the
    // tree grows one level at a time.
    connect(ptvSearch, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Item, QTreeWidgetItem*) {
        if (!Item || !FLogic.SelectNode(Item->data(0, kNodeRole).toInt()))
            return;
        AddChildItems(Item, Item->data(0, kNodeRole).toInt());
        ShowResults();
    });
    // The signal names only the new page, so FLastPage remembers the one being left. Going from
    // page 1 to 2 empties the index in the widgets and the logic; going from 0 to 2 leaves it
    // alone.
    connect(pgcQuota, &QTabWidget::currentChanged, this, [this](int Page) {
        if (FLastPage == kIndexPage && Page != kIndexPage) {
            edtIdx->clear();
            lbIdx->clear();
            FLogic.ClearIndex();
        }
        FLastPage = Page;
    });
    // The callback is tested at each double click, so the embedding page may set it at any time
    // after construction.
    connect(dbgResults, &QTableWidget::cellDoubleClicked, this, [this](int Row, int) {
        if (OnResultDoubleClick)
            OnResultDoubleClick(Row);
    });
}

QWidget* TframSearch::MakeIndexPage()
{
    auto* page = new QWidget(pgcQuota);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("拼音索引:", page));
    edtIdx = new QLineEdit(page);
    edtIdx->setObjectName("edtIdx");
    layout->addWidget(edtIdx);
    layout->addWidget(new QLabel("搜索结果:", page));
    lbIdx = new QListWidget(page);
    lbIdx->setObjectName("lbIdx");
    layout->addWidget(lbIdx, 1);
    // textEdited fires for the user's typing only. With textChanged, the setText in edtIdxChange
    // and the clear() calls elsewhere would start another index search.
    connect(edtIdx, &QLineEdit::textEdited, this, &TframSearch::edtIdxChange);
    // A negative row means there is nothing to show, and the results stay as they are. Otherwise
    // the list is refilled with that row current.
    connect(lbIdx, &QListWidget::currentTextChanged, this, [this](const QString& Entry) {
        if (const int row = FLogic.ChooseIndexEntry(Entry.toStdString()); row >= 0)
            ShowResults(row);
    });
    return page;
}

// Numbers the buttons from 0 in the order of the captions and hands the button group back through
// Buttons; the group box owns it. The ids are later cast straight to the logic's enums, so caption
// order and enum order must agree: "大于等于", the fourth number caption, has id 3 and becomes
// TNumberOp value 3.
QGroupBox* TframSearch::MakeGroup(QWidget* Parent, const char* Name, std::initializer_list<const char*> Captions,
                                  QButtonGroup*& Buttons)
{
    auto* group = new QGroupBox("匹配条件", Parent);
    group->setObjectName(Name);
    auto* layout = new QVBoxLayout(group);
    Buttons = new QButtonGroup(group);
    int id = 0;
    for (const char* caption : Captions) {
        auto* button = new QRadioButton(caption, group);
        layout->addWidget(button);
        Buttons->addButton(button, id++);
    }
    return group;
}

QWidget* TframSearch::MakeSearchPage()
{
    auto* page = new QWidget(pgcQuota);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("查找范围:", page));
    cmbField = new QComboBox(page);
    cmbField->setObjectName("cmbField");
    layout->addWidget(cmbField);
    lblFilter = new QLabel("查找内容:", page);
    layout->addWidget(lblFilter);
    edtFilter = new QLineEdit(page);
    edtFilter->setObjectName("edtFilter");
    edtFilter->setToolTip("任意部分匹配时支持多关键字查找，请用空格隔开");
    // Lets eventFilter see each key before the edit box does.
    edtFilter->installEventFilter(this);
    layout->addWidget(edtFilter);
    rgText = MakeGroup(page, "rgText", {"完全匹配", "开头匹配", "任意部分匹配"}, FTextButtons);
    rgNumber = MakeGroup(page, "rgNumber", {"等于", "不等于", "大于", "大于等于", "小于", "小于等于"}, FNumberButtons);
    rgBool = MakeGroup(page, "rgBool", {"是 (True)", "否 (False)"}, FBoolButtons);
    for (QGroupBox* group : {rgText, rgNumber, rgBool})
        layout->addWidget(group);
    chkInLast = new QCheckBox("在上一次结果中搜索", page);
    chkInLast->setObjectName("chkInLast");
    layout->addWidget(chkInLast);
    btnSearch = new QPushButton("搜索(&S)", page);
    btnSearch->setObjectName("btnSearch");
    layout->addWidget(btnSearch);
    lblResult = new QLabel(page);
    lblResult->setObjectName("lblResult");
    lblResult->setWordWrap(true);
    layout->addWidget(lblResult);
    layout->addStretch(1);

    using TSearch = kvld::TSearchFrame;
    // idClicked reports user clicks only, so the setChecked calls in ShowFrame do not come back
    // through these handlers.
    connect(FTextButtons, &QButtonGroup::idClicked, this,
            [this](int Id) { FLogic.FTextMatch = static_cast<TSearch::TTextMatch>(Id); });
    connect(FNumberButtons, &QButtonGroup::idClicked, this,
            [this](int Id) { FLogic.FNumberOp = static_cast<TSearch::TNumberOp>(Id); });
    connect(FBoolButtons, &QButtonGroup::idClicked, this,
            [this](int Id) { FLogic.FBoolValue = static_cast<TSearch::TBoolValue>(Id); });
    // toggled also fires when code changes the box, which is why ShowFrame and ShowInLast block
    // its signals.
    connect(chkInLast, &QCheckBox::toggled, this, [this](bool Checked) { FLogic.FInLast = Checked; });
    connect(cmbField, &QComboBox::currentIndexChanged, this, &TframSearch::cmbFieldChange);
    connect(btnSearch, &QPushButton::clicked, this, &TframSearch::btnSearchClick);
    return page;
}

void TframSearch::AddChildItems(QTreeWidgetItem* Item, int Node)
{
    // Without this mark, selecting a node a second time would add its children again.
    if (Item->data(0, kChildrenShownRole).toBool())
        return;
    Item->setData(0, kChildrenShownRole, true);
    // The nodes form a flat list linked by parent index: if node 5 has FParent 2, it is added when
    // the item of node 2 is selected.
    const auto& nodes = FLogic.TypeNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].FParent == Node) {
            auto* child = new QTreeWidgetItem(Item, {ToQ(nodes[i].FName)});
            child->setData(0, kNodeRole, static_cast<int>(i));
            child->setIcon(0, NodeIcon());
        }
    Item->setExpanded(true);
}

void TframSearch::ShowFrame()
{
    {
        // Both blockers are needed while refilling. Clearing the tree could report a change of
        // node, and the first entry added to the combo box becomes current, which would overwrite
        // the logic's field index before it is read back below.
        const QSignalBlocker treeBlocker(ptvSearch);
        const QSignalBlocker fieldBlocker(cmbField);
        ptvSearch->clear();
        const auto& nodes = FLogic.TypeNodes();
        // Only roots, whose parent is negative, are added here; deeper nodes follow on selection.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].FParent < 0) {
                auto* item = new QTreeWidgetItem(ptvSearch, {ToQ(nodes[i].FName)});
                item->setData(0, kNodeRole, static_cast<int>(i));
                item->setIcon(0, NodeIcon());
            }
        cmbField->clear();
        for (const kvld::TSearchFrame::TField& field : FLogic.Fields())
            cmbField->addItem(ToQ(field.FCaption));
        cmbField->setCurrentIndex(FLogic.GetFieldIndex());
    }
    edtIdx->clear();
    lbIdx->clear();
    lblResult->clear();
    // Blocks until the method ends, so unticking does not write to FInLast. The box gets its final
    // state from the logic through cmbFieldChange below.
    const QSignalBlocker inLastBlocker(chkInLast);
    chkInLast->setChecked(false);
    for (QWidget* control : std::initializer_list<QWidget*>{pgcQuota, dbgResults})
        control->setEnabled(FLogic.GetEnabled());
    FTextButtons->button(static_cast<int>(FLogic.FTextMatch))->setChecked(true);
    FNumberButtons->button(static_cast<int>(FLogic.FNumberOp))->setChecked(true);
    FBoolButtons->button(static_cast<int>(FLogic.FBoolValue))->setChecked(true);
    // Called directly because the combo box was blocked while its index was set.
    cmbFieldChange();
    ShowResults();
}

// Gives the logic the chosen column, then shows the controls that fit the column's group. A
// boolean column needs no text box, since its radio buttons are the whole condition. Without a
// group, searching is disabled. Text typed for the previous column is dropped.
void TframSearch::cmbFieldChange()
{
    FLogic.SetFieldIndex(cmbField->currentIndex());
    using TGroup = kvld::TSearchFrame::TFieldGroup;
    const TGroup group = FLogic.ChosenGroup();
    rgText->setVisible(group == TGroup::Text);
    rgNumber->setVisible(group == TGroup::Number);
    rgBool->setVisible(group == TGroup::Boolean);
    const bool box = group == TGroup::Text || group == TGroup::Number;
    lblFilter->setVisible(box);
    edtFilter->setVisible(box);
    edtFilter->clear();
    btnSearch->setEnabled(group != TGroup::None);
    ShowInLast();
}

// Copies the logic's state to the box; the blocker keeps toggled from writing it back.
void TframSearch::ShowInLast()
{
    const QSignalBlocker blocker(chkInLast);
    chkInLast->setEnabled(FLogic.GetInLastEnabled());
    chkInLast->setChecked(FLogic.FInLast);
}

void TframSearch::edtIdxChange()
{
    std::string text = edtIdx->text().toStdString();
    const bool searched = FLogic.IndexSearch(text, isVisible());
    // The search may have changed the text it was given, so the box is rewritten only if it
    // differs. setText moves the cursor to the end, so a user typing in the middle needs it put
    // back.
    if (const QString upper = ToQ(text); upper != edtIdx->text()) {
        const int cursor = edtIdx->cursorPosition();
        edtIdx->setText(upper);
        edtIdx->setCursorPosition(cursor);
    }
    // The corrected text stays in the box, but the entries and results remain those of the last
    // search.
    if (!searched)
        return;
    lbIdx->clear();
    for (const std::string& entry : FLogic.IndexEntries())
        lbIdx->addItem(ToQ(entry));
    ShowResults();
}

// Returning true swallows the key, so a character the column's kind does not accept never reaches
// the edit box.
bool TframSearch::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edtFilter && Event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(Event);
        const int field = FLogic.GetFieldIndex();
        // An index outside the field list gives kind 0 instead of reading past its end.
        const int kind = field >= 0 && field < static_cast<int>(FLogic.Fields().size()) ? FLogic.Fields()[field].FKind : 0;
        // Enter is swallowed whether or not it starts a search, so it does not travel on to a
        // surrounding dialog.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (kvld::TSearchFrame::AcceptsKey(kind, 13))
                btnSearchClick();
            return true;
        }
        const QString text = key->text();
        // Keys without text, such as the arrows, pass, and so do control codes below 8: Ctrl+C
        // yields 3. Backspace yields 8 and is put to AcceptsKey. toUcs4 joins a surrogate pair
        // into one code point before the test.
        if (!text.isEmpty() && text.at(0).unicode() >= 8 &&
            !kvld::TSearchFrame::AcceptsKey(kind, text.toUcs4().value(0)))
            return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TframSearch::ShowResults(int CurrentRow)
{
    // The list is filled whole with its updates held, as a located record is.
    dbgResults->setUpdatesEnabled(false);
    // Cells left from the previous fill are replaced below; setItem deletes the old item and the
    // table owns the new one.
    dbgResults->setRowCount(FLogic.ResultCount());
    for (int row = 0; row < FLogic.ResultCount(); ++row)
        for (int col = 0; col < static_cast<int>(FColumns.size()); ++col)
            dbgResults->setItem(row, col, new QTableWidgetItem(ToQ(FLogic.ResultText(row, FColumns[col].first))));
    // With no results even the default row 0 is out of range, and no cell is made current.
    if (CurrentRow >= 0 && CurrentRow < FLogic.ResultCount())
        dbgResults->setCurrentCell(CurrentRow, 0);
    dbgResults->setUpdatesEnabled(true);
}

// When the logic turns the search down, the caption and the old results stay. Otherwise the box
// for searching within the last result is refreshed too, as its state is read from the logic.
void TframSearch::btnSearchClick()
{
    if (!FLogic.Search(edtFilter->text().toStdString()))
        return;
    lblResult->setText(ToQ(FLogic.ResultCaption()));
    ShowInLast();
    ShowResults();
}
