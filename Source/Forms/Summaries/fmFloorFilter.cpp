#include "Forms/Summaries/fmFloorFilter.h"

#include <QTreeWidget>
#include <QVBoxLayout>

TfrmFloorFilter::TfrmFloorFilter(QWidget* Parent) : QGroupBox("楼层", Parent)
{
    setObjectName("frmFloorFilter");
    auto* layout = new QVBoxLayout(this);
    CTVFloor = new QTreeWidget(this);
    CTVFloor->setObjectName("CTVFloor");
    CTVFloor->setHeaderHidden(true);
    layout->addWidget(CTVFloor);
    connect(CTVFloor, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Item, int) { ItemChanged(Item); });
}

void TfrmFloorFilter::Init(const IList* Floors, const TFilterCond* Condition)
{
    FLogic.Init(Floors, Condition);
    FFilling = true;
    CTVFloor->clear();
    auto* root = new QTreeWidgetItem(CTVFloor, {QString(kvld::TFloorFilter::kRootName)});
    root->setCheckState(0, FLogic.GetRootTicked() ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < FLogic.NodeCount(); ++i) {
        TTreeViewItem* node = FLogic.Node(i);
        auto* item = new QTreeWidgetItem(root, {QString::fromStdString(node->GetName())});
        item->setCheckState(0, node->GetTicked() ? Qt::Checked : Qt::Unchecked);
    }
    CTVFloor->expandAll();
    FFilling = false;
}

void TfrmFloorFilter::ItemChanged(QTreeWidgetItem* Item)
{
    if (FFilling)
        return;
    const bool ticked = Item->checkState(0) == Qt::Checked;
    if (!Item->parent())
        FLogic.SetRootTicked(ticked);
    else if (TTreeViewItem* node = FLogic.Node(Item->parent()->indexOfChild(Item)))
        node->SetTicked(ticked);
    emit StateChange();
}
