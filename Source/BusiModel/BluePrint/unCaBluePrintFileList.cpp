#include "BusiModel/BluePrint/unCaBluePrintFileList.h"

KVLD_DEFINE_CLASS(TcaBluePrintFileList, kvld::TGuidFileList, kvld::NewModelObject<TcaBluePrintFileList>, {})
