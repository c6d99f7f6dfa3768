#pragma once
// The secondary summaries, kept in a file of their own in the summaries'
// folder. The list owns its summaries; the file holds the list's element alone
// so far.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"

class TCaFartherCompSummaryList : public kvld::TGuidFileList, public kvld::TEntryList<TCaFartherCompSummary> {
    KVLD_CLASS(TCaFartherCompSummaryList, kvld::TGuidFileList)

public:
    TCaFartherCompSummaryList() : kvld::TGuidFileList("FARCOMPSUMLIST", false) {}
    ~TCaFartherCompSummaryList() override { ClearEntries(); }

    // Frees every summary.
    void Clear() override;

protected:
    void EntriesChanged() override { MarkModified(); }
};
