#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"

KVLD_DEFINE_CLASS(TCaFartherCompSummaryList, kvld::TGuidFileList, kvld::NewModelObject<TCaFartherCompSummaryList>, {})
