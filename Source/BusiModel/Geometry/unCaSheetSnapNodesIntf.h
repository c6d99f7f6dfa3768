#pragma once
// The snap points a drawing sheet offers the shapes placed on it: the crossings
// of its shapes' outlines with the axes (inter-axis nodes) and with one another
// (intersection nodes). Rebuilt after shapes change; never saved.

class TCaSnapPointList;

class ICaSheetSnapNodes {
public:
    virtual TCaSnapPointList* GetInterAxisNodeList() = 0;
    virtual TCaSnapPointList* GetIntersectNodeList() = 0;

protected:
    ~ICaSheetSnapNodes() = default;
};
