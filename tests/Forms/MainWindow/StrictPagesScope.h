#pragma once
// Strict undo pages for a scope in every build, not only in debug builds: a
// write to an undo page between the steps faults where it happens instead of
// leaving a later undo to find it. As they were afterwards.
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

namespace kvld::test {

class TStrictPagesScope {
public:
    TStrictPagesScope() { Store().SetStrictPages(true); }
    ~TStrictPagesScope() { Store().SetStrictPages(FWas); }
    TStrictPagesScope(const TStrictPagesScope&) = delete;
    TStrictPagesScope& operator=(const TStrictPagesScope&) = delete;

private:
    static TCaUndoRedoManager& Store() { return TCaUndoRedoManager::GetInstance(); }
    bool FWas = Store().StrictPages();
};

} // namespace kvld::test
