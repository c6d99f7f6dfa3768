#pragma once
// The definitions the slab steel recognition commands place their bars with:
// one per sub-class, notation (and bar layer) on the sheet's floor, reused
// when it exists, else made from the first system definition of the kind.
#include <string>
#include <string_view>

class TCaComponentSet;
class TCaImageMediator;
class TCaSysComponentSet;

namespace kvld::recognition {

// A steel parameter of the definition's own section; empty without one.
std::string DefinitionSteelText(const TCaComponentSet& Set, std::string_view Code);
void SetDefinitionSteelText(TCaComponentSet& Set, std::string_view Code, std::string_view Value);
// The last definition of the sub-class on the floor of the mediator's sheet
// whose section's "钢筋信息" is Notation and, with a category, whose "类别"
// is it (letter case ignored).
TCaComponentSet* FindSlabSteelSet(TCaImageMediator* Mediator, std::string_view SubClass, std::string_view Notation,
                                  const std::string* Category = nullptr);
// A project definition filled from the system one, its section a calculated
// copy of the stored section of ShapeClass, named uniquely on its floor.
TCaComponentSet* CreateSlabSteelSet(TCaSysComponentSet& SystemSet, const char* ShapeClass);
// The first system definition of the sub-class from which one is made.
TCaComponentSet* CreateSlabSteelSetOfKind(std::string_view SubClass, const char* ShapeClass);

} // namespace kvld::recognition
