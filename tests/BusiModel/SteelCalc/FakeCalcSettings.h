/*
 * Swaps itself into the shared steel state on construction, puts the previous settings back on
 * destruction, and answers lookups by code from a map the test fills.
 */
#pragma once
// Steel calculation settings by code, installed as the open project's for as
// long as the object lives.
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace kvld::test {

class TFakeCalcSettings : public ICaSteelCalcSettingQuery {
public:
    TFakeCalcSettings() : FOld(std::exchange(kvld::SteelState().FCalcSettings, this)) {}
    // Nested objects must end in reverse order of creation, or an outdated pointer replaces the
    // current one.
    virtual ~TFakeCalcSettings() { kvld::SteelState().FCalcSettings = FOld; }
    TFakeCalcSettings(const TFakeCalcSettings&) = delete;
    TFakeCalcSettings& operator=(const TFakeCalcSettings&) = delete;

    std::string GetValueByCodeAndCalcType(std::string_view, std::string_view) const override { return {}; }
    std::string GetTieSteelSetting(std::string_view, double) const override { return {}; }
    std::string GetValueByCode(std::string_view Code) const override
    {
        const auto it = Values.find(Code);
        return it == Values.end() ? std::string() : it->second;
    }

    // The transparent comparator std::less<> lets find search by string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> Values;

private:
    const ICaSteelCalcSettingQuery* FOld;
};

} // namespace kvld::test
