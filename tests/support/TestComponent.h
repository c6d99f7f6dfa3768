#pragma once
// A component of the summary tests: its floor, sub-class and quantity values are
// set by the test.
#include "BusiModel/Components/unCaBaseComponent.h"

#include <map>
#include <string>
#include <string_view>

namespace kvld::test {

class TTestComponent : public TCaBaseComponent {
    KVLD_CLASS(TTestComponent, TCaBaseComponent)

public:
    std::string FloorName, SubClass;
    std::map<std::string, double, std::less<>> Quantities;

    std::string GetFloorName() override { return FloorName; }
    std::string GetCompSubClass() override { return SubClass; }
    double GetQtyValue(std::string_view Name) override
    {
        const auto it = Quantities.find(Name);
        return it == Quantities.end() ? 0 : it->second;
    }
};
KVLD_DEFINE_CLASS_INLINE(TTestComponent, TCaBaseComponent, nullptr, {})

} // namespace kvld::test
