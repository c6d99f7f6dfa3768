/*
 * Answers the default bill standard version without consulting a project.
 */
#include "BusiModel/Project/kvldBillStandard.h"

namespace kvld {

std::string GetBillStandardVersion() { return kDefaultBillStandardVersion; }

} // namespace kvld
