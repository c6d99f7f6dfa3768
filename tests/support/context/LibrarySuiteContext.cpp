#include "support/SuiteContext.h"

#include "Library/Database/kvldLibraryContext.h"

std::unique_ptr<kvld::TContextCore> kvld::test::MakeSuiteContext() { return std::make_unique<TLibraryContext>(); }

// Nothing to set up below the model.
void kvld::test::PrepareTestContext() {}
