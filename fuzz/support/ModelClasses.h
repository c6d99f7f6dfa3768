#pragma once
// Every model class of the tree that has a factory, gathered from the class
// definitions when the build is configured, so that a new class joins the XML
// frame's entry point without an edit; and reading and writing one persistent
// element the way its parent hands it over.
#include <span>
#include <string>
#include <string_view>

class TCaPersistentBaseItem;

namespace kvld {
struct TClassInfo;
}

namespace kvld::fuzz {

std::span<const TClassInfo* const> ModelClasses();

// The persistent class of that name (ASCII case ignored); nullptr for any other.
const TClassInfo* FindPersistentClass(std::string_view Name);

// The document's root element goes to Item as its own element. False, with the
// reason in Error, when the parse failed.
bool ReadElement(std::string_view Xml, TCaPersistentBaseItem& Item, std::string& Error);
std::string WriteElement(TCaPersistentBaseItem& Item);

} // namespace kvld::fuzz
