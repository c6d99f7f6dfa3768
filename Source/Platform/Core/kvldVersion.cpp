#include "Platform/Core/kvldVersion.h"

#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

int CompareVersion(std::string_view A, std::string_view B) { return CompareStr(A, B); }

} // namespace kvld
