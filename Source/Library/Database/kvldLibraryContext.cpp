#include "Library/Database/kvldLibraryContext.h"

#include "Library/Database/unBaseDBFactory.h"

namespace kvld {

TLibraryContext::TLibraryContext() { AddPart<TUniDACFactory>(); }

TLibraryContext::~TLibraryContext() = default;

} // namespace kvld
