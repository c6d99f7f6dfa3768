/*
 * Shows the model's layout groups as a two-level tree and runs the toolbar's commands on the
 * selected layout. FModel owns the data and the selection; the tree mirrors them by position, so a
 * tree row's index is also the model's index. FillTree rebuilds the rows after a rename or delete,
 * SelectionChanged carries the user's choice back into FModel, and UpdateActions then asks FModel
 * which commands are possible. A successful load stores the file and closes the dialog.
 */
#include "Forms/MainWindow/fmManageLayout.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmManageLayout::TfrmManageLayout(QWidget* Parent, TCaLayoutManager& Manager) : QDialog(Parent), FModel(Manager)
{
    setObjectName("frmManageLayout");
    setWindowTitle(QString::fromUtf8("预设布局管理"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    layout->addWidget(toolbar);
    // The toolbar and the popup menu share these actions, so enabling or disabling one in
    // UpdateActions takes effect in both.
    const auto add = [&](const char* Name, const char* Caption, void (TfrmManageLayout::*Run)()) {
        QAction* action = toolbar->addAction(QString::fromUtf8(Caption));
        action->setObjectName(Name);
        connect(action, &QAction::triggered, this, Run);
        return action;
    };
    actRename = add("actRename", "重命名", &TfrmManageLayout::actRenameExecute);
    actDelete = add("actDelete", "删除", &TfrmManageLayout::actDeleteExecute);
    actLoad = add("actLoad", "加载布局", &TfrmManageLayout::actLoadExecute);
    actSetDefault = add("actSetDefault", "设为默认", &TfrmManageLayout::actSetDefaultExecute);
    tvLayout = new QTreeWidget(this);
    tvLayout->setObjectName("tvLayout");
    tvLayout->setHeaderHidden(true);
    tvLayout->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvLayout->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(tvLayout);
    connect(tvLayout, &QTreeWidget::itemSelectionChanged, this, &TfrmManageLayout::SelectionChanged);
    connect(tvLayout, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
        // A group row has no parent; a double click there must not start a load.
        if (Item && Item->parent())
            actLoadExecute();
    });
    connect(tvLayout, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        QMenu menu(this);
        menu.addActions({actRename, actDelete, actLoad, actSetDefault});
        menu.exec(tvLayout->viewport()->mapToGlobal(At));
    });
    // A cancelled prompt answers nullopt, which keeps it apart from an empty name confirmed with
    // OK. The callback captures this dialog, so it must not be called after the dialog is gone.
    FModel.InputName = [this](const std::string& Old) -> std::optional<std::string> {
        bool ok = false;
        const QString text = QInputDialog::getText(this, QString::fromUtf8("修改布局名称"), QString::fromUtf8("请输入名称"),
                                                   QLineEdit::Normal, QString::fromStdString(Old), &ok);
        return ok ? std::optional<std::string>(text.toStdString()) : std::nullopt;
    };
    FModel.Fill();
    FillTree();
    tvLayout->setFocus();
}

void TfrmManageLayout::FillTree()
{
    // Clearing and refilling the tree can emit selection signals. Without this flag
    // SelectionChanged would answer them and overwrite the model's selection while the loop below
    // still compares against it.
    FFilling = true;
    tvLayout->clear();
    const auto& groups = FModel.Groups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        auto* top = new QTreeWidgetItem(tvLayout, {QString::fromStdString(groups[g].Caption)});
        for (std::size_t l = 0; l < groups[g].Layouts.size(); ++l) {
            auto* child = new QTreeWidgetItem(top, {QString::fromStdString(groups[g].Layouts[l])});
            if (static_cast<int>(g) == FModel.SelectedGroup() && static_cast<int>(l) == FModel.SelectedLayout()) {
                tvLayout->setCurrentItem(child);
                child->setSelected(true);
            }
        }
    }
    tvLayout->expandAll();
    FFilling = false;
    UpdateActions();
}

// Turns the current row into the model's pair of indices, with -1 for no layout: the first group's
// second layout gives (0, 1), the first group itself (0, -1), and no current row (-1, -1).
void TfrmManageLayout::SelectionChanged()
{
    if (FFilling)
        return;
    QTreeWidgetItem* item = tvLayout->currentItem();
    if (!item)
        FModel.Select(-1, -1);
    else if (QTreeWidgetItem* parent = item->parent())
        FModel.Select(tvLayout->indexOfTopLevelItem(parent), parent->indexOfChild(item));
    else
        FModel.Select(tvLayout->indexOfTopLevelItem(item), -1);
    UpdateActions();
}

void TfrmManageLayout::UpdateActions()
{
    actRename->setEnabled(FModel.CanRename());
    actDelete->setEnabled(FModel.CanDelete());
    actLoad->setEnabled(FModel.CanLoad());
    actSetDefault->setEnabled(FModel.CanSetDefault());
}

void TfrmManageLayout::actLoadExecute()
{
    // Without a result the dialog stays open and FChosen keeps its value.
    if (const auto chosen = FModel.Load()) {
        FChosen = *chosen;
        accept();
    }
}

void TfrmManageLayout::actRenameExecute()
{
    FModel.Rename();
    FillTree();
}

void TfrmManageLayout::actDeleteExecute()
{
    // A deletion shifts the positions of later rows, so the tree is rebuilt before an index is
    // read from it again.
    FModel.Delete();
    FillTree();
}

void TfrmManageLayout::actSetDefaultExecute() { FModel.SetDefault(); }
