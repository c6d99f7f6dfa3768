#pragma once
// The pillar step of merging another project into the open one: the source
// project's pillars join the open project's pillar table.
class TCaPillarItemList;

namespace kvld {

// Each pillar of Source, in order, is copied into Target unless Target's pillar
// of the same name is equal to it. A pillar whose name Target already gives to
// a different pillar is copied under its name + "-1"; every copy's name is made
// unique in Target. Source is left as it is.
void MergePillarItems(TCaPillarItemList& Target, const TCaPillarItemList& Source);

} // namespace kvld
