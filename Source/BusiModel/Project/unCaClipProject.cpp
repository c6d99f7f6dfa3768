#include "BusiModel/Project/unCaClipProject.h"

KVLD_DEFINE_CLASS(TCaClipProject, TCaProject, kvld::NewModelObject<TCaClipProject>, {})
