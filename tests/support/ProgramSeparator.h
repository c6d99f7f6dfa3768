#pragma once
// The shared evaluator separates scopes with "!" once the program has started;
// tests that rely on it set it for their lifetime and restore what was there.
#include "BusiModel/Expression/unCaCalcObj.h"

#include <string>

namespace kvld::test {

class TProgramSeparator {
public:
    TProgramSeparator() : FSaved(SharedCalcObj().ScopeSeparator())
    {
        SharedCalcObj().SetScopeSeparator(kCalcScopeSeparator);
    }
    ~TProgramSeparator() { SharedCalcObj().SetScopeSeparator(FSaved); }
    TProgramSeparator(const TProgramSeparator&) = delete;
    TProgramSeparator& operator=(const TProgramSeparator&) = delete;

private:
    std::string FSaved;
};

} // namespace kvld::test
