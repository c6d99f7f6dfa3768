#pragma once
// ZIP archives of whole folders (over libzip): a project folder packed into one
// file to pass it on, and such a file unpacked into a folder. Entry names are
// written in UTF-8 with the archive's UTF-8 flag (libzip cannot store GBK
// bytes that happen to form UTF-8); an unflagged name is read as GBK, the
// code page older archives carry.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kvld {

// Bounds on what one extraction may write (0: no bound), for archives from
// outside whose entries could otherwise fill the disk: a file whose content
// runs past FMaxFileBytes, or past what FMaxTotalBytes leaves, is refused.
struct TUnpackLimits {
    std::uint64_t FMaxFileBytes = 0;
    std::uint64_t FMaxTotalBytes = 0;
};

} // namespace kvld

class TZipper {
public:
    // The entry points the workbench calls. Unzip: 0 when every entry was
    // written below Target (made with its parents when missing) or when
    // nothing could start (no archive, no usable target); -1 when an entry
    // was refused or could not be written. Existing files are always
    // replaced; stored folders are recreated below Target with
    // RecreateFolders, else every file goes straight into Target.
    int Unzip(const std::filesystem::path& Archive, const std::filesystem::path& Target, bool RecreateFolders = true,
              const char* Password = nullptr);
    // 1 when the archive of the tree below Root was written; 0 without a Root
    // folder, with an archive name IsBadFileTarget refuses, or when it could
    // not be written (an existing archive then stays as it was).
    int Zip(const std::filesystem::path& Archive, const std::filesystem::path& Root);

    // Packs every file below Folder, with its path relative to Folder ("/"
    // between the path's elements, as ZIP has it; "\" is read too), into the
    // archive; no password. The archive itself and this program's temporary
    // files are left out when they lie in the folder. An existing
    // archive is replaced only when the new one is complete (written to a
    // temporary file of the archive's folder). False when the folder is
    // missing, the archive path is unusable, or the archive cannot be written
    // (an existing one then stays as it was).
    static bool Compress(const std::filesystem::path& Archive, const std::filesystem::path& Folder);
    // Unpacks the archive below Target, creating it when missing. A file that
    // exists is replaced when Overwrite is 1 and kept otherwise; each file is
    // written to a temporary file and renamed when complete. An entry whose name
    // leads outside Target (an absolute path, a drive, or a ".." element), an
    // entry that is a symbolic link, and one whose path runs through a link
    // already below Target are refused and not written. Answers true when the
    // extraction reported an error (a refused entry, an unreadable entry, a
    // file that cannot be written); false when it went through, and false also
    // when the archive is missing or the folder cannot be created. A password
    // (nullptr: none) opens encrypted entries. An entry beyond Limits is
    // refused and leaves no file. Without RecreateFolders the stored folders
    // are dropped: folder entries make nothing and a file is written by its
    // own name into Target.
    static bool ExtractTo(const std::filesystem::path& Archive, const std::filesystem::path& Target,
                          int Overwrite, const char* Password = nullptr, const kvld::TUnpackLimits& Limits = {},
                          bool RecreateFolders = true);
};

// True when the name cannot take a new file: it is empty, names no file
// (ends in a separator), or its folder part is empty or can be neither found
// nor made. Makes the missing folders of the name as a side effect.
bool IsBadFileTarget(const std::filesystem::path& FileName);

namespace kvld {

// The relative path an archive entry name stands for ("\" and "/" both
// separate); false for a name that is empty, absolute, names a drive, or has a
// ".." element. A name ending in a separator is a folder entry.
bool SafeArchiveEntryPath(std::string_view Name, std::filesystem::path& Relative);

} // namespace kvld
