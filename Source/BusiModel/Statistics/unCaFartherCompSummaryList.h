#pragma once
// The secondary summaries, kept in a file of their own in the summaries'
// folder. The list owns its summaries and regroups component summaries into
// them by the secondary-summary conditions of their components; a new
// secondary summary may get its bill items automatically.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaCompQtyStat;
class TCaGuidItem;
class TCaListing;
class TCaQDDEItemList;
class TCaSysCompSummary;

class TCaFartherCompSummaryList : public kvld::TGuidFileList, public kvld::TEntryList<TCaFartherCompSummary> {
    KVLD_CLASS(TCaFartherCompSummaryList, kvld::TGuidFileList)

public:
    TCaFartherCompSummaryList() : kvld::TGuidFileList("FARCOMPSUMLIST", false) {}
    ~TCaFartherCompSummaryList() override { ClearEntries(); }

    // Frees every summary.
    void Clear() override;

    // The secondary summaries by their published properties, then each
    // one's component summaries by the same names.
    void SortByProps(const std::vector<std::string>& Names, const std::vector<bool>& Descending) override;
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
    // for the new summary's conditions, else a new one from the bill database;
    // then the bill items of the summary's other quantities.
    void FillFromGuidItems(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New, TCaBaseComponent* Component,
                           TCaCompSummary* CompSummary);
    // For each quantity of the component summary's GUID items that the
    // component has and no statistic of the new summary measures yet, the
    // bill item of its first GUID item (the formwork measure beside the
    // concrete's volume); a wall's scaffolding by the item of its position.
    void AddOtherQuantityStats(TCaFartherCompSummary* New, TCaCompSummary* CompSummary, TCaBaseComponent* Component);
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
    // The GUID item of a combined-parameter group: cushions by the bill
    // standard and the cushion material, earthwork by the kind of dig; nullptr
    // for any other group.
    TCaGuidItem* ChooseGuidItemForCombin(TCaFartherCompSummary* New, TCaCompSummary* CompSummary,
                                         std::string_view GroupName, TCaBaseComponent* Component);
    // For a brick wall, the component summary's GUID item named ItemName.
    TCaGuidItem* ChooseGuidItemForBrickWall(TCaFartherCompSummary* New, TCaCompSummary* CompSummary,
                                            std::string_view ItemName, TCaBaseComponent* Component);
    // One bill item per combined-parameter group of the component.
    void AddCombinParamStats(TCaFartherCompSummary* New, TCaCompSummary* CompSummary, TCaBaseComponent* Component);
    // The brick foundation's bill item of a brick wall.
    void AddBrickFoundationStat(TCaFartherCompSummary* New, TCaCompSummary* CompSummary, std::string_view ItemName,
                                std::string_view SysSummaryName, TCaBaseComponent* Component);
    // A brick wall's brick foundation: its strength grade expression in
    // parentheses; anything else, or an empty grade: the component's summary
    // feature text.
    void GetBrickFoundationRemark(TCaBaseComponent* Component, std::string_view KindName, std::string& Remark,
                                  std::string_view ItemName);
    // Each "FARCOMPSUMMARY" child becomes a secondary summary of the list.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }

private:
    // The project's bill standard year; "2008" without project.
    std::string BillYear();
    // A bill item of the GUID item's code from the bill database, with the
    // system summary's conditions and Remark when there is one, and its
    // statistic in the new summary showing the GUID item's name and units;
    // nullptr when the database has none.
    TCaCompQtyStat* AddGuidItemStat(TCaFartherCompSummary* New, TCaGuidItem& Guid, TCaSysCompSummary* SysSummary,
                                    std::string_view Remark);
    // Every secondary summary as "FARCOMPSUMMARY".
    void WriteEntries(kvld::TStream* Stream) override;
};
