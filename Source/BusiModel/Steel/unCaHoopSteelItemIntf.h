#pragma once
// The face of a hoop steel item through which hoop layouts name and classify
// the items they make: the hoop number ("外侧箍筋(1#)", "2#" ...), the hoop type,
// which layout of its limb count it belongs to, and its limb text.
#include <cstdint>
#include <string>
#include <string_view>

class ICaHoopSteelItem {
public:
    virtual std::string GetHoopSteelNo() const = 0;
    virtual void SetHoopSteelNo(std::string_view Value) = 0;
    virtual void SetHoopSteelType(std::uint8_t Value) = 0;
    virtual void SetHoopShapeNo(std::int32_t Value) = 0;
    virtual void SetOLS(std::string_view Value) = 0;

protected:
    ~ICaHoopSteelItem() = default;
};
