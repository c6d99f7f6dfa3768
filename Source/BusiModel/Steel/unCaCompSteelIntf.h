#pragma once
// The interface of the component steel items (the bars of a component and their
// descendants). Whoever only needs to know whether an object is a steel item asks
// for it with dynamic_cast.
class ICaCompSteelItem {
public:
    ICaCompSteelItem() = default;
    ICaCompSteelItem(const ICaCompSteelItem&) = default;
    ICaCompSteelItem& operator=(const ICaCompSteelItem&) = default;

protected:
    virtual ~ICaCompSteelItem() = default;
};
