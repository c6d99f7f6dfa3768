#pragma once
// The project's component definitions, kept in a file of their own.
#include "BusiModel/Project/kvldGuidFileList.h"

class TCaComponentSetList : public kvld::TGuidFileList {
    KVLD_CLASS(TCaComponentSetList, kvld::TGuidFileList)

public:
    TCaComponentSetList() : kvld::TGuidFileList("COMPSETLIST", false) {}
};
