#pragma once
// Registration of bar classes under their kind words in a family's bar factory;
// a word already registered for the class is left as it is, so start-up and
// test set-up may register twice.
#include "BusiModel/Steel/unCaCompSteelFactory.h"

#include <initializer_list>
#include <span>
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

// A bar class under its kind word in the bar factory of one family.
struct TFactorySteelKindRow {
    TCaBaseCompSteelFactory& FFactory;
    const TClassInfo& FClass;
    std::string_view FWord;
};

inline void RegisterFactorySteelKinds(std::span<const TFactorySteelKindRow> Rows)
{
    // A second registration would hide the first until removed.
    for (const TFactorySteelKindRow& row : Rows)
        if (row.FFactory.FindClass(row.FWord) != &row.FClass)
            row.FFactory.RegisterClass(row.FClass, row.FWord);
}

// Only the words that still give the row's class are removed.
inline void UnregisterFactorySteelKinds(std::span<const TFactorySteelKindRow> Rows)
{
    for (const TFactorySteelKindRow& row : Rows)
        if (row.FFactory.FindClass(row.FWord) == &row.FClass)
            row.FFactory.UnregisterClass(row.FWord);
}

} // namespace kvld
