// The image proxies save the project after changing a sheet's drawing; the
// project saves through the document that holds it.
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"

bool TCaProject::SaveDocument()
{
    kvld::TAppContext* context = kvld::AppContext();
    TCaDocument* document = context ? context->GetDocument() : nullptr;
    if (!document || document->GetProject() != this)
        return false;
    int result = 0;
    document->Save(result);
    return result == 0;
}
