#include "Library/BaseItem/unEProperty.h"

namespace kvld {

int BuildPropList(const TObject&, TEPropertyList&) { return 0; }

} // namespace kvld
