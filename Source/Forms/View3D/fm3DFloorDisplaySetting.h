#pragma once
// "自定义楼层选择": the floors the 3D view shows in its custom scope, ticked
// in a tree under "全部楼层" and taken on "确定".
#include <QDialog>

#include <cstdint>
#include <vector>

class QGroupBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCaBaseFloor;
class TCaProject;

class Tfm3DFloorDisplaySetting : public QDialog {
    Q_OBJECT

public:
    // The tree of Project's floors (none without a project).
    explicit Tfm3DFloorDisplaySetting(TCaProject* Project, QWidget* Parent = nullptr);

    void SetScope(std::uint8_t Value) { Scope = Value; }
    // Appends Floors to the result, then ticks the tree for the scope.
    void SetFloors(const std::vector<TCaBaseFloor*>& Floors);
    const std::vector<TCaBaseFloor*>& GetResultFloors() const { return ResultFloors; }

    QTreeWidget* FloorTree() const { return rzctFloorSelect; }
    QPushButton* CloseButton() const { return btnClose; }

private:
    void btnCloseClick();
    void Tick(QTreeWidgetItem* Item) const;

    TCaProject* Project = nullptr;
    std::uint8_t Scope = 0;
    std::vector<TCaBaseFloor*> ResultFloors;
    QGroupBox* GroupBox2 = nullptr;
    QTreeWidget* rzctFloorSelect = nullptr;
    QPushButton* btnClose = nullptr;
};
