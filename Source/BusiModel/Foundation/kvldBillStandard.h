#pragma once
// The bill standard year of the open project, which chooses between the 2008 and
// the 2013 bill rules.
#include <string>

namespace kvld {

// The year the system assumes when no project tells otherwise.
inline constexpr const char* kDefaultBillStandardVersion = "2008";

// The bill standard year of the current document's project (the QDYear of its
// survey); the default year without a context or a document, or when the
// project names no year.
std::string GetBillStandardVersion();

} // namespace kvld
