#pragma once
// The components entered by hand in a table instead of being drawn: a component
// list of its own element, kept in a file of its own.
#include "BusiModel/Components/unCaComponentList.h"

class TCaManualInputCompList : public TCaComponentList {
    KVLD_CLASS(TCaManualInputCompList, TCaComponentList)

public:
    TCaManualInputCompList() : TCaComponentList("INCOMPLIST") {}
};
