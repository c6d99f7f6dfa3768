#pragma once
// The secondary summaries, kept in a file of their own in the summaries'
// folder. The list owns its summaries and regroups component summaries into
// them by the secondary-summary conditions of their components; a new
// secondary summary may get its bill items automatically.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"

#include <string_view>

class TCaBaseComponent;
class TCaCompQtyStat;
class TCaGuidItem;
class TCaListing;
class TCaQDDEItemList;

class TCaFartherCompSummaryList : public kvld::TGuidFileList, public kvld::TEntryList<TCaFartherCompSummary> {
    KVLD_CLASS(TCaFartherCompSummaryList, kvld::TGuidFileList)

public:
    TCaFartherCompSummaryList() : kvld::TGuidFileList("FARCOMPSUMLIST", false) {}
    ~TCaFartherCompSummaryList() override { ClearEntries(); }

    // Frees every summary.
    void Clear() override;

    // Removes, last first, every secondary summary without component summaries.
    void RemoveEmptySummaries();

    // The component summary leaves the secondary summary it names and joins
    // the last one whose conditions are the component's secondary-summary
    // conditions, or a new one; a new one is filled automatically when the
    // option "AutoFillQD" is "是". Both arguments are required.
    void RegroupCompSummary(TCaCompSummary* CompSummary, TCaBaseComponent* Component);
    // A new secondary summary, owner the list, appended and described for the
    // component; its name starts as the component summary's, its sub-class is
    // the component's. nullptr when either object is nil.
    TCaFartherCompSummary* CreateFarSummary(TCaCompSummary* CompSummary, TCaBaseComponent* Component,
                                            TCaFarInputParamCondList& ParamConds,
                                            const TCaFarInputParamCondList* SummaryConds);
    // A new statistic of the secondary summary's list with quantity 1, the sum
    // code and the bill item.
    TCaCompQtyStat* AddQtyStat(TCaFartherCompSummary* FarSummary, TCaListing* Listing, std::string_view SumCode);
    // The project's bill and quota items; nullptr without project.
    TCaQDDEItemList* GetItemList();

    // ---- automatic bill filling of a new secondary summary ----
    // CarryOver, else FillFromGuidItems.
    void AutoFill(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New, TCaBaseComponent* Component,
                  TCaCompSummary* CompSummary);
    // The bill item whose sub-code was changed in the previous secondary
    // summary follows the component summary, with its quota items and the
    // previous summary's other bill items. False when there is none.
    bool CarryOver(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New, TCaBaseComponent* Component,
                   TCaCompSummary* CompSummary);
    // The bill item of the GUID item ChooseGuidItem picks: one of the project
    // for the new summary's conditions, else a new one from the bill database.
    void FillFromGuidItems(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New, TCaBaseComponent* Component,
                           TCaCompSummary* CompSummary);
    // Below Stat, copies of the quota statistics of the previous summary's
    // statistic of the same bill code; then the other bill items follow.
    void CopyQuotasOf(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New, TCaCompQtyStat* Stat);
    void CopyOtherListings(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New, TCaCompQtyStat* ExceptStat);
    // The pair (old bill item, new bill item) joins the item list's
    // comparison list.
    void RecordReplacement(TCaCompQtyStat* OldStat, TCaCompQtyStat* NewStat);
    // The component summary's GUID item of the code the bill code table gives
    // for the component; its first GUID item when the table gives none.
    TCaGuidItem* ChooseGuidItem(TCaFartherCompSummary* New, TCaCompSummary* CompSummary,
                                TCaBaseComponent* Component);
    // Each "FARCOMPSUMMARY" child becomes a secondary summary of the list.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }
    // Every secondary summary as "FARCOMPSUMMARY".
    void WriteEntries(kvld::TStream* Stream) override;
};
