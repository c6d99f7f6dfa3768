#pragma once
// A project answers its definition list through this interface, so that a
// definition finds its equal in another project when it is pasted there.
class TCaComponentSetList;

class ICaComponentSetListOwner {
public:
    virtual TCaComponentSetList* GetComponentSetList() const = 0;

protected:
    ~ICaComponentSetListOwner() = default;
};
