#pragma once
// The class names by which drawings' entities are known as data: recognition
// settings, samples and messages name them, and ask for a class together with
// its descendants. Every entity answers its exact class and the chain of its
// parents; the chain ends at the root entity class.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <optional>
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

// A new entity of the class called Name (letter case aside), empty but for
// its kind and record, to be assigned from another or given its points; none
// for a name that is no class an entity can be made of (the root, the pen
// line and base polyline classes, blocks, unknown names).
std::optional<TCadEntity> NewEntityOfClass(std::string_view Name);

// Whether Class is the class called Name or descends from it; names are
// compared without regard to letter case.
bool InheritsFrom(const TCadClass& Class, std::string_view Name);

} // namespace kvld::cad
