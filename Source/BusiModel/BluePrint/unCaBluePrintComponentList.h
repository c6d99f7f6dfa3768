#pragma once
// The component instances placed on the drawing sheets, kept in a file of their own.
#include "BusiModel/Foundation/kvldGuidFileList.h"

class TCaBluePrintComponentList : public kvld::TGuidFileList {
    KVLD_CLASS(TCaBluePrintComponentList, kvld::TGuidFileList)

public:
    TCaBluePrintComponentList() : kvld::TGuidFileList("BLUEPRINTCOMPLIST", true) {}
};
