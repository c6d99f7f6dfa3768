#pragma once
// What the two pillar recognitions (plans and column details) share when they
// look for the definition of a label: the definition of a kind and name on one
// floor (the label's kind is TCaDistinguishBaseCommand::ReadPillarKind).
#include <string_view>

class TCaComponentSet;
class TCaComponentSetList;

namespace kvld {

// The first definition of the list of that sub-class, name and floor path;
// with a Creator, only one made by that command.
TCaComponentSet* FindFloorPillarSet(const TCaComponentSetList& List, std::string_view Kind, std::string_view Name,
                                    std::string_view FloorPath, std::string_view Creator = {});

} // namespace kvld
