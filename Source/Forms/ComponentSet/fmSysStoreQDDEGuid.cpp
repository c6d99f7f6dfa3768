/*
 * Lets the user attach entries of a bill library to the summaries of a component library, working
 * on one current summary at a time. FLogic holds that summary, the filter and the rows to list;
 * the widgets hold raw pointers back to the model objects. Setup comes first: it binds the summary
 * list, opens a bill library and positions on a row. After that a row change goes through
 * SetCurrent to ShowGuidance, and a double click on a search result goes through AddGuidance to a
 * redraw of both sides. FFilling is raised while code fills the lists, so that their change
 * signals are not taken for user input.
 */
#include "Forms/ComponentSet/fmSysStoreQDDEGuid.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "Forms/Summaries/fmSearchFrame.h"
#include "Forms/Summaries/kvldQDDELibraries.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Platform/Core/kvldNotifier.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Role under which the index cell of a row keeps the address of its model object; the other cells
// of the row carry no pointer.
constexpr int kPointerRole = Qt::UserRole;
// The values are the column positions themselves, so their order must match the header labels set
// in the constructor.
enum TSummaryColumn { scIndex, scSelected, scName, scGuided };
enum TGuidColumn { gcIndex, gcSelected, gcListCode, gcName, gcSumCode };

QString ToQ(const std::string& Text) { return QString::fromStdString(Text); }

// Reads back an address stored as quintptr. A variant without such a value converts to 0 and so
// gives nullptr. The cast checks nothing, so T must be the type that was stored.
template <typename T>
T* PointerOf(const QVariant& Value)
{
    return reinterpret_cast<T*>(Value.value<quintptr>());
}

QTableWidgetItem* Cell(const QString& Text, bool Editable = false)
{
    auto* cell = new QTableWidgetItem(Text);
    if (!Editable)
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    return cell;
}

// A cell without Editable still shows its box, because the check state is set either way, but the
// user cannot toggle it. The guided column uses this as a plain indicator.
QTableWidgetItem* TickCell(bool Ticked, bool Editable)
{
    auto* cell = Cell({});
    Qt::ItemFlags flags = cell->flags();
    flags.setFlag(Qt::ItemIsUserCheckable, Editable);
    cell->setFlags(flags);
    cell->setCheckState(Ticked ? Qt::Checked : Qt::Unchecked);
    return cell;
}

// "合计项": a drop-down of the quantities that may feed the row.
class TSumCodeDelegate : public QStyledItemDelegate {
public:
    TSumCodeDelegate(QObject* Parent, std::function<std::vector<std::string>(const QModelIndex&)> Options,
                     std::function<void(const QModelIndex&, const std::string&)> Store)
        : QStyledItemDelegate(Parent), FOptions(std::move(Options)), FStore(std::move(Store))
    {
    }
    // The options are fetched each time an editor opens, so they follow the present state of the
    // row.
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem&, const QModelIndex& Index) const override
    {
        auto* box = new QComboBox(Parent);
        box->setObjectName("cmbSumCode");
        for (const std::string& name : FOptions(Index))
            box->addItem(ToQ(name));
        return box;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override
    {
        auto* box = static_cast<QComboBox*>(Editor);
        // A text that is not among the options gives index -1, which leaves the box without a
        // choice. setModelData then sees an empty text and keeps the stored value.
        box->setCurrentIndex(box->findText(Index.data().toString()));
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override
    {
        const QString chosen = static_cast<QComboBox*>(Editor)->currentText();
        if (chosen.isEmpty())
            return;
        // The guidance row is updated first, then the displayed text. The setData call raises
        // itemChanged for the sum code column, which the tree's handler ignores, so the value is
        // stored once.
        FStore(Index, chosen.toStdString());
        Model->setData(Index, chosen);
    }

private:
    std::function<std::vector<std::string>(const QModelIndex&)> FOptions;
    std::function<void(const QModelIndex&, const std::string&)> FStore;
};

} // namespace

TfrmSysStoreQDDEGuid::TfrmSysStoreQDDEGuid(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmSysStoreQDDEGuid");
    setWindowTitle("清单指引");
    resize(1100, 640);
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter, 1);

    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    thgSysCompSummary = new QTableWidget(0, 4, left);
    thgSysCompSummary->setObjectName("thgSysCompSummary");
    thgSysCompSummary->setHorizontalHeaderLabels({"序号", "选中", "名称", "已指引"});
    thgSysCompSummary->verticalHeader()->hide();
    thgSysCompSummary->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const auto& [column, width] : {std::pair{scIndex, 40}, {scSelected, 40}, {scGuided, 50}})
        thgSysCompSummary->setColumnWidth(column, width);
    thgSysCompSummary->horizontalHeader()->setSectionResizeMode(scName, QHeaderView::Stretch);
    leftLayout->addWidget(thgSysCompSummary, 1);
    auto* filter = new QGroupBox(left);
    auto* filterLayout = new QHBoxLayout(filter);
    rbAll = new QRadioButton("全部", filter);
    rbAll->setObjectName("rbAll");
    rbUnguided = new QRadioButton("未指引", filter);
    rbUnguided->setObjectName("rbUnguided");
    // Checked before the toggled signal is connected further down, so building the dialog does not
    // start a Refresh while FLogic has no summary list yet.
    rbAll->setChecked(true);
    filterLayout->addWidget(rbAll);
    filterLayout->addWidget(rbUnguided);
    leftLayout->addWidget(filter);
    popSummary = new QMenu(this);
    popSummary->setObjectName("popSummary");
    connect(popSummary->addAction("取消选中"), &QAction::triggered, this, &TfrmSysStoreQDDEGuid::Unselect);
    connect(popSummary->addAction("清除指引"), &QAction::triggered, this, &TfrmSysStoreQDDEGuid::ClearGuidance);
    connect(popSummary->addAction("刷新"), &QAction::triggered, this, &TfrmSysStoreQDDEGuid::Refresh);
    thgSysCompSummary->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(thgSysCompSummary, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { popSummary->popup(thgSysCompSummary->viewport()->mapToGlobal(At)); });

    auto* middle = new QWidget(splitter);
    auto* middleLayout = new QVBoxLayout(middle);
    auto* libraryLine = new QHBoxLayout;
    libraryLine->addWidget(new QLabel("清单库:", middle));
    cmbSpec = new QComboBox(middle);
    cmbSpec->setObjectName("cmbSpec");
    libraryLine->addWidget(cmbSpec, 1);
    middleLayout->addLayout(libraryLine);
    framSearch = new TframSearch(FSearch, {{"No", "编码"}, {"Name", "名称"}, {"Unit", "单位"}}, middle);
    middleLayout->addWidget(framSearch, 1);

    thgGuidItem = new QTreeWidget(splitter);
    thgGuidItem->setObjectName("thgGuidItem");
    thgGuidItem->setHeaderLabels({"序号", "选中", "编码", "名称", "合计项"});
    thgGuidItem->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    // The delegate sees model indexes only, so both callbacks go through GuidItemOf to reach the
    // guidance row. An index without a row yields an empty option list and stores nothing.
    thgGuidItem->setItemDelegateForColumn(
        gcSumCode, new TSumCodeDelegate(
                       thgGuidItem,
                       [this](const QModelIndex& Index) {
                           const TCaGuidItem* row = GuidItemOf(thgGuidItem->itemFromIndex(Index));
                           return row ? FLogic.SumCodeOptions(*row) : std::vector<std::string>{};
                       },
                       [this](const QModelIndex& Index, const std::string& Name) {
                           if (TCaGuidItem* row = GuidItemOf(thgGuidItem->itemFromIndex(Index)))
                               row->SetSumCode(Name);
                       }));
    popGuidItem = new QMenu(this);
    popGuidItem->setObjectName("popGuidItem");
    connect(popGuidItem->addAction("删除指引"), &QAction::triggered, this, &TfrmSysStoreQDDEGuid::DeleteGuidance);
    thgGuidItem->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(thgGuidItem, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { popGuidItem->popup(thgGuidItem->viewport()->mapToGlobal(At)); });
    for (const auto& [column, width] : {std::pair{gcIndex, 56}, {gcSelected, 40}, {gcListCode, 90}, {gcName, 110}})
        thgGuidItem->setColumnWidth(column, width);
    splitter->addWidget(left);
    splitter->addWidget(middle);
    splitter->addWidget(thgGuidItem);
    splitter->setSizes({260, 520, 380});

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("搜索：", this));
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName("edtSearch");
    bottom->addWidget(edtSearch);
    bottom->addStretch(1);
    btnExit = new QPushButton("退出", this);
    btnExit->setObjectName("btnExit");
    bottom->addWidget(btnExit);
    layout->addLayout(bottom);

    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
    // The two buttons share a parent and exclude each other, so rbAll toggles on every switch in
    // either direction and one connection covers both.
    connect(rbAll, &QRadioButton::toggled, this, [this](bool) {
        FLogic.ShowAll = rbAll->isChecked();
        Refresh();
    });
    // textEdited reports typing only. Clearing the box from Setup therefore does not come back
    // here as a new filter.
    connect(edtSearch, &QLineEdit::textEdited, this, [this](const QString& Text) {
        FLogic.FilterText = Text.trimmed().toStdString();
        Refresh();
    });
    connect(cmbSpec, &QComboBox::currentTextChanged, this, [this](const QString& Name) {
        if (!FFilling)
            ChooseLibrary(Name.toStdString());
    });
    // Row is -1 when the table has no current cell left; the current summary then becomes null and
    // ShowGuidance empties the tree.
    connect(thgSysCompSummary, &QTableWidget::currentCellChanged, this, [this](int Row, int, int, int) {
        if (FFilling)
            return;
        QTableWidgetItem* cell = Row >= 0 ? thgSysCompSummary->item(Row, scIndex) : nullptr;
        FLogic.SetCurrent(cell ? PointerOf<TCaSysCompSummary>(cell->data(kPointerRole)) : nullptr);
        ShowGuidance();
    });
    // itemChanged also fires for texts and pointers set by code. Only a user's tick in the
    // selected column may reach the summary, hence both tests.
    connect(thgSysCompSummary, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Cell) {
        if (FFilling || Cell->column() != scSelected)
            return;
        if (auto* summary = PointerOf<TCaSysCompSummary>(thgSysCompSummary->item(Cell->row(), scIndex)->data(kPointerRole)))
            summary->SetSelected(Cell->checkState() == Qt::Checked);
    });
    connect(thgGuidItem, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Item, int Column) {
        if (FFilling || Column != gcSelected)
            return;
        if (TCaGuidItem* row = GuidItemOf(Item))
            row->SetSelected(Item->checkState(gcSelected) == Qt::Checked);
    });
    framSearch->OnResultDoubleClick = [this](int Row) { BillDoubleClick(Row); };
}

void TfrmSysStoreQDDEGuid::Setup(TCaComponentStore& Store, TCaSysComponent* Component)
{
    FLogic.Setup(&Store.GetSummaryList());
    const ICaProject* project = kvld::CurrentProject();
    const std::vector<std::string> libraries =
        kvld::TSysStoreQDDEGuid::BillLibraries(kvld::BillLibraryRoot(), project ? project->GetQDYear() : std::string());
    {
        // Adding the first item to an empty box already makes it current and would signal a
        // change. With the signal held back, the library is opened once, by the explicit
        // ChooseLibrary call below.
        FFilling = true;
        const QSignalBlocker blocker(cmbSpec);
        cmbSpec->clear();
        for (const std::string& name : libraries)
            cmbSpec->addItem(ToQ(name));
        // Without libraries the index is -1 and the text empty. ChooseLibrary then clears the
        // database and leaves the search disabled without showing an error.
        cmbSpec->setCurrentIndex(libraries.empty() ? -1 : 0);
        cmbSpec->setToolTip(cmbSpec->currentText());
        FFilling = false;
    }
    ChooseLibrary(cmbSpec->currentText().toStdString());
    RebuildSummaries();
    TCaSysCompSummaryList& summaries = Store.GetSummaryList();
    const int index = Component ? summaries.IndexOfName(Component->GetName()) : -1;
    // No component, or one whose name has no summary, passes nullptr, which SelectSummary turns
    // into the first row.
    SelectSummary(index >= 0 ? dynamic_cast<TCaSysCompSummary*>(summaries.GetItem(index)) : nullptr);
    edtSearch->clear();
    FLogic.FilterText.clear();
}

// FDatabase ends up non-empty only when the file was resolved, exists and could be opened. It is
// cleared first, so a failed choice does not leave the previous library searchable under the new
// name.
void TfrmSysStoreQDDEGuid::ChooseLibrary(const std::string& Name)
{
    cmbSpec->setToolTip(ToQ(Name));
    FDatabase.clear();
    if (!Name.empty()) {
        const auto file = kvld::BillDatabaseFile(Name);
        // The order of the tests matters: file must hold a path before it is dereferenced, and the
        // existence check keeps GetDB from being asked for a file that is not there.
        if (file && std::filesystem::exists(*file) && TUniDACFactory::GetInstance().GetDB(file->string()))
            FDatabase = *file;
        else
            kvld::ShowInformation("打开清单库出错");
    }
    PrepareSearch();
}

// Brings the search in line with FDatabase. It starts from a reset, disabled search and enables it
// as the last step, so an exception halfway through never leaves a partly configured search
// enabled.
void TfrmSysStoreQDDEGuid::PrepareSearch()
{
    FSearch.Reset();
    FSearch.SetEnabled(false);
    try {
        if (!FDatabase.empty()) {
            FSearch.SetConnection(FDatabase);
            FSearch.LoadCatalog("ListType", "Code", 2, "Name");
            FSearch.SetSearchTable("Listing", "LTCode", R"(select * from "Listing" where "LTCode" like '01%' order by "No")",
                                   "Name", "Spell", "No");
            for (const auto& [field, caption] : {std::pair{"All", "所有字段"}, std::pair{"No", "编号"},
                                                 std::pair{"Name", "名称"}, std::pair{"Unit", "单位"}})
                FSearch.AddSearchField(field, caption, 1);
            FSearch.SetFieldIndex(0);
            FSearch.SetEnabled(true);
        }
    } catch (const std::exception&) {
        // Drops whatever was configured before the exception. The frame is still redrawn below, so
        // it shows the state after the failure too.
        FSearch.Reset();
        kvld::ShowInformation("打开清单库失败！");
    }
    framSearch->ShowFrame();
}

// Fills the table from FLogic.Rows() and puts the cursor back on the current summary if it is
// still listed. If it is not, FLogic keeps it as current all the same; callers that want another
// row go through SelectSummary.
void TfrmSysStoreQDDEGuid::RebuildSummaries()
{
    FFilling = true;
    TCaSysCompSummary* current = FLogic.CurSummary();
    const std::vector<TCaSysCompSummary*> rows = FLogic.Rows();
    thgSysCompSummary->setRowCount(static_cast<int>(rows.size()));
    int currentRow = -1;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        TCaSysCompSummary* summary = rows[row];
        QTableWidgetItem* index = Cell(QString::number(row + 1));
        // The address is only borrowed. Once a summary is destroyed its row must not be read
        // again, so the table has to be rebuilt after the list of summaries changes.
        index->setData(kPointerRole, QVariant::fromValue(reinterpret_cast<quintptr>(summary)));
        thgSysCompSummary->setItem(row, scIndex, index);
        thgSysCompSummary->setItem(row, scSelected, TickCell(summary->GetSelected(), true));
        thgSysCompSummary->setItem(row, scName, Cell(ToQ(summary->GetName())));
        thgSysCompSummary->setItem(row, scGuided, TickCell(summary->GetHaveGuidItem(), false));
        if (summary == current)
            currentRow = row;
    }
    if (currentRow >= 0)
        thgSysCompSummary->setCurrentCell(currentRow, scName);
    FFilling = false;
}

// Makes the row of Summary current in both the table and FLogic. Null or an unlisted summary falls
// back to row 0, so after filtering out the wanted row the first remaining one is shown.
void TfrmSysStoreQDDEGuid::SelectSummary(TCaSysCompSummary* Summary)
{
    int row = 0;
    for (int i = 0; Summary && i < thgSysCompSummary->rowCount(); ++i)
        if (PointerOf<TCaSysCompSummary>(thgSysCompSummary->item(i, scIndex)->data(kPointerRole)) == Summary)
            row = i;
    FFilling = true;
    // False only for an empty table, where row 0 does not exist; the current summary is then null.
    if (row < thgSysCompSummary->rowCount()) {
        thgSysCompSummary->setCurrentCell(row, scName);
        thgSysCompSummary->scrollToItem(thgSysCompSummary->item(row, scName));
        // FLogic is set by hand because FFilling mutes the handler that would otherwise do it.
        // That also keeps ShowGuidance to a single run, after the flag is down.
        FLogic.SetCurrent(PointerOf<TCaSysCompSummary>(thgSysCompSummary->item(row, scIndex)->data(kPointerRole)));
    } else {
        FLogic.SetCurrent(nullptr);
    }
    FFilling = false;
    ShowGuidance();
}

TCaGuidItem* TfrmSysStoreQDDEGuid::GuidItemOf(const QTreeWidgetItem* Item) const
{
    return Item ? PointerOf<TCaGuidItem>(Item->data(gcIndex, kPointerRole)) : nullptr;
}

// Rebuilds the guidance tree of the current summary: bills at the top level, their quotas one
// level below. The old rows go first, so without a current summary the tree stays empty.
void TfrmSysStoreQDDEGuid::ShowGuidance()
{
    FFilling = true;
    thgGuidItem->clear();
    if (TCaSysCompSummary* summary = FLogic.CurSummary()) {
        // The library is saved with what the dialog shows.
        summary->SetIsModified(true);
        TCaGuidItemList& list = summary->GetGuidItemList();
        const auto add = [](QTreeWidgetItem* Item, TCaGuidItem* Row, int Index) {
            Item->setText(gcIndex, QString::number(Index));
            Item->setData(gcIndex, kPointerRole, QVariant::fromValue(reinterpret_cast<quintptr>(Row)));
            Item->setCheckState(gcSelected, Row->GetSelected() ? Qt::Checked : Qt::Unchecked);
            Item->setText(gcListCode, ToQ(Row->GetListCode()));
            Item->setText(gcName, ToQ(Row->GetName()));
            Item->setText(gcSumCode, ToQ(Row->GetSumCode()));
            // The editable flag lets the sum code delegate open on a row, and the checkable flag
            // lets the user change its tick.
            Item->setFlags(Item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        };
        for (int i = 0; i < list.GetCount(); ++i) {
            TCaGuidItem* bill = list.GetGuidItem(i);
            if (!bill)
                continue;
            auto* item = new QTreeWidgetItem(thgGuidItem);
            // The number is the position in the list, not a count of the rows shown. If entry 1 of
            // three is null, the two bills are numbered 1 and 3.
            add(item, bill, i + 1);
            for (int j = 0; j < bill->GetCount(); ++j)
                if (auto* quota = dynamic_cast<TCaGuidItem*>(bill->GetItem(j)))
                    add(new QTreeWidgetItem(item), quota, j + 1);
        }
        thgGuidItem->expandAll();
        if (thgGuidItem->topLevelItemCount() > 0)
            thgGuidItem->setCurrentItem(thgGuidItem->topLevelItem(0), gcListCode);
    }
    FFilling = false;
}

// Changes the guidance only and redraws nothing; a caller with the dialog on screen has to refresh
// the views, as BillDoubleClick does.
void TfrmSysStoreQDDEGuid::AddGuidance(const std::string& Number, const std::string& Library)
{
    FLogic.AddGuidance(Number, Library);
}

// Does nothing while no results are open or no library is chosen, since guidance needs both the
// bill's number and the library's name.
void TfrmSysStoreQDDEGuid::BillDoubleClick(int Row)
{
    if (!FSearch.ResultsOpen() || FSearch.ResultCount() == 0)
        return;
    const std::string library = cmbSpec->currentText().trimmed().toStdString();
    if (library.empty())
        return;
    AddGuidance(FSearch.ResultText(Row, "No"), library);
    ShowGuidance();
    // The guided tick of a summary is read while the table is filled, so the new guidance shows
    // there only after a rebuild.
    RebuildSummaries();
}

// Only the ticks are redrawn; the current summary and its guidance tree stay as they are.
void TfrmSysStoreQDDEGuid::Unselect()
{
    FLogic.Unselect();
    RebuildSummaries();
}

void TfrmSysStoreQDDEGuid::ClearGuidance()
{
    FLogic.ClearGuidance();
    Refresh();
}

// Starts over at the first row. The current summary is dropped before the rebuild so that the
// table does not try to return to it, and SelectSummary(nullptr) then picks row 0.
void TfrmSysStoreQDDEGuid::Refresh()
{
    FLogic.SetCurrent(nullptr);
    RebuildSummaries();
    SelectSummary(nullptr);
}

// Acts on the tree's current row and passes nullptr when there is none. The tree is rebuilt
// straight afterwards because its rows hold raw pointers into the guidance that was just changed.
void TfrmSysStoreQDDEGuid::DeleteGuidance()
{
    FLogic.DeleteGuidance(GuidItemOf(thgGuidItem->currentItem()));
    ShowGuidance();
    RebuildSummaries();
}
