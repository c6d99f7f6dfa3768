#pragma once
// Node settings a project kept from before the calculation read them: the
// first nodes of the node settings file once shipped formulas written in names
// no calculation knows ("Ln+hc-bhc+15*d"), which no bar read, so their choice
// changed nothing. Now the beam, foundation-beam, raft and middle-pillar bars
// take these nodes' formulas, and such a row would leave a bar without its
// anchorage; it takes the program's default row of its node instead.
#include <filesystem>

class TCaNodeSettingList;

namespace kvld {

// Each row of a node the calculation reads whose formula names no variable
// takes the row of that node in DefaultFile, and such a node missing from
// Nodes is added from it; nothing changes when DefaultFile cannot be read.
// Whether any row was taken or added.
bool ReplaceRetiredNodeSettings(TCaNodeSettingList& Nodes, const std::filesystem::path& DefaultFile);

} // namespace kvld
