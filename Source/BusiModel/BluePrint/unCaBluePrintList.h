#pragma once
// The project's drawing sheets, kept in a file of its own in the sheets' folder.
#include "BusiModel/Project/kvldGuidFileList.h"

class TCaBluePrintList : public kvld::TGuidFileList {
    KVLD_CLASS(TCaBluePrintList, kvld::TGuidFileList)

public:
    TCaBluePrintList() : kvld::TGuidFileList("BluePrintList", false) {}
};
