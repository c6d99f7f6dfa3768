#pragma once
// Parameters of older projects brought in line with the program's: the
// definitions of a sub-class get the parameters of the system library's set of
// that sub-class, and their placed components the parameters of their
// definition's template.
#include <string_view>

class TCaCompParamList;
class TCaComponentStore;
class TCaProject;

namespace kvld {

// Target gets a copy of every parameter of Source whose code it lacks, then
// loses every parameter whose code Source lacks (from the last to the first).
// A copy whose name Target already holds under another code is left out.
void SyncParamList(TCaCompParamList& Target, TCaCompParamList& Source);
// The templates of the project's definitions of SubClass against the first
// library set of that sub-class; nothing when the library has none.
void SyncSetParamsWithLibrary(TCaProject& Project, std::string_view SubClass, const TCaComponentStore& Store);
// The placed components of those definitions, and their children, against
// their definition's current template.
void SyncPlacedParamsWithSets(TCaProject& Project, std::string_view SubClass);
// Both for what a project saved by an older version lacks: below "1.00.0012"
// the brick walls and constructional pillars (inside the progress form),
// up to and including "1.00.0013" the lintels.
void SyncOldVersionParams(TCaProject& Project, std::string_view Version, const TCaComponentStore& Store);
// The two steps alone: brick walls then constructional pillars; lintels when
// the version is "1.00.0013" or lower. A step that raises is named and the
// next one runs.
void SyncBrickWallParams(TCaProject& Project, const TCaComponentStore& Store);
void SyncLintelParams(TCaProject& Project, std::string_view Version, const TCaComponentStore& Store);

} // namespace kvld
