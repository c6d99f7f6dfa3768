/*
 * Shows the logic's node tree in a tree widget and reports a click back as a path of child
 * indexes. The items are created in the order of FChildren, so one path means the same node on
 * both sides.
 */
#include "Forms/Summaries/fmSpecList.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Recurses depth first; each new item is owned by its parent item.
void AddNodes(QTreeWidgetItem* Item, const kvld::TSpecNode& Node)
{
    for (const kvld::TSpecNode& child : Node.FChildren) {
        auto* item = new QTreeWidgetItem(Item, {QString::fromStdString(child.FCaption)});
        AddNodes(item, child);
    }
}

} // namespace

TfrmSpecList::TfrmSpecList(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmSpecList");
    tvSpecList = new QTreeWidget(this);
    tvSpecList->setObjectName("tvSpecList");
    tvSpecList->setHeaderHidden(true);
    tvSpecList->setIndentation(19);
    tvSpecList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tvSpecList);
    // The logic learns of the node before Clicked goes out, so receivers find it up to date.
    connect(tvSpecList, &QTreeWidget::itemClicked, this, [this] {
        tvSpecListClick();
        emit Clicked();
    });
}

void TfrmSpecList::LoadTree(const std::filesystem::path& Root)
{
    tvSpecList->clear();
    FLogic.LoadTree(Root);
    auto* top = new QTreeWidgetItem(tvSpecList, {QString::fromStdString(FLogic.Top().FCaption)});
    AddNodes(top, FLogic.Top());
    top->setExpanded(true);
    // Selecting from code does not emit itemClicked, so loading reports no click.
    tvSpecList->setCurrentItem(top);
}

void TfrmSpecList::tvSpecListClick()
{
    // Built from the clicked item upwards: the second child of the top's first child gives {0, 1},
    // and the top itself an empty path.
    std::vector<int> path;
    for (QTreeWidgetItem* item = tvSpecList->currentItem(); item && item->parent(); item = item->parent())
        path.insert(path.begin(), item->parent()->indexOfChild(item));
    if (tvSpecList->currentItem())
        FLogic.NodeClicked(path);
}

// An empty path gives the top item; an index that does not exist gives null.
QTreeWidgetItem* TfrmSpecList::NodeAt(const std::vector<int>& Path) const
{
    QTreeWidgetItem* item = tvSpecList->topLevelItem(0);
    for (int index : Path)
        item = item ? item->child(index) : nullptr;
    return item;
}
