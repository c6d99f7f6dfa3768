#include "Forms/View3D/fm3DFloorDisplaySetting.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

std::vector<TCaBaseFloor*> FloorsOf(TCaProject* Project)
{
    std::vector<TCaBaseFloor*> floors;
    TCaFloorList* list = Project ? Project->GetFloorList() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (TCaBaseFloor* floor = list->FloorAt(i))
            floors.push_back(floor);
    return floors;
}

QString NameOf(const TCaBaseFloor* Floor) { return QString::fromStdString(Floor->GetName()); }

} // namespace

Tfm3DFloorDisplaySetting::Tfm3DFloorDisplaySetting(TCaProject* Project_, QWidget* Parent)
    : QDialog(Parent), Project(Project_)
{
    setWindowTitle(QStringLiteral("自定义楼层选择"));
    GroupBox2 = new QGroupBox(QStringLiteral("自定义楼层"), this);
    rzctFloorSelect = new QTreeWidget(GroupBox2);
    rzctFloorSelect->setHeaderHidden(true);
    auto* boxLayout = new QVBoxLayout(GroupBox2);
    boxLayout->addWidget(rzctFloorSelect);
    btnClose = new QPushButton(QStringLiteral("确定"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox2);
    layout->addWidget(btnClose, 0, Qt::AlignRight);
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });

    auto* root = new QTreeWidgetItem(rzctFloorSelect, {QStringLiteral("全部楼层")});
    root->setCheckState(0, Qt::Unchecked);
    for (const TCaBaseFloor* floor : FloorsOf(Project)) {
        auto* item = new QTreeWidgetItem(root, {NameOf(floor)});
        item->setCheckState(0, Qt::Unchecked);
    }
    root->setExpanded(true);
}

void Tfm3DFloorDisplaySetting::Tick(QTreeWidgetItem* Item) const
{
    if (Item)
        Item->setCheckState(0, Qt::Checked);
}

void Tfm3DFloorDisplaySetting::SetFloors(const std::vector<TCaBaseFloor*>& Floors)
{
    ResultFloors.insert(ResultFloors.end(), Floors.begin(), Floors.end());
    QTreeWidgetItem* root = rzctFloorSelect->topLevelItem(0);
    const auto tickNamed = [&](const QString& Name) {
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->text(0) == Name)
                Tick(root->child(i));
    };
    TCaBluePrintList* sheets = Project ? Project->GetBluePrintList() : nullptr;
    TCaBluePrint* current = sheets ? sheets->GetCurrentBluePrint() : nullptr;
    switch (Scope) {
    case 0:
        if (current && current->GetMapToFloor())
            for (const TCaBaseFloor* floor : current->GetMapToFloor()->GetFloorList())
                tickNamed(NameOf(floor));
        break;
    case 1:
        if (const TCaBaseFloor* floor = Project ? Project->GetCurFloor() : nullptr)
            tickNamed(NameOf(floor));
        break;
    case 2:
        for (const TCaBaseFloor* floor : ResultFloors)
            if (floor)
                tickNamed(NameOf(floor));
        if (ResultFloors.size() == FloorsOf(Project).size())
            Tick(root);
        break;
    case 4:
        Tick(root);
        for (int i = 0; i < root->childCount(); ++i)
            Tick(root->child(i));
        break;
    default:
        break;
    }
}

void Tfm3DFloorDisplaySetting::btnCloseClick()
{
    ResultFloors.clear();
    const std::vector<TCaBaseFloor*> floors = FloorsOf(Project);
    QTreeWidgetItem* root = rzctFloorSelect->topLevelItem(0);
    std::vector<QTreeWidgetItem*> items{root};
    for (int i = 0; i < root->childCount(); ++i)
        items.push_back(root->child(i));
    for (const QTreeWidgetItem* item : items) {
        if (item->checkState(0) != Qt::Checked)
            continue;
        for (TCaBaseFloor* floor : floors)
            if (NameOf(floor) == item->text(0))
                ResultFloors.push_back(floor);
    }
    accept();
}
