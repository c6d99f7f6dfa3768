#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"

KVLD_DEFINE_CLASS(TCaFartherCompSummaryList, kvld::TGuidFileList, kvld::NewModelObject<TCaFartherCompSummaryList>, {})

void TCaFartherCompSummaryList::Clear()
{
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaFartherCompSummary>::Clear();
}
