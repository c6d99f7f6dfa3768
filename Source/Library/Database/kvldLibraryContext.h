#pragma once
// The application context as far as the base library needs it: the platform
// state, then the library's own parts (the settings cipher, the database factory
// of the stored settings and libraries).
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

class TLibraryContext : public TContextCore {
public:
    TLibraryContext();
    ~TLibraryContext() override;
};

} // namespace kvld
