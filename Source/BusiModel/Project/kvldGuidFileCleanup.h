#pragma once
// Removal of list files left behind in a project folder: files named by a GUID
// and ".xml" that no list, sheet or drawing-file entry of the project writes.
#include <filesystem>
#include <string>
#include <vector>

class TCaProject;

namespace kvld {

// Deletes the files of Folder named by a GUID and ".xml" whose GUID is none of
// Kept; no other file is touched.
void RemoveGuidFilesBut(const std::filesystem::path& Folder, const std::vector<std::string>& Kept);
// Deletes, in the project's drawing folder, the files of sheets and
// drawing-file entries the project no longer has.
void RemoveOrphanBluePrintFiles(TCaProject& Project);

} // namespace kvld
