#include "support/SuiteContext.h"

#include "BusiModel/Project/kvldAppContext.h"

std::unique_ptr<kvld::TContextCore> kvld::test::MakeSuiteContext() { return std::make_unique<TAppContext>(); }
