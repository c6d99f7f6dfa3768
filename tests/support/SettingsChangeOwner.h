#pragma once
// An owner that hears the settings changes its rows report up the owner chain.
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Foundation/unCaBaseItem.h"

#include <cstdint>
#include <vector>

namespace kvld::test {

class TChangeOwner : public TCaBaseItem, public ISettingsChange {
public:
    void ReportSettingChanged(std::uint8_t Kind) override { FKinds.push_back(Kind); }
    std::vector<std::uint8_t> FKinds;
};

} // namespace kvld::test
