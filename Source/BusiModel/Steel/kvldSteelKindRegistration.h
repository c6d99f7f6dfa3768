#pragma once
// Registration of bar classes under their kind words in a family's bar factory;
// a word already registered for the class is left as it is, so start-up and
// test set-up may register twice.
#include "BusiModel/Steel/unCaCompSteelFactory.h"

#include <initializer_list>
#include <string_view>

namespace kvld {

struct TSteelKindRow {
    const TClassInfo& FClass;
    std::string_view FWord;
};

inline void RegisterSteelKinds(TCaBaseCompSteelFactory& Factory, std::initializer_list<TSteelKindRow> Rows)
{
    for (const TSteelKindRow& row : Rows)
        if (Factory.FindClass(row.FWord) != &row.FClass)
            Factory.RegisterClass(row.FClass, row.FWord);
}

} // namespace kvld
