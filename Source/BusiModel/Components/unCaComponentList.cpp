#include "BusiModel/Components/unCaComponentList.h"

KVLD_DEFINE_CLASS(TCaComponentList, TCaBaseComponentList, kvld::NewModelObject<TCaComponentList>, {})
