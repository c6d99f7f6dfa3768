#pragma once
// Writes an element around its children: the start tag Head (without its ">"),
// whatever Body writes, and the end tag, which is written also when a child's
// writing raises.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <string>
#include <string_view>

namespace kvld {

template <class TBody>
int WriteElementAround(TCaPersistentBaseItem& Item, TStream* Stream, const std::string& Head, std::string_view Name,
                       TBody Body)
{
    const std::string end = "</" + std::string(Name) + ">";
    Item.WriteText(Stream, Head + ">");
    try {
        Body();
    } catch (...) {
        Item.WriteText(Stream, end);
        throw;
    }
    Item.WriteText(Stream, end);
    return 0;
}

} // namespace kvld
