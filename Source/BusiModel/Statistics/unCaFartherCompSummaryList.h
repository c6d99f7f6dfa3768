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

    // Removes, last first, every secondary summary without component summaries.
    void RemoveEmptySummaries();
    // Each "FARCOMPSUMMARY" child becomes a secondary summary of the list.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }
    // Every secondary summary as "FARCOMPSUMMARY".
    void WriteEntries(kvld::TStream* Stream) override;
};
