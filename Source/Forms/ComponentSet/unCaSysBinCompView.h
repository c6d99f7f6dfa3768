#pragma once
// The rows of the library component dialog's combination grid: the library
// component itself, then its groups of combined parameters in list order,
// rebuilt at each bind. The component row belongs to the library; the groups
// are made from its parameter list at each bind and kept here until the next.
#include "BusiModel/Foundation/unCaCustomList.h"
#include "Library/DataView/unBaseDataView.h"

class TCaSysBinCompView : public TBaseDataView {
    KVLD_CLASS(TCaSysBinCompView, TBaseDataView)

public:
    ~TCaSysBinCompView() override;
    // -1 with the rows kept unless the owner is a library component; else 0.
    int DataBind() override;

private:
    TObjectList FGroups;
};
