#pragma once
// The calculated state of the model objects that take part in recalculation
// (components, lists, the project): a change is passed on to an owner only when
// the owner offers this together with the notification interface.

class ICaCalculate {
public:
    virtual bool GetIsCalculated() = 0;
    // 0 on success.
    virtual int Calculate() = 0;
    virtual void SetIsCalculated(bool Value) = 0;

protected:
    ~ICaCalculate() = default;
};
