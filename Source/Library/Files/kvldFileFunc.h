#pragma once
// Files and folders: validating and cutting names, comparing, copying and
// deleting, free space, and handing a spreadsheet to the desktop. Folder
// arguments accept "\" as a separator, as the system spells its folders.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// False for the empty name, a name of dots only, and a name holding one of
// \ / : * ? " < > |.
bool IsValidFileName(std::string_view Name);
// The text before the last "." (a point in a folder name counts too); the text
// unchanged when it holds none.
std::string RemoveFileExt(std::string_view Name);
// The text behind the last separator, after one trailing separator is removed.
std::string LastPathComponent(std::string_view Path);

// A file is read-only when its owner may not write it (the permission bit, not
// who runs the program). Clears that state and answers whether it worked; true
// when the file was writable; false for a missing file.
bool MakeFileWritable(const std::filesystem::path& Name);
bool IsFileReadOnly(const std::filesystem::path& Name);

// True when the file's size is at most the free space of the file system that
// holds the destination (its nearest existing folder); false when that space
// cannot be determined. A file that cannot be opened raises EReadError.
bool HasEnoughDiskSpace(const std::filesystem::path& File, const std::filesystem::path& Destination);

// True when both files exist, have the same size and hold the same bytes (two
// empty files too); compared block by block (64 MiB when Block is 0), so that a
// large drawing is never read whole.
bool SameFileContents(const std::filesystem::path& First, const std::filesystem::path& Second,
                      std::size_t Block = 0);
// The same for files that are not empty: an empty file equals nothing.
bool FilesEqual(const std::filesystem::path& First, const std::filesystem::path& Second, std::size_t Chunk = 0);

// Opens the file with the desktop's program for its type; nothing when none can
// be started.
void OpenWithSpreadsheetProgram(const std::filesystem::path& File);

// Appends the full paths (ListSubDirectories) or the names of the direct
// sub-folders, in name order; the list is not cleared.
void ListSubDirectories(const std::filesystem::path& Folder, std::vector<std::filesystem::path>& List);
void ListSubDirectoryNames(const std::filesystem::path& Folder, std::vector<std::string>& List);
// The entries of the folder, in name order, whose extension (from the last "."
// of the name) equals Extension in any ASCII case; ".*" takes every entry. Empty
// for a folder that does not exist.
std::vector<std::filesystem::path> FindFilesByExtension(const std::filesystem::path& Folder, std::string_view Extension);
// Copies every file below Source to the same relative path below Target,
// creating folders; files that exist at the target are kept, and a file that
// cannot be copied is left out.
void CopyMissingFiles(const std::filesystem::path& Source, const std::filesystem::path& Target);
// Deletes the folder with everything in it; false when it is no folder or a part
// of it could not be deleted.
bool DeleteFolder(const std::filesystem::path& Folder);
// Deletes the files FindFilesByExtension lists, except those whose path holds
// Keep (an empty Keep deletes all).
void DeleteFilesExcept(const std::filesystem::path& Folder, std::string_view Extension, std::string_view Keep);

// Does nothing: the save dialog is Qt's own, so there are no foreign dialog
// controls to disable.
void LockFileDialogControls();

namespace kvld {

// The path with every "\" taken as a separator.
std::filesystem::path PathWithSeparators(const std::filesystem::path& Path);

// The entries of a folder ("\" accepted) in name order; none when it cannot be read.
std::vector<std::filesystem::directory_entry> SortedEntries(const std::filesystem::path& Folder);
// True for a folder or a link to one.
bool IsFolder(const std::filesystem::directory_entry& Entry);

// The "[Default]" value of CODE in an INI file (GBK); empty when absent.
std::string ReadDefaultIniCode(const std::filesystem::path& File);

} // namespace kvld
