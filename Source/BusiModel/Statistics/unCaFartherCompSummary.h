#pragma once
// A secondary summary: component summaries regrouped by the features that
// decide their bill items. It refers to its component summaries by their ID
// paths, in joining order.
#include "BusiModel/Foundation/kvldIDPathRefs.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Statistics/unCaFarSummaryConds.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaCompSummary;

class TCaFartherCompSummary : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaFartherCompSummary, TCaPersistentBaseItem)

public:
    TCaFartherCompSummary();

    // The component sub-class of the component that created the summary: the
    // summary's kind.
    std::string GetCompSubClass() const { return FCompSubClass.str(); }
    void SetCompSubClass(std::string_view Value) { FCompSubClass = Value; }
    // Name, or the sub-class when Name is empty.
    std::string GetDisplayName() const;

    // Adds the component summary's ID path when absent and merges its summary
    // conditions; the component summary then names this summary and its
    // statistic list. nil is ignored.
    void AddCompSummary(TCaCompSummary* CompSummary);
    // A copy of the component summary's conditions while there are none, else
    // those of a name not held yet (any case).
    void MergeSumConds(TCaCompSummary* CompSummary);
    // Removes its ID path; nil is ignored.
    void RemoveCompSummary(TCaCompSummary* CompSummary);
    int CountCompSummaries() const { return FCompSummaryIDPaths.Count(); }
    // The component summary at Index, looked up in the project by its ID path;
    // nullptr outside the list or when the path names no component summary.
    TCaCompSummary* GetCompSummary(int Index);
    // The discipline of the first component summary; empty when none.
    std::string GetCompSpec();
    // The summary feature text of the first component summary; empty when none.
    std::string GetSummaryFeatureText();
    // With a component summary and SummaryConds: the secondary-summary
    // conditions become a copy of SummaryConds and Name the name the mediator
    // builds for the component from ParamConds.
    void Describe(TCaCompSummary* CompSummary, TCaBaseComponent* Component, TCaFarInputParamCondList& ParamConds,
                  const TCaFarInputParamCondList* SummaryConds);
    // The mediator's match against secondary-summary conditions.
    bool MatchesFarConds(const TCaFarInputParamCondList& Conds);
    // The secondary-summary conditions that are summary fields, refilled on
    // every call (the list does not own them).
    TCaFarInputParamCondList& GetSumCharacterConds();

    TCaCompQtyStatList& GetQtyStatList() { return FQtyStatList; }
    // The statistic list holds a statistic.
    bool HasListing() const { return FQtyStatList.GetCount() > 0; }
    TCaFarCompSumCondList& GetSumConds() { return FSumConds; }
    TCaGuidItemList& GetGuidItemList() { return FGuidItemList; }
    bool HasSumConds() const { return FSumConds.GetCount() > 0; }
    // The conditions that define the group.
    TCaFarInputParamCondList& GetFarInputParamConds() { return FFarInputParamConds; }
    // The value of the secondary-summary condition of that name (any case);
    // empty when none.
    std::string GetFarInputParamValue(std::string_view Name) const;

    // List := the names every component summary collects, once each in
    // first-seen order.
    void CollectQtyNames(std::vector<std::string>& List, bool Bill);

    // ---- per-condition values, by condition name ----
    // 1 for a scaffolding bill entity; otherwise the sum of the component
    // summaries' values, rounded to 6 decimals.
    double GetCondQtyValue(std::string_view Name);
    std::string GetCondQtyValueText(std::string_view Name);
    // Every component summary's quantity of the name is valid.
    bool IsCondValid(std::string_view Name);
    // The value text when valid, else "错误".
    std::string GetCondQtyText(std::string_view Name);
    std::string GetCondCalResult(std::string_view Name) { return GetCondQtyText(Name); }
    // The units of the first summary condition of that name (any case).
    std::string GetCondUnits(std::string_view Name) const;
    // The component summaries' remark texts read as numbers, joined by "+",
    // negative ones in parentheses; "0" without component summaries.
    std::string GetCondQtyExpr(std::string_view Name);

    // The component summaries in the order of their published properties
    // Names (a descending flag per name); the summary is then modified.
    void SortByProps(const std::vector<std::string>& Names, const std::vector<bool>& Descending);

    // The statistic list for a path through it.
    TObject* FindByIDPath(std::string_view Path) override;
    TObject* FindChildByID(std::string_view ID) override;
    // Every statistic leaves its item and is deleted.
    void BeforeRemove(TObject* Sender) override;

    std::string GetElementName() override { return "FARCOMPSUMMARY"; }
    // <FARCOMPSUMMARY ID NM CSC RCSIPL> SData QSL FCSCL FIPCL GILST </FARCOMPSUMMARY>
    int SaveToStream(kvld::TStream* Stream) override;
    // Paths that name no component summary are dropped; the summary
    // conditions are sorted by name at the end.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    kvld::PageString FCompSubClass;
    kvld::TIDPathRefs FCompSummaryIDPaths;
    TCaCompQtyStatList FQtyStatList;
    TCaFarCompSumCondList FSumConds;
    TCaFarInputParamCondList FFarInputParamConds;
    TCaFarInputParamCondList FSumCharacterConds;
    TCaGuidItemList FGuidItemList;
    TCaStorageData FStorageData;
};
