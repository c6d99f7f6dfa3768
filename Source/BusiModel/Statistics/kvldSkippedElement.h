#pragma once
// Reading past an element that is not taken, with everything inside it: the
// reader that refused it consumes the events until the element's own end,
// counting nested elements of the same name.
#include "Platform/Core/kvldAsciiCase.h"

#include <string_view>

namespace kvld {

class TSkippedElement {
public:
    // The refused element has just started.
    void Begin() { FDepth = 1; }
    // True when the start belongs to a skipped element (and is consumed).
    bool Start(std::string_view Name, std::string_view Tag)
    {
        if (FDepth == 0)
            return false;
        if (SameText(Name, Tag))
            ++FDepth;
        return true;
    }
    // True when the end belongs to a skipped element (and is consumed).
    bool End(std::string_view Name, std::string_view Tag)
    {
        if (FDepth == 0)
            return false;
        if (SameText(Name, Tag))
            --FDepth;
        return true;
    }

private:
    int FDepth = 0;
};

} // namespace kvld
