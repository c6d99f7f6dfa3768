#pragma once
// A row of a subtotal window's sub-list: what the rows of one floor and one
// component name add up to. Filters ask it for its name and its floor text.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaSubTotalSubListViewItem : public TCaBaseItem {
    KVLD_CLASS(TCaSubTotalSubListViewItem, TCaBaseItem)

public:
    std::string GetFloorText() const { return FFloorText.str(); }
    void SetFloorText(std::string_view Value) { FFloorText = Value; }

private:
    kvld::PageString FFloorText;
};
