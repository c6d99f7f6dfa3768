#pragma once
// A component library answers whether it has been read whole: parameters of its
// components take change notices only then, as those of a project do outside
// its loading. It is told when one of its system summaries is being removed,
// so that whoever refers to the summary can forget it.
class TObject;

class ICaComponentStore {
public:
    virtual bool GetIsLoaded() const = 0;
    virtual void SysCompSummaryRemoving(TObject* /*Summary*/) {}

protected:
    ~ICaComponentStore() = default;
};
