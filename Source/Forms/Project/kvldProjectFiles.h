#pragma once
// What the main window reads and repairs in a project folder before it loads
// the project: the file version in the main file's header, the operation state
// the project left in its state file, the old definitions of parapets and
// aprons, and the main file and list files of the last good save.
#include <filesystem>
#include <string>
#include <string_view>

namespace kvld {

// The main file of projects from before the current name.
inline constexpr const char* kOldMainFileName = "Velcar安装工程主文件.caf";
// The state file of a project folder, relative to it.
inline constexpr const char* kProjectStateFolder = "TmpData";
inline constexpr const char* kProjectStateFile = "PrjStatus.mf";

// The file version of a main file of the plain form: the "FILEVER" of the first
// child of "HEADER" when that child has an "NM" (the text behind its last path
// delimiter); empty when the file cannot be parsed or the project is stored
// compressed or enciphered.
std::string ReadProjectHeader(const std::filesystem::path& MainFile);
// Versions from "1.00.0006" up to below "1.00.0010" cannot be opened. Versions
// compare as texts.
bool IsIncompatibleFileVersion(std::string_view Version);
// Files older than "1.00.0015" (and those of no readable version) may hold the
// parapets and aprons of the old form.
bool NeedsParapetCheck(std::string_view Version);
// True when a child of the list's document element has a "CSC" whose last
// element is "栏板" or "散水"; false for a missing or unreadable file.
bool HasParapetOrApronSets(const std::filesystem::path& ListFile);
// The first "*.xml" of the folder's "构件分类库", in name order; empty without one.
std::filesystem::path FirstDefinitionListFile(const std::filesystem::path& Folder);
// The state the project last wrote into its state file: its first line as a
// number; 0 without a file or a number.
int ReadProjectStateFile(const std::filesystem::path& Folder);
// The main file and the list files become those of the last good save (their
// ".bak" copies). False, with nothing changed, when the main file has no
// ".bak"; raises when the copies cannot be put in place.
bool RestoreLastSave(const std::filesystem::path& Folder, const std::filesystem::path& MainFile);

// The name of a project folder: its last element.
std::string ProjectFolderName(const std::filesystem::path& Folder);
// The folder with a trailing separator.
std::string FolderWithDelimiter(const std::filesystem::path& Folder);

} // namespace kvld
