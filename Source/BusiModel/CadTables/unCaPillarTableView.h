#pragma once
// The pillar table as one grid: every pillar the filter takes, and under each
// expanded pillar its layers in order. The rows are the table's own items.
#include "Library/DataView/unBaseDataView.h"

class TCaPillarTableView : public TBaseDataView {
    KVLD_CLASS(TCaPillarTableView, TBaseDataView)

public:
    // Both empty.
    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
    // -1 (and no rows) when the owner is no list or listing raised; else 0.
    int DataBind() override;
    // Every pillar of the owner; the rows follow at the next DataBind.
    void ExpandAll();
    void CollapseAll();

private:
    void SetAllExpanded(bool Expanded);
};
