#pragma once
// Slab and raft bars lay themselves over the slabs, openings, beams and
// pillars about them, none of which tells them when it changes: their steel
// is marked to be made again wherever those may have changed.

class TCaComponentList;

namespace kvld {

// The steel of every slab and raft bar component of the list is no longer
// calculated.
void MarkSlabBarSteelNotCalculated(TCaComponentList& List);

} // namespace kvld
