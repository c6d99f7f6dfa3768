#pragma once
// The ID attribute of elements that must carry one.
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>

namespace kvld {

// The decimal integer of the attribute ID; raises ECaMissingAttribute when it is
// missing and EConvertError when it is no integer.
inline std::uint32_t RequiredXmlID(const TCaSAXAttributes& Attributes)
{
    return static_cast<std::uint32_t>(StrToInt(Attributes.GetValueFromName("ID")));
}

} // namespace kvld
