#include "Forms/Merge/fmMergePrjSelCompSets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <string>

TfrmMergePrjSelCompSets::TfrmMergePrjSelCompSets(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmMergePrjSelCompSets");
    setWindowTitle("要合并的构件类");
    rzchcktrCompSets = new QTreeWidget(this);
    rzchcktrCompSets->setObjectName("rzchcktrCompSets");
    rzchcktrCompSets->setHeaderHidden(true);
    rzchcktrCompSets->setRootIsDecorated(false);
    btnAll = new QPushButton("全选", this);
    btnAllNot = new QPushButton("全不选", this);
    btnOther = new QPushButton("反选", this);
    btnOk = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    for (QPushButton* button : {btnAll, btnAllNot, btnOther, btnOk, btnCancel})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAll);
    buttons->addWidget(btnAllNot);
    buttons->addWidget(btnOther);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(rzchcktrCompSets, 1);
    panel->addLayout(buttons);
    resize(300, 360);
    connect(btnAll, &QPushButton::clicked, this, [this] { MarkNodes(kvld::TMarkAll::All); });
    connect(btnAllNot, &QPushButton::clicked, this, [this] { MarkNodes(kvld::TMarkAll::None); });
    connect(btnOther, &QPushButton::clicked, this, [this] { MarkNodes(kvld::TMarkAll::Invert); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmMergePrjSelCompSets::SetGroups(TGroups& Groups)
{
    FGroups = &Groups;
    rzchcktrCompSets->clear();
    for (const auto& group : Groups) {
        auto* node = new QTreeWidgetItem(rzchcktrCompSets);
        node->setText(0, QString::fromStdString(group->SubClass));
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, group->Chosen ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<bool> TfrmMergePrjSelCompSets::Ticks() const
{
    std::vector<bool> ticks;
    for (int i = 0; i < rzchcktrCompSets->topLevelItemCount(); ++i)
        ticks.push_back(rzchcktrCompSets->topLevelItem(i)->checkState(0) == Qt::Checked);
    return ticks;
}

void TfrmMergePrjSelCompSets::MarkNodes(kvld::TMarkAll How)
{
    std::vector<bool> ticks = Ticks();
    kvld::MarkAll(ticks, How);
    for (int i = 0; i < rzchcktrCompSets->topLevelItemCount(); ++i)
        rzchcktrCompSets->topLevelItem(i)->setCheckState(0, ticks[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

void TfrmMergePrjSelCompSets::btnOkClick()
{
    if (FGroups) {
        std::vector<std::string> texts;
        for (int i = 0; i < rzchcktrCompSets->topLevelItemCount(); ++i)
            texts.push_back(rzchcktrCompSets->topLevelItem(i)->text(0).toStdString());
        kvld::ApplyGroupTicks(*FGroups, texts, Ticks());
    }
    accept();
}
