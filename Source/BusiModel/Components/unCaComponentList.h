#pragma once
// The project's components, kept in a file of their own; the list carries its
// calculated flag.
#include "BusiModel/Project/kvldGuidFileList.h"

class TCaComponentList : public kvld::TGuidFileList {
    KVLD_CLASS(TCaComponentList, kvld::TGuidFileList)

public:
    TCaComponentList() : kvld::TGuidFileList("COMPLIST", true) {}

protected:
    // For the lists of components of other kinds, stored under their own element.
    explicit TCaComponentList(const char* ElementName) : kvld::TGuidFileList(ElementName, true) {}
};
