#include "BusiModel/Components/unCaManualInputCompList.h"

KVLD_DEFINE_CLASS(TCaManualInputCompList, TCaComponentList, kvld::NewModelObject<TCaManualInputCompList>, {})
