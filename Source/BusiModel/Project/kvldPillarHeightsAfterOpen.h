#pragma once
// The pillars of an opened project work out their beam and clear heights
// ("柱净高") again: the project file keeps neither, and the quantities it
// keeps were calculated with them, so the first calculation after opening
// must not find them changed and call every pillar stale.
class TCaProject;

namespace kvld {

void RestorePillarHeights(TCaProject& Project);

} // namespace kvld
