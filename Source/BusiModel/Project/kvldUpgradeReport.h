#pragma once
// An upgrade step of a project saved by an older version that could not be
// completed: the user is told which step it was and why; the project keeps
// what the step got done, and opening goes on.
#include <string_view>

namespace kvld {

void ReportUpgradeFailure(std::string_view Step, std::string_view Reason);

} // namespace kvld
