#pragma once
// The element of a floor record or a floor list: start tag with the attributes,
// the children, end tag.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <string>
#include <string_view>

namespace kvld {

// The end tag is written even when a child fails; the failure passes on.
template <class Children>
void WriteFloorElement(TCaPersistentBaseItem& Item, TStream* Stream, std::string_view Name,
                       std::string_view Attributes, Children&& WriteChildren)
{
    const std::string name(Name);
    Item.WriteText(Stream, "<" + name + std::string(Attributes) + ">");
    try {
        WriteChildren();
    } catch (...) {
        Item.WriteText(Stream, "</" + name + ">");
        throw;
    }
    Item.WriteText(Stream, "</" + name + ">");
}

} // namespace kvld
