#pragma once
// A form that shows the axis nets observes the project's axis-net list: the
// list tells it when the current net changed.
class ICaFrmObserver {
public:
    virtual void RefreshView() = 0;

protected:
    ~ICaFrmObserver() = default;
};
