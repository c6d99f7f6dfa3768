// Every benchmark program runs in one application context, made before main()
// and freed after it returns.
#include "BusiModel/Project/kvldAppContext.h"

namespace {
const kvld::TAppContext gBenchContext;
} // namespace
