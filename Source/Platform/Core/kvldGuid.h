#pragma once
// GUID texts in the registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". Objects
// kept in files of their own are named by their GUID, so a GUID read from a file
// must be checked before it becomes part of a path.
#include <string>
#include <string_view>

namespace kvld {

// A new random (version 4) GUID in upper-case registry form; empty when the
// system has no randomness to give.
std::string NewGuidText();

// True exactly for "{", 8, 4, 4, 4 and 12 hexadecimal digits (either case)
// joined by "-", and "}".
bool IsGuidText(std::string_view Text);

} // namespace kvld
