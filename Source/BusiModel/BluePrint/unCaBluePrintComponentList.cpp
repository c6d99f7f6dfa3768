#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"

KVLD_DEFINE_CLASS(TCaBluePrintComponentList, kvld::TGuidFileList, kvld::NewModelObject<TCaBluePrintComponentList>, {})

void TCaBluePrintComponentList::Clear()
{
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaBaseItem>::Clear();
}
