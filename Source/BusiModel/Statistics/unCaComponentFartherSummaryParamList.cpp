#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"

KVLD_DEFINE_CLASS(TCaComponentFartherSummaryParamList, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaComponentFartherSummaryParamList>, {})

void TCaComponentFartherSummaryParamList::Clear()
{
    FCache.ClearAll();
    FEntries.Clear();
}
