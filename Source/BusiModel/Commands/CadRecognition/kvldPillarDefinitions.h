#pragma once
// What the two pillar recognitions (plans and column details) share when they
// look for the definition of a label: the label's pillar kind and the
// definition of a kind and name on one floor.
#include <string>
#include <string_view>

class TCaComponentSet;
class TCaComponentSetList;
class TCaDistinguishBaseCommand;

namespace kvld {

// The kind the recognition options give the label in group "柱"; without one
// "砼柱" when the upper-cased label holds "KZ", else "暗柱".
std::string PillarKindOfLabel(const TCaDistinguishBaseCommand& Command, std::string_view Label);

// The first definition of the list of that sub-class, name and floor path;
// with a Creator, only one made by that command.
TCaComponentSet* FindFloorPillarSet(const TCaComponentSetList& List, std::string_view Kind, std::string_view Name,
                                    std::string_view FloorPath, std::string_view Creator = {});

} // namespace kvld
