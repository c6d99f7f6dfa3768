#pragma once
// The project's steel summaries, kept in a file of their own in the summaries'
// folder. The steel engine hands every computed bar item to the list, which
// moves it into the summary of its condition, made on first need.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"

class TCaSteelSummaryList : public kvld::TGuidFileList, public kvld::TEntryList<TCaSteelSummary> {
    KVLD_CLASS(TCaSteelSummaryList, kvld::TGuidFileList)

public:
    TCaSteelSummaryList() : kvld::TGuidFileList("COMPSTEELSUMLIST", false) {}
    ~TCaSteelSummaryList() override { ClearEntries(); }

    TCaSteelSummary* GetSummary(int Index) const { return EntryAt(Index); }
    // The bar leaves the summary it belongs to and joins the last summary that
    // matches it, or a new one; false only for an object that is no bar item.
    bool AddSteel(TObject* Steel);
    // A new summary named after the bar, initialised from it and appended.
    TCaSteelSummary* CreateForSteel(TObject* Steel);
    // Frees, last first, every summary without bars.
    void RemoveEmptySummaries();

    // Frees every summary.
    void Clear() override;
    // The list's element and SData, then "STEELSUMMARY" children made and read.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    void WriteEntries(kvld::TStream* Stream) override;
    void EntriesChanged() override { MarkModified(); }
};
