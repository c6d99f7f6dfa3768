/*
 * Mirrors the logic's item tree in a checkable tree widget. Init builds one node per item, each
 * holding a pointer to its item; a change of any check copies the ticks back to the items and
 * updates the OK button. OK copies them once more and lets the logic accept. The items belong to
 * the logic's tree, so the nodes must not outlive them.
 */
#include "Forms/BoardDialogs/fmSelComponents.h"

#include "Forms/Common/kvldTreeViewItems.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

TTreeViewItem* ItemOf(QTreeWidgetItem* Node)
{
    // Must mirror the cast in AddNodes: the pointer is stored as void* made from a TTreeViewItem*,
    // so it may only be cast back to that type.
    return static_cast<TTreeViewItem*>(Node->data(0, Qt::UserRole).value<void*>());
}

} // namespace

TfrmSelComponents::TfrmSelComponents(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmSelComponents");
    setWindowTitle(QString::fromUtf8("批量选中构件"));
    CtBusiType = new QTreeWidget(this);
    CtBusiType->setObjectName("CtBusiType");
    CtBusiType->setHeaderHidden(true);
    btnOK = new QPushButton(QString::fromUtf8("确定"), this);
    btnOK->setObjectName("btnOK");
    BitBtn1 = new QPushButton(QString::fromUtf8("取消"), this);
    BitBtn1->setObjectName("BitBtn1");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CtBusiType);
    layout->addLayout(buttons);
    resize(360, 480);

    connect(CtBusiType, &QTreeWidget::itemChanged, this, [this] { ChecksChanged(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { actOKExecute(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmSelComponents::Init(TCaBluePrint* Sheet, TFilterCond* Remembered)
{
    // The old nodes go first, so none is left pointing at an earlier item tree while the logic
    // loads the new one. If that fails, the tree stays empty and OK is disabled.
    CtBusiType->clear();
    if (!FLogic.Init(Sheet, Remembered)) {
        btnOK->setEnabled(false);
        return false;
    }
    setWindowTitle(QString::fromStdString(FLogic.GetCaption()));
    {
        // Without this, filling a node would fire itemChanged halfway. A ticked item whose pointer
        // is set but whose check state is not yet would read as unchecked, and ChecksChanged would
        // untick it before AddNodes reads its tick.
        const QSignalBlocker quiet(CtBusiType);
        for (int i = 0; i < FLogic.Root().GetCount(); ++i)
            if (TTreeViewItem* item = kvld::TreeChild(FLogic.Root(), i))
                AddNodes(nullptr, *item);
    }
    CtBusiType->expandAll();
    btnOK->setEnabled(FLogic.CanAccept());
    return true;
}

// Adds the item and then its children recursively, so the nodes keep the items' order and nesting.
// A null Parent makes a top-level node.
void TfrmSelComponents::AddNodes(QTreeWidgetItem* Parent, TTreeViewItem& Item)
{
    auto* node = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(CtBusiType);
    node->setText(0, QString::fromStdString(Item.GetName()));
    node->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&Item)));
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setCheckState(0, Item.GetTicked() ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < Item.GetCount(); ++i)
        if (TTreeViewItem* child = kvld::TreeChild(Item, i))
            AddNodes(node, *child);
}

// Copies the ticks of the whole tree, not just of the changed node, and must do so before
// CanAccept is asked, since that answer decides whether OK is enabled.
void TfrmSelComponents::ChecksChanged()
{
    for (QTreeWidgetItemIterator it(CtBusiType); *it; ++it)
        if (TTreeViewItem* item = ItemOf(*it))
            item->SetTicked((*it)->checkState(0) == Qt::Checked);
    btnOK->setEnabled(FLogic.CanAccept());
}

void TfrmSelComponents::actOKExecute()
{
    // Brings the items up to date with the boxes, so that Accept works on what the user sees.
    ChecksChanged();
    FLogic.Accept();
    accept();
}
