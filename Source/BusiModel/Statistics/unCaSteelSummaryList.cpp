#include "BusiModel/Statistics/unCaSteelSummaryList.h"

KVLD_DEFINE_CLASS(TCaSteelSummaryList, kvld::TGuidFileList, kvld::NewModelObject<TCaSteelSummaryList>, {})
