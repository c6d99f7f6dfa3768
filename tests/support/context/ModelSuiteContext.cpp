#include "support/SuiteContext.h"

#include "BusiModel/Project/kvldAppContext.h"

// The model tests read the shipped "系统数据" from the source tree.
std::unique_ptr<kvld::TContextCore> kvld::test::MakeSuiteContext()
{
    return std::make_unique<TAppContext>(KVLD_RESOURCES);
}
