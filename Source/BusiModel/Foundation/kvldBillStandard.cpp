/*
 * Asks the current project afresh on each call and stores nothing, so the answer follows a change
 * of document or of the project's year.
 */
#include "BusiModel/Foundation/kvldBillStandard.h"

#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"

namespace kvld {

std::string GetBillStandardVersion()
{
    const ICaProject* project = CurrentProject();
    std::string year = project ? project->GetQDYear() : std::string();
    return year.empty() ? kDefaultBillStandardVersion : year;
}

} // namespace kvld
