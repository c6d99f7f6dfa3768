/*
 * Lets the user pick a node of the project's component tree. FLogic builds the nodes and holds the
 * selection and the result; the tree items carry pointers to its nodes. Selections and clicks are
 * passed to FLogic first, and the dialog is accepted only when the logic's result is Ok. FillTree
 * has to run before there is anything to choose.
 */
#include "Forms/BoardDialogs/fmContinueWith.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using TNode = kvld::TContinueWith::TNode;

// Null for no item, as when the tree is cleared and loses its current one. The pointer is good as
// long as FLogic keeps the node list AddNodes ran over.
const TNode* NodeOf(QTreeWidgetItem* Item)
{
    return Item ? static_cast<const TNode*>(Item->data(0, Qt::UserRole).value<const void*>()) : nullptr;
}

} // namespace

TfrmContinueWith::TfrmContinueWith(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmContinueWith");
    setWindowTitle("继续数字化");
    resize(320, 420);
    auto* layout = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel("查找:", this));
    edtSearch = new QLineEdit(this);
    search->addWidget(edtSearch);
    layout->addLayout(search);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setHeaderHidden(true);
    layout->addWidget(TreeView1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Item) {
        FLogic.TreeView1Change(NodeOf(Item));
        Refresh();
    });
    // The clicked node is reported first, so that the double click acts on it. With a result other
    // than Ok the dialog stays open.
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
        FLogic.TreeView1Change(NodeOf(Item));
        FLogic.TreeView1DblClick();
        if (FLogic.GetResult() == kvld::TContinueWith::TResult::Ok)
            accept();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        FLogic.btnOKClick();
        if (FLogic.GetResult() == kvld::TContinueWith::TResult::Ok)
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        FLogic.btnCancelClick();
        reject();
    });
    Refresh();
}

void TfrmContinueWith::AddNodes(QTreeWidgetItem* Parent, const std::vector<TNode>& Nodes)
{
    // Taken by reference: the item stores the node's address, and that of a copy would dangle.
    for (const TNode& node : Nodes) {
        auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(TreeView1);
        item->setText(0, QString::fromStdString(node.Text));
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<const void*>(&node)));
        AddNodes(item, node.Children);
        item->setExpanded(node.Expanded);
        if (&node == FLogic.GetSelectedNode())
            TreeView1->setCurrentItem(item);
    }
}

bool TfrmContinueWith::FillTree(TCaProject* Project)
{
    // Cleared before FLogic refills: the old items point to the old nodes, and clearing can report
    // a null selection, which must not overwrite the new one.
    TreeView1->clear();
    const bool filled = FLogic.FillTree(Project);
    const TNode* selected = FLogic.GetSelectedNode();
    {
        // Blocked so that setting the current item does not run the handler in the middle of the
        // fill; TreeView1Change is called by hand afterwards.
        const QSignalBlocker blocker(TreeView1);
        AddNodes(nullptr, FLogic.GetRoots());
    }
    FLogic.TreeView1Change(selected);
    Refresh();
    return filled;
}

void TfrmContinueWith::Refresh() { btnOk->setEnabled(FLogic.IsOKEnabled()); }
