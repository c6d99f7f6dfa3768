#pragma once
// An owner that keeps a current component: a component leaving its owner tells
// the first such owner up its chain, so that it never keeps a removed one.
class TObject;

class ICaCurrentCompHolder {
public:
    virtual void ComponentRemoved(TObject* Component) = 0;

protected:
    ~ICaCurrentCompHolder() = default;
};
