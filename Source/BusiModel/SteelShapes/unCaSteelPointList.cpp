#include "BusiModel/SteelShapes/unCaSteelPointList.h"

KVLD_DEFINE_CLASS(TCaSteelPointList, TCaDigitizerPointList, kvld::NewModelObject<TCaSteelPointList>, {})
