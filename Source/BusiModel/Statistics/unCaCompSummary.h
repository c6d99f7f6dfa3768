#pragma once
// A component summary: the project's components that are alike for quantity
// purposes. It refers to its related components by their ID paths, in the order
// they joined, and names the quantities it sums (its summary conditions).
#include "BusiModel/Components/unCaCompSummaryMembersIntf.h"
#include "BusiModel/Foundation/kvldIDPathRefs.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <string>
#include <string_view>

class TCaBaseComponent;

class TCaCompSummary : public TCaPersistentBaseItem, public ICaCompSummaryMembers {
    KVLD_CLASS(TCaCompSummary, TCaPersistentBaseItem)

public:
    // Adds the component's ID path when absent; nil is ignored.
    void AddRelatedComp(TCaBaseComponent* Component) override;
    // Removes the component's ID path; nil is ignored.
    void RemoveRelatedComp(TCaBaseComponent* Component) override;
    int CountRelatedComps() const { return FRelatedIDPaths.Count(); }
    // The related component at Index, looked up in the project by its ID path;
    // nullptr outside the list or when the path names no component (any more).
    TCaBaseComponent* GetRelatedComp(int Index);
    // The discipline of the first related component; empty when none.
    std::string GetCompSpec();

    // The names of the summed quantities; compared without regard to case.
    void AddSumCond(std::string_view Name);
    bool HasSumCond(std::string_view Name) const;
    // The sum of the related components' values of the quantity, rounded to 6
    // decimals.
    double GetCondQtyValue(std::string_view Name);

private:
    kvld::TIDPathRefs FRelatedIDPaths;
    kvld::PageVector<kvld::PageString> FSumCondNames;
};
