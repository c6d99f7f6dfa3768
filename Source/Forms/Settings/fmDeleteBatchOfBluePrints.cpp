/*
 * Shows the project's drawings as a three-level check-box tree and hands the ticked ones to the
 * logic for deletion. LoadProject fills the tree from the kinds the logic has gathered, and every
 * leaf carries its drawing's address. TickedDrawings reads those addresses back when the OK button
 * is clicked. The tree holds plain pointers and owns no drawing, so the drawings must stay alive
 * as long as the tree shows them.
 */
#include "Forms/Settings/fmDeleteBatchOfBluePrints.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Set on drawing leaves only. The root and the kind nodes give a null pointer here, which is how
// TickedDrawings tells them apart.
constexpr int kDrawingRole = Qt::UserRole + 1;

QTreeWidgetItem* CheckItem(const QString& Text)
{
    auto* item = new QTreeWidgetItem(QStringList{Text});
    // With auto-tristate a tick on a parent spreads to its children, and a parent with mixed
    // children shows as partly checked.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

} // namespace

TfrmDeleteBatchOfBluePrints::TfrmDeleteBatchOfBluePrints(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("批量删除图纸");
    auto* layout = new QVBoxLayout(this);
    auto* banner = new QLabel(" 选择需要删除的图纸:", this);
    banner->setStyleSheet("background: #0000ff; color: white;");
    layout->addWidget(banner);
    rzchcktrBluePrint = new QTreeWidget(this);
    rzchcktrBluePrint->setObjectName("rzchcktrBluePrint");
    rzchcktrBluePrint->setHeaderHidden(true);
    layout->addWidget(rzchcktrBluePrint);
    btnOK = new QPushButton("确定", this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // A false answer from the logic leaves the dialog open with the ticks as they were.
        if (FLogic.Delete(TickedDrawings()))
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmDeleteBatchOfBluePrints::LoadProject(TCaProject* Project)
{
    // Cleared before the logic is asked, so a failed load leaves an empty tree and no pointers
    // from an earlier project.
    rzchcktrBluePrint->clear();
    if (!FLogic.LoadProject(Project))
        return false;
    QTreeWidgetItem* root = CheckItem("所有图纸");
    rzchcktrBluePrint->addTopLevelItem(root);
    for (const auto& kind : FLogic.Kinds()) {
        QTreeWidgetItem* node = CheckItem(QString::fromStdString(kind.FText));
        root->addChild(node);
        for (TCaBluePrint* drawing : kind.FDrawings) {
            QTreeWidgetItem* leaf = CheckItem(QString::fromStdString(drawing->GetName()));
            leaf->setData(0, kDrawingRole, QVariant::fromValue(static_cast<void*>(drawing)));
            node->addChild(leaf);
        }
    }
    rzchcktrBluePrint->expandAll();
    rzchcktrBluePrint->scrollToTop();
    return true;
}

std::vector<TCaBluePrint*> TfrmDeleteBatchOfBluePrints::TickedDrawings() const
{
    std::vector<TCaBluePrint*> ticked;
    for (QTreeWidgetItemIterator it(rzchcktrBluePrint); *it; ++it)
        if (void* drawing = (*it)->data(0, kDrawingRole).value<void*>(); drawing && (*it)->checkState(0) == Qt::Checked)
            ticked.push_back(static_cast<TCaBluePrint*>(drawing));
    return ticked;
}

void TfrmDeleteBatchOfBluePrints::Tick(const QString& Text)
{
    // Nodes sharing the text are all ticked, and an unknown text changes nothing.
    for (QTreeWidgetItemIterator it(rzchcktrBluePrint); *it; ++it)
        if ((*it)->text(0) == Text)
            (*it)->setCheckState(0, Qt::Checked);
}
