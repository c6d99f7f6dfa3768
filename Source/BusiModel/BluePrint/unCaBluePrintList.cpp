#include "BusiModel/BluePrint/unCaBluePrintList.h"

KVLD_DEFINE_CLASS(TCaBluePrintList, kvld::TGuidFileList, kvld::NewModelObject<TCaBluePrintList>, {})
