#pragma once
// The secondary summaries, kept in a file of their own in the summaries' folder.
#include "BusiModel/Project/kvldGuidFileList.h"

class TCaFartherCompSummaryList : public kvld::TGuidFileList {
    KVLD_CLASS(TCaFartherCompSummaryList, kvld::TGuidFileList)

public:
    TCaFartherCompSummaryList() : kvld::TGuidFileList("FARCOMPSUMLIST", false) {}
};
