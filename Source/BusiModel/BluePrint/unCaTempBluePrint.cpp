#include "BusiModel/BluePrint/unCaTempBluePrint.h"

KVLD_DEFINE_CLASS(TCaTempBluePrint, TCaBluePrint, kvld::NewModelObject<TCaTempBluePrint>, {})
