#pragma once
// An item's creator object: a second kind of child, which tree views list after
// the item's own children.
class TObject;

class ICreatorSupport {
public:
    virtual TObject* GetCreator() = 0;

protected:
    ~ICreatorSupport() = default;
};
