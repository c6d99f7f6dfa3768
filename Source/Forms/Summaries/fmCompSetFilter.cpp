#include "Forms/Summaries/fmCompSetFilter.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The tree node each check item stands for.
constexpr int kNodeRole = Qt::UserRole + 1;
} // namespace

TfrmCompSetFilter::TfrmCompSetFilter(QWidget* Parent) : QGroupBox("构件名称", Parent)
{
    setObjectName("frmCompSetFilter");
    auto* layout = new QVBoxLayout(this);
    CTV1 = new QTreeWidget(this);
    CTV1->setObjectName("CTV1");
    CTV1->setHeaderHidden(true);
    layout->addWidget(CTV1);
    connect(CTV1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Item, int) {
        if (FFilling)
            return;
        if (auto* node = static_cast<TTreeViewItem*>(Item->data(0, kNodeRole).value<void*>()))
            node->SetTicked(Item->checkState(0) == Qt::Checked);
    });
}

bool TfrmCompSetFilter::Init(const IList* Sets, const IList* Other, const TFilterCond* Condition)
{
    if (!FLogic.Init(Sets, Other, Condition))
        return false;
    FFilling = true;
    CTV1->clear();
    AddNodes(FLogic.Root(), nullptr);
    CTV1->expandAll();
    FFilling = false;
    return true;
}

void TfrmCompSetFilter::AddNodes(TTreeViewItem& Item, QTreeWidgetItem* Parent)
{
    for (int i = 0; i < Item.GetCount(); ++i) {
        auto* node = dynamic_cast<TTreeViewItem*>(Item.GetItem(i));
        if (!node)
            continue;
        auto* widget = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(CTV1);
        widget->setText(0, QString::fromStdString(node->GetName()));
        widget->setData(0, kNodeRole, QVariant::fromValue(static_cast<void*>(node)));
        widget->setCheckState(0, node->GetTicked() ? Qt::Checked : Qt::Unchecked);
        AddNodes(*node, widget);
    }
}
