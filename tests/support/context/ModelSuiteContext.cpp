#include "support/SuiteContext.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"

// The model tests read the shipped "系统数据" from the source tree.
std::unique_ptr<kvld::TContextCore> kvld::test::MakeSuiteContext()
{
    auto context = std::make_unique<TAppContext>(KVLD_RESOURCES);
    PrepareTestContext();
    return context;
}

// Strict undo pages, whatever the build type: a write to the model between the
// steps ends the test where it happens, instead of leaving a later undo to give
// back a model that never existed.
void kvld::test::PrepareTestContext() { TCaUndoRedoManager::GetInstance().SetStrictPages(true); }
