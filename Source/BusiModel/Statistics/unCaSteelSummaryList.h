#pragma once
// The steel summaries, kept in a file of their own in the summaries' folder.
#include "BusiModel/Foundation/kvldGuidFileList.h"

class TCaSteelSummaryList : public kvld::TGuidFileList {
    KVLD_CLASS(TCaSteelSummaryList, kvld::TGuidFileList)

public:
    TCaSteelSummaryList() : kvld::TGuidFileList("COMPSTEELSUMLIST", false) {}
};
