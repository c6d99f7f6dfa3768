#include "Platform/Core/kvldVersion.h"

#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

int CompareVersion(std::string_view a, std::string_view b) { return CompareStr(a, b); }

} // namespace kvld
