#include "BusiModel/Components/unCaComponentList.h"

KVLD_DEFINE_CLASS(TCaComponentList, kvld::TGuidFileList, kvld::NewModelObject<TCaComponentList>, {})
