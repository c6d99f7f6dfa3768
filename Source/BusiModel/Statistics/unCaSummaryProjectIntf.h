#pragma once
// What the summaries ask of the project that owns them: the regrouping of a
// component summary into the secondary summaries after a component joined it,
// the project's bill and quota items, and its steel summaries, which the steel
// calculation fills.
class TCaBaseComponent;
class TCaCompSummary;
class TCaQDDEItemList;
class TCaSteelSummaryList;

class ICaSummaryProject {
public:
    // Hands both to the secondary-summary list.
    virtual void RegroupCompSummary(TCaCompSummary* CompSummary, TCaBaseComponent* Component) = 0;
    // nullptr when the project has none.
    virtual TCaQDDEItemList* GetSummaryItemList() const = 0;
    // nullptr when the project has none.
    virtual TCaSteelSummaryList* GetSteelSummaryList() const { return nullptr; }

protected:
    ~ICaSummaryProject() = default;
};
