#include "support/SuiteContext.h"

#include "Platform/Core/kvldContextCore.h"

std::unique_ptr<kvld::TContextCore> kvld::test::MakeSuiteContext() { return std::make_unique<TContextCore>(); }

// Nothing to set up below the model.
void kvld::test::PrepareTestContext() {}
