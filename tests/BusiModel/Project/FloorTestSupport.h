#pragma once
// Helpers of the floor tests: string lists as vectors and back.
#include "BusiModel/Foundation/unCaCustomStrings.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kvld::test {

using TLines = std::vector<std::string>;

inline TLines Lines(const TStrings& list)
{
    TLines lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Get(i));
    return lines;
}

inline void Fill(TStrings& list, std::initializer_list<const char*> lines)
{
    list.Clear();
    for (const char* line : lines)
        list.Add(line);
}

} // namespace kvld::test
