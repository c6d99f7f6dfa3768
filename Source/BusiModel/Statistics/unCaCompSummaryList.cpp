#include "BusiModel/Statistics/unCaCompSummaryList.h"

KVLD_DEFINE_CLASS(TCaCompSummaryList, kvld::TGuidFileList, kvld::NewModelObject<TCaCompSummaryList>, {})

void TCaCompSummaryList::Clear()
{
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaCompSummary>::Clear();
}
