#pragma once
// What a component tells its owner when its quantities become stale: a project
// component passes it on to its owner and its children, a component list to
// its components (level 1) or to its own owner (level 0).
class TObject;

class ICaQtyInvalidate {
public:
    virtual void InvalidateQty(TObject* Sender, int Level) = 0;

protected:
    ~ICaQtyInvalidate() = default;
};
