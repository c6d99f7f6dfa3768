#include "BusiModel/Components/unCaComponent.h"

KVLD_DEFINE_CLASS(TCaComponent, TCaBaseComponent, kvld::NewModelObject<TCaComponent>, {})
