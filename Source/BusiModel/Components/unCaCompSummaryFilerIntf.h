#pragma once
// What a component with stale quantities asks of its project: to file it again
// under the component summary entry that matches it (made when none matches
// and the component qualifies). The project implements it.
class TCaBaseComponent;

class ICaCompSummaryFiler {
public:
    virtual void RefileComponent(TCaBaseComponent* Component) = 0;

protected:
    ~ICaCompSummaryFiler() = default;
};
