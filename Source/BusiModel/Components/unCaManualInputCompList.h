#pragma once
// The components entered by hand in a table instead of being drawn: a component
// list of its own element, kept in a file of its own.
#include "BusiModel/Components/unCaComponentList.h"

#include <string>
#include <string_view>

class TCaManualInputCompList : public TCaComponentList {
    KVLD_CLASS(TCaManualInputCompList, TCaComponentList)

public:
    TCaManualInputCompList() : TCaComponentList("INCOMPLIST") {}

    // Name when no entry (nor a first-level sub-component of one) bears it in
    // any letter case; otherwise its trailing number is increased ("1" appended
    // when it has none), and again while an entry bears the candidate exactly.
    // Used when an entry is added or copied and when projects are merged.
    std::string MakeUniqueName(std::string_view Name) const;
};
