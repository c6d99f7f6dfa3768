#pragma once
// The project's component summaries, kept in a file of their own in the
// summaries' folder. The list owns its summaries; the file holds the list's
// element alone so far.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"

class TCaBaseComponent;

class TCaCompSummaryList : public kvld::TGuidFileList, public kvld::TEntryList<TCaCompSummary> {
    KVLD_CLASS(TCaCompSummaryList, kvld::TGuidFileList)

public:
    TCaCompSummaryList() : kvld::TGuidFileList("COMPSUMLIST", false) {}
    ~TCaCompSummaryList() override { ClearEntries(); }

    // Frees every summary.
    void Clear() override;

    // Regroups a component whose quantities were recomputed: it leaves the
    // summary it names, joins the last summary that matches it or a new one
    // (none when it has no summary quantity parameter). Answers the summary.
    TCaCompSummary* AddComponent(TCaBaseComponent* Component);
    // The grouping of a subtotal window's own list: the first matching
    // summary takes the component (AttachIfMatches), else a new one when the
    // component has a summary quantity parameter.
    TCaCompSummary* AttachComponent(TCaBaseComponent* Component);
    // A new summary named after the component, with its conditions, appended.
    TCaCompSummary* CreateSummaryFor(TCaBaseComponent* Component);
    // Some parameter of the component is of the bill or quota quantity group
    // ("清单脚手架" only when the bill standard is not "2008").
    bool HasSummaryParam(TCaBaseComponent* Component);
    // Removes, last first, every summary without related components.
    void RemoveEmptySummaries();

    // Each "COMPSUMMARY" child becomes a summary of the list.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }
    // Every summary as "COMPSUMMARY".
    void WriteEntries(kvld::TStream* Stream) override;
};
