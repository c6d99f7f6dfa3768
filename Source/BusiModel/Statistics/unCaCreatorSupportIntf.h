#pragma once
// A list that offers the creator of the items it makes; the creator is its own
// and cannot be replaced.
class ICaItemCreator;
class TCaItemCreator;

class ICreatorSupport {
public:
    // nullptr when the list has no creator.
    virtual TCaItemCreator* GetCreator() = 0;
    virtual ICaItemCreator* GetCreatorIntf() = 0;
    // Raises "不支持设置Creator".
    virtual void SetCreator(TCaItemCreator* Creator) = 0;

protected:
    ~ICreatorSupport() = default;
};
