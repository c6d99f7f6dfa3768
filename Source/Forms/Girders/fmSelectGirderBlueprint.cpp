/*
 * Lets the user tick sheets in a tree and hands the ticks to kvld::TSelectGirderBlueprint.
 * LoadSheets builds one child per node of the logic, in the same order, and btnOKClick relies on
 * that order to write the ticks back by index. Ticks stay in the tree until OK; Cancel only
 * rejects the dialog.
 */
#include "Forms/Girders/fmSelectGirderBlueprint.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmSelectGirderBlueprint::TfrmSelectGirderBlueprint(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("图纸选择");
    RzGroupBox1 = new QGroupBox("目标图纸", this);
    RzCheckTree1 = new QTreeWidget(RzGroupBox1);
    RzCheckTree1->setHeaderHidden(true);
    auto* tree = new QVBoxLayout(RzGroupBox1);
    tree->addWidget(RzCheckTree1);
    btnOK = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(RzGroupBox1);
    panel->addLayout(buttons);
    resize(300, 360);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSelectGirderBlueprint::LoadSheets(const std::vector<TCaBluePrint*>& Sheets, const TCaBluePrint* Current,
                                           std::vector<TCaBluePrint*>& Target)
{
    FLogic.LoadSheets(Sheets, Current, Target);
    RzCheckTree1->clear();
    // Without a root the tree stays empty, and btnOKClick then finds no top item and skips the
    // ticks.
    if (!FLogic.HasRoot())
        return;
    auto* root = new QTreeWidgetItem(RzCheckTree1, {QString::fromUtf8(kvld::TSelectGirderBlueprint::kRootName)});
    // With auto-tristate, ticking the root ticks its children, and the root shows a partial mark
    // when they differ.
    root->setFlags(root->flags() | Qt::ItemIsAutoTristate | Qt::ItemIsUserCheckable);
    for (const auto& node : FLogic.Nodes()) {
        auto* child = new QTreeWidgetItem(root, {QString::fromStdString(node.Name)});
        child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once a check state is set, so unticked sheets need it
        // too.
        child->setCheckState(0, node.Checked ? Qt::Checked : Qt::Unchecked);
    }
    root->setExpanded(true);
}

void TfrmSelectGirderBlueprint::btnOKClick()
{
    if (QTreeWidgetItem* root = RzCheckTree1->topLevelItem(0))
        for (int i = 0; i < root->childCount(); ++i)
            FLogic.SetChecked(i, root->child(i)->checkState(0) == Qt::Checked);
    FLogic.btnOKClick();
    accept();
}
