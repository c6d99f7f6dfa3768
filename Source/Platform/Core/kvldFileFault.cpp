#include "Platform/Core/kvldFileFault.h"

#include <cerrno>
#include <utility>

namespace kvld {

namespace {

// Tests run their saves on one thread; each thread has its own hook.
thread_local TFileFaultScope* tCurrent = nullptr;

} // namespace

TFileFaultScope::TFileFaultScope(TFileFaultHook Hook) : FHook(std::move(Hook)), FPrevious(tCurrent)
{
    tCurrent = this;
}

TFileFaultScope::~TFileFaultScope() { tCurrent = FPrevious; }

int FileFault(TFileCall Call)
{
    const TFileFaultScope* scope = tCurrent;
    if (!scope)
        return 0;
    const int error = scope->Ask(Call);
    if (error != 0)
        errno = error;
    return error;
}

} // namespace kvld
