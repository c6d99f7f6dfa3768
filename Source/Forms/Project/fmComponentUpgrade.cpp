/*
 * Lets the user tick component sets in a tree, hands them to the upgrade logic and lists the log
 * it leaves. SetProject builds the tree from the project, and a node carries its set as a raw
 * pointer. btnOkClick reads those pointers back through CheckedSets. The tree owns none of the
 * sets, so they must live as long as the tree shows them.
 */
#include "Forms/Project/fmComponentUpgrade.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

std::vector<TCaSysComponentSet*> SystemSets()
{
    std::vector<TCaSysComponentSet*> sets;
    const TCaComponentStore& store = kvld::SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i)
        if (TCaSysComponentSet* set = store.GetSet(i))
            sets.push_back(set);
    return sets;
}

QTreeWidgetItem* AddNode(QTreeWidgetItem* Parent, const kvld::TUpgradeTreeNode& Node)
{
    auto* item = new QTreeWidgetItem(Parent);
    item->setText(0, QString::fromStdString(Node.Text));
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(Node.Set)));
    // With auto-tristate, ticking a branch ticks the nodes below it, and a branch shows as partly
    // ticked when its children differ.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    item->setCheckState(0, Qt::Unchecked);
    for (const kvld::TUpgradeTreeNode& child : Node.Children)
        AddNode(item, child);
    return item;
}

} // namespace

// The caller's vector is copied by the conditional, since the other branch is a temporary; the
// sets themselves are shared.
TfrmComponentUpgrade::TfrmComponentUpgrade(QWidget* Parent, std::vector<TCaSysComponentSet*>* SysSets)
    : QDialog(Parent), FLogic(SysSets ? *SysSets : SystemSets())
{
    setObjectName("frmComponentUpgrade");
    setWindowTitle("升级工程构件");
    PageCtrlUpgrade = new QTabWidget(this);
    PageCtrlUpgrade->setObjectName("PageCtrlUpgrade");
    RzchkTree = new QTreeWidget(this);
    RzchkTree->setObjectName("RzchkTree");
    RzchkTree->setHeaderHidden(true);
    lsbMsg = new QListWidget(this);
    lsbMsg->setObjectName("lsbMsg");
    PageCtrlUpgrade->addTab(RzchkTree, "构件信息");
    PageCtrlUpgrade->addTab(lsbMsg, "升级日志");
    PageCtrlUpgrade->setCurrentIndex(0);
    btnOk = new QPushButton("升级", this);
    btnCancel = new QPushButton("退出", this);
    for (QPushButton* button : {btnOk, btnCancel})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(PageCtrlUpgrade, 1);
    panel->addLayout(buttons);
    resize(420, 480);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmComponentUpgrade::SetProject(TCaProject* Project)
{
    if (!Project)
        return;
    FProject = Project;
    FillTree();
}

// Needs FProject set; SetProject returns before this call when given null. A second call replaces
// the old tree and drops its ticks.
void TfrmComponentUpgrade::FillTree()
{
    RzchkTree->clear();
    QTreeWidgetItem* root = AddNode(RzchkTree->invisibleRootItem(), kvld::BuildUpgradeTree(*FProject));
    RzchkTree->expandAll();
    RzchkTree->setCurrentItem(root);
}

std::vector<TCaComponentSet*> TfrmComponentUpgrade::CheckedSets() const
{
    std::vector<TCaComponentSet*> sets;
    const std::function<void(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* Item) {
        auto* set = static_cast<TCaComponentSet*>(Item->data(0, Qt::UserRole).value<void*>());
        // The invisible root and nodes built without a set hold null and are only walked through.
        // A ticked branch with a null pointer and three sets below it thus yields those three. A
        // partly ticked node is not taken.
        if (set && Item->checkState(0) == Qt::Checked)
            sets.push_back(set);
        for (int i = 0; i < Item->childCount(); ++i)
            visit(Item->child(i));
    };
    visit(RzchkTree->invisibleRootItem());
    return sets;
}

void TfrmComponentUpgrade::btnOkClick()
{
    const std::vector<TCaComponentSet*> sets = CheckedSets();
    if (sets.empty()) {
        // With nothing ticked the tree page comes forward and the logic still gets the empty list;
        // the log lines listed earlier stay.
        PageCtrlUpgrade->setCurrentIndex(0);
        FLogic.UpgradeChecked(sets);
        return;
    }
    lsbMsg->clear();
    PageCtrlUpgrade->setCurrentIndex(1);
    FLogic.UpgradeChecked(sets);
    for (const std::string& line : FLogic.GetLog())
        lsbMsg->addItem(QString::fromStdString(line));
}
