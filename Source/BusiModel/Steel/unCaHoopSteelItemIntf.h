#pragma once
// The face of a hoop steel item through which hoop layouts name and classify
// the items they make: the hoop number ("外侧箍筋(1#)", "2#" ...), the hoop type,
// which layout of its limb count it belongs to, and its limb text.
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldNumText.h"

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

namespace kvld {

// A number attribute of a hoop (its spacing range "SteelMin", "SteelMax"):
// true and Value set when present and a number; Value untouched otherwise.
inline bool ReadFloatAttribute(const TCaSAXAttributes& Attributes, std::string_view Name, double& Value)
{
    std::string text;
    double value = 0;
    if (!Attributes.TryGetValue(Name, text) || !TryStrToFloat(text, value))
        return false;
    Value = value;
    return true;
}

} // namespace kvld
