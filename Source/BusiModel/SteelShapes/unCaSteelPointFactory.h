#pragma once
// The classes of the points of sheet steel shapes by upper-cased class name:
// the digit point lists make their points through it.
#include "BusiModel/SteelShapes/kvldUpperClassRegistry.h"

#include <memory>
#include <string_view>

class TCaSteelPoint;

class TCaSteelPointFactory : public kvld::TUpperClassRegistry {
public:
    // The registered class's place by its name in any case; -1 when none.
    int IndexOf(std::string_view Name) const { return IndexOfName(Name); }
    // A new point of the class of that name; nullptr when none is registered.
    std::unique_ptr<TCaSteelPoint> CreateByName(std::string_view Name) const;
};

TCaSteelPointFactory& GetSteelPointFactory();
