#pragma once
// Registration of a condition class under a steel type word: a word already
// served by the class is left as it is, so start-up and test set-up may both
// register; removal takes the word away only from that class.
#include "BusiModel/Steel/unCaSteelCond.h"

#include <string_view>

namespace kvld {

inline void RegisterSteelCond(const TClassInfo& CondClass, std::string_view Word)
{
    if (GetCondFactory().FindClass(Word) != &CondClass)
        GetCondFactory().Register(CondClass, Word);
}

inline void UnregisterSteelCond(const TClassInfo& CondClass, std::string_view Word)
{
    if (GetCondFactory().FindClass(Word) == &CondClass)
        GetCondFactory().Unregister(Word);
}

} // namespace kvld
