#include "BusiModel/Components/unCaCompBZPosition.h"

// Made only as a part of its component, never by name.
KVLD_DEFINE_CLASS(TCaCompBZPosition, TObject, nullptr, {})
