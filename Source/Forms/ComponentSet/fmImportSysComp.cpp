/*
 * Shows a store's tree beside a check list of the sets under the selected node, and accepts once
 * at least one set is ticked. Bind fills both from FLogic; a click on a node selects it there, and
 * ShowList draws the list again. A tick goes to FLogic at once by its row number, so
 * GetCheckedSets reads the choice from FLogic and not from the widgets. FListing tells the ticks
 * that ShowList draws from those the user makes.
 */
#include "Forms/ComponentSet/fmImportSysComp.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

} // namespace

TfrmImportSysComp::TfrmImportSysComp(QWidget* Parent)
    : QDialog(Parent), tvStoreView(new QTreeWidget(this)), lstCompSet(new QListWidget(this)),
      chkSelect(new QCheckBox("全选/全不选", this)), btnOk(new QPushButton("确定", this)),
      btnCancel(new QPushButton("取消", this))
{
    setObjectName("frmImportSysComp");
    setWindowTitle("选择构件");
    tvStoreView->setObjectName("tvStoreView");
    tvStoreView->setHeaderHidden(true);
    tvStoreView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstCompSet->setObjectName("lstCompSet");
    chkSelect->setObjectName("chkSelect");

    auto* right = new QVBoxLayout;
    right->addWidget(lstCompSet, 1);
    right->addWidget(chkSelect);
    auto* body = new QHBoxLayout;
    body->addWidget(tvStoreView, 1);
    body->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);

    connect(tvStoreView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* Item) { tvStoreViewClick(Item); });
    connect(lstCompSet, &QListWidget::itemChanged, this, &TfrmImportSysComp::lstCompSetChange);
    // clicked is emitted for the user's click but not for setChecked, so updating the box from
    // code does not tick or clear the whole list.
    connect(chkSelect, &QCheckBox::clicked, this, &TfrmImportSysComp::chkSelectClick);
    connect(btnOk, &QPushButton::clicked, this, &TfrmImportSysComp::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmImportSysComp::Setup() { Bind(kvld::SystemComponentStore()); }

void TfrmImportSysComp::Bind(TCaComponentStore& Store)
{
    // Until the clear below, the tree's items still point to nodes of the previous binding and
    // must not be followed. The clear does not emit itemClicked, the one tree signal connected
    // here.
    FLogic.Bind(Store);
    tvStoreView->clear();
    auto* root = new QTreeWidgetItem(tvStoreView);
    AddNodes(root, FLogic.Root());
    tvStoreView->expandAll();
    tvStoreView->setCurrentItem(root);
    ShowList();
}

void TfrmImportSysComp::AddNodes(QTreeWidgetItem* Item, const kvld::TCaImportTreeViewItem& Node)
{
    Item->setText(0, QString::fromStdString(Node.Name));
    // The item keeps the address of a node that FLogic owns, so the nodes must stay in place for
    // as long as the tree shows them.
    Item->setData(0, kNodeRole, QVariant::fromValue(static_cast<const void*>(&Node)));
    for (const kvld::TCaImportTreeViewItem& child : Node.Children)
        AddNodes(new QTreeWidgetItem(Item), child);
}

void TfrmImportSysComp::ShowList()
{
    // Setting the check state of an item already in the list emits itemChanged, which
    // lstCompSetChange would take for a tick by the user.
    FListing = true;
    lstCompSet->clear();
    for (const TCaSysComponentSet* set : FLogic.Listed()) {
        auto* item = new QListWidgetItem(QString::fromStdString(set->GetName()), lstCompSet);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(set->GetSelected() ? Qt::Checked : Qt::Unchecked);
    }
    const QSignalBlocker blocker(chkSelect);
    chkSelect->setChecked(FLogic.GetCheckAll());
    FListing = false;
}

// Appends to List without clearing it, so entries the caller already has stay in front.
void TfrmImportSysComp::GetCheckedSets(std::vector<TCaSysComponentSet*>& List) const
{
    const std::vector<TCaSysComponentSet*> checked = FLogic.CheckedSets();
    List.insert(List.end(), checked.begin(), checked.end());
}

void TfrmImportSysComp::tvStoreViewClick(QTreeWidgetItem* Item)
{
    if (!Item)
        return;
    const auto* node = static_cast<const kvld::TCaImportTreeViewItem*>(Item->data(0, kNodeRole).value<const void*>());
    if (!node)
        return;
    FLogic.SelectNode(*node);
    ShowList();
}

void TfrmImportSysComp::lstCompSetChange(QListWidgetItem* Item)
{
    if (FListing || !Item)
        return;
    // The row number serves as the index of the set, because ShowList adds one item per listed set
    // in the same order.
    FLogic.SetTicked(lstCompSet->row(Item), Item->checkState() == Qt::Checked);
    const QSignalBlocker blocker(chkSelect);
    // A single tick can complete or break the full selection, so the box is brought up to date
    // each time.
    chkSelect->setChecked(FLogic.GetCheckAll());
}

void TfrmImportSysComp::chkSelectClick()
{
    // The ticks are changed in FLogic and not item by item; ShowList then draws them from the
    // sets.
    FLogic.SetCheckAll(chkSelect->isChecked());
    ShowList();
}

void TfrmImportSysComp::btnOkClick()
{
    // With nothing ticked the dialog stays open after the message, so OK does not hand over an
    // empty choice.
    if (FLogic.CheckedSets().empty()) {
        kvld::ShowInformation("请选择要添加的系统构件分类！");
        return;
    }
    accept();
}
