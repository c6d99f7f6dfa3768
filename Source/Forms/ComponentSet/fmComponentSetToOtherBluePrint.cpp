#include "Forms/ComponentSet/fmComponentSetToOtherBluePrint.h"

#include "Forms/ComponentSet/fmCopyCompSetToOherBPQuery.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using TNode = kvld::TComponentSetToOtherBluePrint::TNode;

QTreeWidgetItem* AddItem(QTreeWidgetItem* Parent, QTreeWidget* Tree, TNode& Node)
{
    auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(Tree);
    item->setText(0, QString::fromStdString(Node.Text));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&Node)));
    for (TNode& child : Node.Children)
        AddItem(item, Tree, child);
    // Leaves carry the ticks; the groups follow them.
    if (Node.Children.empty())
        item->setCheckState(0, Node.Checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

QTreeWidget* NewTree(QWidget* Parent, const char* Caption)
{
    auto* tree = new QTreeWidget(Parent);
    tree->setHeaderLabel(QString::fromUtf8(Caption));
    return tree;
}

} // namespace

TFrmComponentSetToOtherBluePrint::TFrmComponentSetToOtherBluePrint(QWidget* Parent)
    : QDialog(Parent), FSets(NewTree(this, "构件类列表")), FSheets(NewTree(this, "图纸列表")),
      FOK(new QPushButton("确定", this))
{
    setObjectName("FrmComponentSetToOtherBluePrint");
    setWindowTitle("复制构件类到其他图纸");
    auto* splitter = new QSplitter(this);
    splitter->addWidget(FSets);
    splitter->addWidget(FSheets);
    auto* cancel = new QPushButton("取消", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FOK, &QPushButton::clicked, this, [this] {
        for (QTreeWidget* tree : {FSets, FSheets})
            TakeChecks(tree->topLevelItem(0));
        if (FLogic.Execute())
            accept();
    });
    FLogic.AskDuplicate = [this](const std::string& SheetName, const std::string& SetName,
                                 kvld::TComponentSetToOtherBluePrint::TChoice Choice,
                                 bool Remember) -> std::optional<kvld::TComponentSetToOtherBluePrint::TAnswer> {
        TFrmCopyCompSetToOherBPQuery query(this);
        query.Setup(SheetName, SetName, Choice, Remember);
        if (query.exec() != QDialog::Accepted)
            return std::nullopt;
        return kvld::TComponentSetToOtherBluePrint::TAnswer{query.GetChoice(), query.GetRemember()};
    };
}

void TFrmComponentSetToOtherBluePrint::Setup(TCaProject* Project, const unCaCompSetPageView::TCaBasePageViewItem* Row)
{
    FLogic.Setup(Project, Row);
    FSets->clear();
    FSheets->clear();
    AddItem(nullptr, FSets, FLogic.Definitions());
    AddItem(nullptr, FSheets, FLogic.BluePrints());
    FSets->expandAll();
    FSheets->expandAll();
    FOK->setEnabled(FLogic.CanConfirm());
}

void TFrmComponentSetToOtherBluePrint::TakeChecks(QTreeWidgetItem* Item)
{
    if (!Item)
        return;
    auto* node = reinterpret_cast<TNode*>(Item->data(0, Qt::UserRole).value<quintptr>());
    node->Checked = Item->checkState(0) == Qt::Checked;
    for (int i = 0; i < Item->childCount(); ++i)
        TakeChecks(Item->child(i));
}
