#pragma once
// The project's component summaries, kept in a file of their own in the
// summaries' folder. The list owns its summaries; the file holds the list's
// element alone so far.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"

class TCaCompSummaryList : public kvld::TGuidFileList, public kvld::TEntryList<TCaCompSummary> {
    KVLD_CLASS(TCaCompSummaryList, kvld::TGuidFileList)

public:
    TCaCompSummaryList() : kvld::TGuidFileList("COMPSUMLIST", false) {}
    ~TCaCompSummaryList() override { ClearEntries(); }

    // Frees every summary.
    void Clear() override;

protected:
    void EntriesChanged() override { MarkModified(); }
};
