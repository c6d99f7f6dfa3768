#pragma once
// The project's component summaries, kept in a file of their own in the summaries' folder.
#include "BusiModel/Project/kvldGuidFileList.h"

class TCaCompSummaryList : public kvld::TGuidFileList {
    KVLD_CLASS(TCaCompSummaryList, kvld::TGuidFileList)

public:
    TCaCompSummaryList() : kvld::TGuidFileList("COMPSUMLIST", false) {}
};
