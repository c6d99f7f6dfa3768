#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"

KVLD_DEFINE_CLASS(TCaBluePrintComponentList, kvld::TGuidFileList, kvld::NewModelObject<TCaBluePrintComponentList>, {})
