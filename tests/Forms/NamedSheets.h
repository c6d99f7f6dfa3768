#pragma once
// Drawing sheets owned by a test, made by their names, and the list of them
// that the sheet dialogs take.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace kvld::test {

struct TNamedSheets {
    std::vector<std::unique_ptr<TCaBluePrint>> FOwned;
    std::vector<TCaBluePrint*> FList;

    explicit TNamedSheets(std::initializer_list<const char*> Names)
    {
        for (const char* name : Names) {
            FOwned.push_back(kvld::MakeObject<TCaBluePrint>());
            FOwned.back()->SetName(name);
            FList.push_back(FOwned.back().get());
        }
    }
};

} // namespace kvld::test
