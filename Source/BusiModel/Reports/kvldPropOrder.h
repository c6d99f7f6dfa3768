#pragma once
// The order of rows by published properties, as the steel views sort them:
// texts by code units, numbers as numbers, anything else (or a pair that
// cannot be compared) as equal; each property may run descending. The
// directions travel with the comparison, so two sorts never share them.
#include "Platform/Core/kvldVariant.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TObject;

namespace kvld {

// Reads one property of a row; false when the row has none.
using TPropReader = std::function<bool(TObject& Row, std::string_view Name, TVariant& Value)>;

struct TPropOrder {
    std::vector<std::string> Names;
    // One flag per name; a missing flag sorts ascending.
    std::vector<bool> Descending;

    // -1, 0 or 1: the first property that tells the rows apart decides.
    int Compare(TObject& A, TObject& B, const TPropReader& Read) const;
};

// The published property through GetProp.
bool ReadPublishedProp(TObject& Row, std::string_view Name, TVariant& Value);

} // namespace kvld
