#pragma once
// The project's components, kept in a file of their own; the list carries its
// calculated flag.
#include "BusiModel/Components/unCaBaseComponentList.h"

class TCaComponentList : public TCaBaseComponentList {
    KVLD_CLASS(TCaComponentList, TCaBaseComponentList)

public:
    TCaComponentList() : TCaBaseComponentList("COMPLIST") {}

protected:
    // For the lists of components of other kinds, stored under their own element.
    explicit TCaComponentList(const char* ElementName) : TCaBaseComponentList(ElementName) {}
};
