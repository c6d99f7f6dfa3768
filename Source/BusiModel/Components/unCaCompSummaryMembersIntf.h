#pragma once
// What a component asks of the summary entry it is filed under: to take it or
// to drop it. The summary entries implement it.
class TCaBaseComponent;

class ICaCompSummaryMembers {
public:
    // nil is ignored.
    virtual void AddRelatedComp(TCaBaseComponent* Component) = 0;
    virtual void RemoveRelatedComp(TCaBaseComponent* Component) = 0;

protected:
    ~ICaCompSummaryMembers() = default;
};
