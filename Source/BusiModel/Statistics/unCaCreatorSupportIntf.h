#pragma once
// A list that offers the creator of the items it makes; the creator is its own
// and cannot be replaced. The library's views list it as any item's creator.
#include "BusiModel/Foundation/unCaItemCreator.h"
#include "Library/BaseItem/unCreatorSupportIntf.h"

class ICaCreatorSupport : public ICreatorSupport {
public:
    // nullptr when the list has no creator.
    TCaItemCreator* GetCreator() override = 0;
    virtual ICaItemCreator* GetCreatorIntf() = 0;
    // Raises "不支持设置Creator".
    virtual void SetCreator(TCaItemCreator* Creator) = 0;

protected:
    ~ICaCreatorSupport() = default;
};
