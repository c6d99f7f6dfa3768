#pragma once
// The drawing files of the project, kept in a file of its own beside the sheets.
#include "BusiModel/Foundation/kvldGuidFileList.h"

class TcaBluePrintFileList : public kvld::TGuidFileList {
    KVLD_CLASS(TcaBluePrintFileList, kvld::TGuidFileList)

public:
    TcaBluePrintFileList() : kvld::TGuidFileList("BluePrintFileList", false) {}
};
