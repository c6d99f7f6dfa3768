/*
 * Lets the user tick sub-classes in a three-level tree that a search text can narrow. FLogic owns
 * the nodes: ShowTree builds the widget items from them, and TakeTicks writes the ticks back by
 * position. The widget must therefore keep the order and nesting of FLogic.Tree() between these
 * two calls.
 */
#include "Forms/ComponentSet/fmCompSubClass.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"

#include <QFormLayout>
#include "Forms/Common/kvldPlainTables.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmCompSubClass::TfrmCompSubClass(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmCompSubClass");
    setWindowTitle("选择宿主构件小类");
    auto* layout = new QVBoxLayout(this);
    tvSubClass = new QTreeWidget(this);
    tvSubClass->setObjectName("tvSubClass");
    tvSubClass->setHeaderLabel("  构件小类");
    layout->addWidget(tvSubClass, 1);
    auto* search = new QFormLayout;
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName("edtSearch");
    search->addRow("搜索：", edtSearch);
    layout->addLayout(search);
    btnOk = kvld::NewHintButton("btnOk", "确定", "", this);
    btnCancel = kvld::NewHintButton("btnCancel", "取消", "", this);
    layout->addLayout(kvld::NewButtonRow({btnOk, btnCancel}));
    // Runs on every change of the text, and an empty text goes to Build as well.
    connect(edtSearch, &QLineEdit::textChanged, this, [this](const QString& Text) {
        FLogic.Build(Text.toStdString());
        ShowTree();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

bool TfrmCompSubClass::Setup(TCaBaseComponent* Component, const TCaSimpleCompBusiType* Kinds)
{
    // Without a catalogue from the caller the system store's kind tree is used; if that is of
    // another type, the cast gives null and FLogic.Setup receives null.
    if (!Kinds)
        Kinds = dynamic_cast<const TCaSimpleCompBusiType*>(kvld::SystemComponentStore().GetKindTree());
    const bool shown = FLogic.Setup(Component, Kinds);
    ShowTree();
    return shown;
}

void TfrmCompSubClass::ShowTree()
{
    // Deletes all items, so no item pointer may be kept across a call.
    tvSubClass->clear();
    // A tick on a parent ticks its children: the control's own cascade.
    const auto add = [](auto* Parent, const kvld::TCompSubClass::TNode& Node) {
        // Parent is the tree widget for the top level and an item below it, hence the generic
        // lambda.
        auto* item = new QTreeWidgetItem(Parent, {QString::fromStdString(Node.Text)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        // Counts for leaves; an auto-tristate item that has children shows a state worked out from
        // theirs.
        item->setCheckState(0, Node.Checked ? Qt::Checked : Qt::Unchecked);
        return item;
    };
    for (const auto& spec : FLogic.Tree()) {
        QTreeWidgetItem* specItem = add(tvSubClass, spec);
        for (const auto& category : spec.Children) {
            QTreeWidgetItem* categoryItem = add(specItem, category);
            for (const auto& subClass : category.Children)
                add(categoryItem, subClass);
        }
    }
    tvSubClass->expandAll();
    if (tvSubClass->topLevelItemCount() > 0)
        tvSubClass->setCurrentItem(tvSubClass->topLevelItem(0));
}

void TfrmCompSubClass::TakeTicks()
{
    // Only third-level ticks are copied, as the states above follow from them.
    // tree[0].Children[1].Children[2] gets the tick of topLevelItem(0)->child(1)->child(2). The
    // double bounds stop at the shorter side should the counts differ.
    auto& tree = FLogic.Tree();
    for (int s = 0; s < tvSubClass->topLevelItemCount() && s < static_cast<int>(tree.size()); ++s) {
        QTreeWidgetItem* specItem = tvSubClass->topLevelItem(s);
        auto& categories = tree[static_cast<std::size_t>(s)].Children;
        for (int c = 0; c < specItem->childCount() && c < static_cast<int>(categories.size()); ++c) {
            QTreeWidgetItem* categoryItem = specItem->child(c);
            auto& subClasses = categories[static_cast<std::size_t>(c)].Children;
            for (int k = 0; k < categoryItem->childCount() && k < static_cast<int>(subClasses.size()); ++k)
                subClasses[static_cast<std::size_t>(k)].Checked = categoryItem->child(k)->checkState(0) == Qt::Checked;
        }
    }
}

void TfrmCompSubClass::btnOkClick()
{
    // Must come before Ok, which knows only the ticks stored in FLogic's nodes.
    TakeTicks();
    FLogic.Ok();
    accept();
}
