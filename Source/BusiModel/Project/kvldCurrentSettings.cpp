/*
 * Follows context, document and project in turn, testing each before asking it for the next, and
 * returns the manager pointer exactly as the project gives it.
 */
#include "BusiModel/Project/kvldCurrentSettings.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"

namespace kvld {

TCaProjectSettingsMngrs* CurrentProjectSettingsMngrs()
{
    const TAppContext* context = AppContext();
    const TCaDocument* document = context ? context->GetDocument() : nullptr;
    const TCaProject* project = document ? document->GetProject() : nullptr;
    return project ? project->GetProjectSettingsMngrs() : nullptr;
}

} // namespace kvld
