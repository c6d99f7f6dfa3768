#pragma once
// Files and folders shared by the model and the project code: special folders,
// copying, moving and recycling whole folders, listing files by extension and
// listing sub-folders. Every path argument accepts "\" as a separator, as the
// system spells its folder and file names.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Special-folder identifiers that have a place here.
enum : int {
    CSIDL_APPDATA = 0x001A,        // the XDG config folder ($XDG_CONFIG_HOME, ~/.config)
    CSIDL_LOCAL_APPDATA = 0x001C,  // the XDG data folder ($XDG_DATA_HOME, ~/.local/share)
    CSIDL_COMMON_APPDATA = 0x0023, // the XDG data folder as well: the program writes there
};

// The folder for the identifier above; the empty path for any other identifier
// (as for a folder that has no place in the file system).
std::filesystem::path GetSpecialFolderPath(int Csidl);

// Target becomes a copy of the folder Source (merged into an existing Target,
// files overwritten). False when Source is no folder, Target lies inside it, or
// a part could not be copied.
bool CopyFolder(const std::filesystem::path& Source, const std::filesystem::path& Target);
// Moves the folder to the desktop's trash ($XDG_DATA_HOME/Trash) so that it can
// be restored; where the trash cannot take it (another file system) it is
// deleted. False when Path is no folder or it could not be removed.
bool RecycleFolder(const std::filesystem::path& Path);
// Target becomes the folder Source (merged into an existing Target). False when
// Source is no folder, Source and Target are the same text ignoring case, Target
// lies inside Source, or the move failed.
bool MoveFolder(const std::filesystem::path& Source, const std::filesystem::path& Target);

// Lists the files of Folder whose names match the extensions of Extensions
// ("*.xml|*.bak"; a token's extension runs from its last "."; ".*" lists every
// file), each pattern in turn and, when Recursive, its plain sub-folders after
// it (not hidden, not read-only, no symbolic link). Hidden files are skipped.
// Result is cleared first; entries are Folder / name when WithPath, else names.
void ListFiles(std::vector<std::filesystem::path>& Result, const std::filesystem::path& Folder,
               std::string_view Extensions, bool WithPath, bool Recursive);
// The sub-folders of Folder that are not hidden; Result is cleared first.
void ListSubFolders(std::vector<std::filesystem::path>& Result, const std::filesystem::path& Folder, bool WithPath);

// The names of the direct sub-folders of Folder that are plain folders: not
// hidden, not read-only, no symbolic link (the template folders of the
// component class exchange); List is cleared first, name order.
void ListSubFolders(const std::filesystem::path& Folder, std::vector<std::string>& List);

// The file-name part of Path without its extension: "C:\工程\a.b.ctf" gives
// "a.b", "readme" itself, "C:" the empty text.
std::string ExtractFileNameNoExt(std::string_view Path);

namespace kvld {

// The absolute, normalised form of a path the system names ("\" accepted).
std::filesystem::path ExpandFileName(const std::filesystem::path& Path);

} // namespace kvld
