/*
 * Walks from the application context to its document and that document's project, and returns an
 * empty text as soon as one of them is null.
 */
#include "BusiModel/Project/kvldCurrentDocumentFolder.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"

std::string GetCurrentDocumentFolder()
{
    const kvld::TAppContext* context = kvld::AppContext();
    const TCaDocument* document = context ? context->GetDocument() : nullptr;
    const TCaProject* project = document ? document->GetProject() : nullptr;
    return project ? project->GetProjectFolder() : std::string();
}
