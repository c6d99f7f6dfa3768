#include "Platform/Ui/kvldGroupBar.h"

#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/kvldLineIconSize.h"

#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QVBoxLayout>

namespace kvld {

TGroupBar::TGroupBar(QWidget* Parent) : QWidget(Parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(1);
}

int TGroupBar::AddGroup(const std::string& Caption, const std::vector<std::string>& Items)
{
    const int index = GroupCount();
    TGroup group;
    group.FHeader = new QPushButton(ToQString(Caption), this);
    group.FBody = new QWidget(this);
    auto* body = new QVBoxLayout(group.FBody);
    body->setContentsMargins(0, 0, 0, 0);
    group.FItems = new QListWidget(group.FBody);
    for (const std::string& item : Items)
        group.FItems->addItem(ToQString(item));
    body->addWidget(group.FItems);
    group.FHeader->setIconSize(LineIconSize(*group.FHeader));
    group.FItems->setIconSize(LineIconSize(*group.FItems));
    FLayout->addWidget(group.FHeader);
    FLayout->addWidget(group.FBody, 1);
    connect(group.FHeader, &QPushButton::clicked, this, [this, index] { OpenGroup(index); });
    connect(group.FItems, &QListWidget::itemClicked, this, [this, index](QListWidgetItem* Item) {
        QListWidget* items = FGroups[index].FItems;
        if (Item->flags() & Qt::ItemIsEnabled)
            if (const auto& click = FGroups[index].FEvents.OnItemClick)
                click(items->row(Item));
    });
    FGroups.push_back(group);
    if (FOpen < 0)
        FOpen = index;
    ShowOpenGroup();
    return index;
}

std::string TGroupBar::GroupCaption(int Group) const { return FGroups.at(Group).FHeader->text().toStdString(); }

bool TGroupBar::OpenGroup(int Group)
{
    if (Group == FOpen || Group < 0 || Group >= GroupCount())
        return false;
    if (const auto& canOpen = FGroups[Group].FEvents.OnCanOpen; canOpen && !canOpen())
        return false;
    const int old = FOpen;
    FOpen = Group;
    ShowOpenGroup();
    if (old >= 0)
        if (const auto& close = FGroups[old].FEvents.OnClose)
            close();
    if (const auto& open = FGroups[Group].FEvents.OnOpen)
        open();
    return true;
}

void TGroupBar::SetGroupForm(int Group, QWidget* Form)
{
    TGroup& group = FGroups.at(Group);
    if (group.FForm == Form)
        return;
    if (group.FForm && group.FForm->parentWidget() == group.FBody)
        group.FBody->layout()->removeWidget(group.FForm);
    group.FForm = Form;
    if (Form) {
        Form->setWindowFlags(Qt::Widget);
        Form->setParent(group.FBody);
        group.FBody->layout()->addWidget(Form);
        Form->show();
    }
    group.FItems->setVisible(!Form);
}

void TGroupBar::SetGroupIcon(int Group, const QIcon& Icon) { FGroups.at(Group).FHeader->setIcon(Icon); }

void TGroupBar::SetItemIcon(int Group, int Item, const QIcon& Icon)
{
    QListWidget* items = FGroups.at(Group).FItems;
    QListWidgetItem* item = items->item(Item);
    if (!item)
        return;
    // The style gives a row with an icon more height than one of text alone:
    // an item with an icon keeps the height of its caption, its icon inside.
    item->setSizeHint(QSize());
    const int row = items->sizeHintForRow(Item);
    item->setIcon(Icon);
    if (Icon.isNull())
        return;
    if (const int side = row - 2; side > 0 && items->iconSize().height() > side)
        items->setIconSize(QSize(side, side));
    item->setSizeHint(QSize(items->sizeHintForColumn(0), row));
}

int TGroupBar::ItemCount(int Group) const { return FGroups.at(Group).FItems->count(); }

std::string TGroupBar::ItemCaption(int Group, int Item) const
{
    const QListWidgetItem* item = FGroups.at(Group).FItems->item(Item);
    return item ? item->text().toStdString() : std::string();
}

void TGroupBar::SetItemCaption(int Group, int Item, const std::string& Caption)
{
    if (QListWidgetItem* item = FGroups.at(Group).FItems->item(Item))
        item->setText(ToQString(Caption));
}

int TGroupBar::SelectedItem(int Group) const
{
    const QListWidget* items = FGroups.at(Group).FItems;
    const QListWidgetItem* current = items->currentItem();
    return current && current->isSelected() ? items->row(current) : -1;
}

void TGroupBar::SelectItem(int Group, int Item)
{
    QListWidget* items = FGroups.at(Group).FItems;
    if (Item >= 0 && Item < items->count())
        items->setCurrentRow(Item);
}

void TGroupBar::ClickItem(int Group, int Item)
{
    SelectItem(Group, Item);
    if (Item != SelectedItem(Group) || !ItemEnabled(Group, Item))
        return;
    if (const auto& click = FGroups.at(Group).FEvents.OnItemClick)
        click(Item);
}

void TGroupBar::SetItemsEnabled(int Group, bool Enabled)
{
    QListWidget* items = FGroups.at(Group).FItems;
    for (int i = 0; i < items->count(); ++i) {
        QListWidgetItem* item = items->item(i);
        item->setFlags(Enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    }
}

bool TGroupBar::ItemEnabled(int Group, int Item) const
{
    const QListWidgetItem* item = FGroups.at(Group).FItems->item(Item);
    return item && (item->flags() & Qt::ItemIsEnabled);
}

void TGroupBar::SetShowItemSelection(int Group, bool Show)
{
    TGroup& group = FGroups.at(Group);
    group.FShowSelection = Show;
    // Hidden, the selected item is drawn in the colours of the others.
    QPalette colours = QApplication::palette(group.FItems);
    if (!Show)
        for (const QPalette::ColorGroup state : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            colours.setColor(state, QPalette::Highlight, colours.color(state, QPalette::Base));
            colours.setColor(state, QPalette::HighlightedText, colours.color(state, QPalette::Text));
        }
    group.FItems->setPalette(colours);
}

void TGroupBar::ShowOpenGroup()
{
    for (int i = 0; i < GroupCount(); ++i)
        FGroups[i].FBody->setVisible(i == FOpen);
}

} // namespace kvld
