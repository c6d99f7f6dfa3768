#pragma once
// The class names by which drawings' entities are known as data: recognition
// settings, samples and messages name them, and ask for a class together with
// its descendants. Every entity answers its exact class and the chain of its
// parents; the chain ends at the root entity class.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <string_view>

namespace kvld::cad {

struct TCadClass {
    std::string_view Name;
    const TCadClass* Parent = nullptr;
};

// The class of the entity as its kind and record make it.
const TCadClass& CadClassOf(const TCadEntity& Entity);
// The class of a block definition.
const TCadClass& CadBlockClass();

// Whether Class is the class called Name or descends from it; names are
// compared without regard to letter case.
bool InheritsFrom(const TCadClass& Class, std::string_view Name);

} // namespace kvld::cad
