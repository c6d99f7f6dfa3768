#pragma once
// The frame in which the user ticks the floors a summary or report is limited
// to: group box "楼层" with the check tree CTVFloor.
#include "Forms/Summaries/kvldFloorFilter.h"

#include <QGroupBox>

class QTreeWidget;
class QTreeWidgetItem;

class TfrmFloorFilter : public QGroupBox {
    Q_OBJECT

public:
    explicit TfrmFloorFilter(QWidget* Parent = nullptr);

    kvld::TFloorFilter& Logic() { return FLogic; }
    // Fills the tree from the floors and the condition, all expanded.
    void Init(const IList* Floors, const TFilterCond* Condition);
    TFilterCond& FilterCond() { return FLogic.GetFilterCond(); }

    QTreeWidget* CTVFloor;

signals:
    // A tick changed (the dialog rebuilds its component-set tree).
    void StateChange();

private:
    void ItemChanged(QTreeWidgetItem* Item);

    kvld::TFloorFilter FLogic;
    bool FFilling = false;
};
