#pragma once
// A secondary summary: component summaries regrouped by the features that
// decide their bill items. It refers to its component summaries by their ID
// paths, in joining order.
#include "BusiModel/Foundation/kvldIDPathRefs.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <string>
#include <string_view>

class TCaCompSummary;

class TCaFartherCompSummary : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaFartherCompSummary, TCaPersistentBaseItem)

public:
    // The component sub-class of the component that created the summary: the
    // summary's kind.
    std::string GetCompSubClass() const { return FCompSubClass.str(); }
    void SetCompSubClass(std::string_view Value) { FCompSubClass = Value; }
    // Name, or the sub-class when Name is empty.
    std::string GetDisplayName() const;

    // Adds the component summary's ID path when absent; nil is ignored.
    void AddCompSummary(TCaCompSummary* CompSummary);
    // Removes its ID path; nil is ignored.
    void RemoveCompSummary(TCaCompSummary* CompSummary);
    int CountCompSummaries() const { return FCompSummaryIDPaths.Count(); }
    // The component summary at Index, looked up in the project by its ID path;
    // nullptr outside the list or when the path names no component summary.
    TCaCompSummary* GetCompSummary(int Index);
    // The discipline of the first component summary; empty when none.
    std::string GetCompSpec();

    // 1 when none of the component summaries sums a quantity of that name;
    // otherwise the sum of all their values of it, rounded to 6 decimals.
    double GetCondQtyValue(std::string_view Name);

private:
    kvld::PageString FCompSubClass;
    kvld::TIDPathRefs FCompSummaryIDPaths;
};
