#include "BusiModel/Components/unCaBluePrintCompSpanList.h"

KVLD_DEFINE_CLASS(TCaBluePrintCompSpanList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaBluePrintCompSpanList>, {})
