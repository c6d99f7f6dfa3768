// What the project does for the sheets' backdrops: the image proxies save it
// after changing a sheet's drawing, through the document that holds it, and a
// deleted drawing file takes its loaded drawing out of the picture cache.
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaCadPictureList.h"

void TCaProject::BluePrintFileDeleted(const std::filesystem::path& FileName)
{
    FCadPictureList->RemoveByFileName(FileName);
}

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
