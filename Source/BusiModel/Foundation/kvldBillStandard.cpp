#include "BusiModel/Foundation/kvldBillStandard.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

std::string GetBillStandardVersion()
{
    const auto* source = dynamic_cast<const ICaCurrentProjectSource*>(CurrentContextCore());
    const ICaProject* project = source ? source->GetCurrentProject() : nullptr;
    std::string year = project ? project->GetQDYear() : std::string();
    return year.empty() ? kDefaultBillStandardVersion : year;
}

} // namespace kvld
