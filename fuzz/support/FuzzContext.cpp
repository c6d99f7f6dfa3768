// The application context every entry point runs in: made once before the first
// input (libFuzzer and the replay driver call LLVMFuzzerInitialize first), freed
// at exit. Linked into each entry point itself, so that the hook is always there.
#include "FuzzTarget.h"

#include "BusiModel/Project/kvldAppContext.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const auto context = std::make_unique<kvld::TAppContext>();
    kvld::fuzz::SilenceNotifier();
    return 0;
}
