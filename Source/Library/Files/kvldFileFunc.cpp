/*
 * Cuts and checks file names, and compares, copies and deletes files through std::filesystem.
 * PathWithSeparators turns "\" into "/" before a path reaches the system, because on a POSIX
 * system a backslash is an ordinary character of a name. SortedEntries is the base of the folder
 * listings: the two sub-folder lists and FindFilesByExtension filter its result, and
 * DeleteFilesExcept works on what FindFilesByExtension returns. File system errors are collected
 * in std::error_code and end as false, a shorter list or a skipped file, but opening the file in
 * HasEnoughDiskSpace can throw. No state is kept between calls.
 */
#include "Library/Files/kvldFileFunc.h"

#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldShell.h"
#include "Platform/Core/kvldStream.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/statvfs.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kDefaultChunk = 64u << 20;

bool IsSeparator(char C) { return C == '\\' || C == '/'; }

} // namespace

namespace kvld {

// The system returns entries in no fixed order, so they are sorted by file name, which compares
// case-sensitively on POSIX. An error in the middle of the listing ends the loop, and the entries
// read up to then are still returned.
std::vector<fs::directory_entry> SortedEntries(const fs::path& Folder)
{
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(kvld::PathWithSeparators(Folder), ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const auto& A, const auto& B) { return A.path().filename() < B.path().filename(); });
    return entries;
}

bool IsFolder(const fs::directory_entry& Entry)
{
    std::error_code ec;
    return Entry.is_directory(ec);
}

// Converting twice changes nothing, so functions may pass a converted path on to one another, as
// MakeFileWritable does with IsFileReadOnly.
fs::path PathWithSeparators(const fs::path& Path)
{
    std::string text = Path.string();
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

} // namespace kvld

bool IsValidFileName(std::string_view Name)
{
    // Names of dots are refused because "." and ".." mean folders; ".ini" passes, since it holds
    // another character.
    if (Name.empty() || Name.find_first_not_of('.') == std::string_view::npos)
        return false;
    return Name.find_first_of("\\/:*?\"<>|") == std::string_view::npos;
}

std::string RemoveFileExt(std::string_view Name)
{
    // Cuts at the last dot: "part.v2.dxf" gives "part.v2", and ".ini" gives an empty text.
    const auto dot = Name.rfind('.');
    return std::string(dot == std::string_view::npos ? Name : Name.substr(0, dot));
}

std::string LastPathComponent(std::string_view Path)
{
    // One separator is dropped, not a run of them: "a\b\" gives "b", while "a\b\\" leaves "a\b\"
    // and so gives an empty text.
    if (!Path.empty() && IsSeparator(Path.back()))
        Path.remove_suffix(1);
    const auto cut = Path.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? Path : Path.substr(cut + 1));
}

bool IsFileReadOnly(const fs::path& Name)
{
    std::error_code ec;
    const auto status = fs::status(kvld::PathWithSeparators(Name), ec);
    // A missing file or a failed query answers false too, so false alone does not prove that the
    // file can be written.
    return !ec && fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool MakeFileWritable(const fs::path& Name)
{
    const fs::path path = kvld::PathWithSeparators(Name);
    std::error_code ec;
    // Has to come before IsFileReadOnly, whose false for a missing file would otherwise be
    // reported here as writable.
    if (!fs::exists(path, ec))
        return false;
    if (!IsFileReadOnly(path))
        return true;
    // The add option keeps the other permission bits: mode 0444 becomes 0644.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    return !ec;
}

bool HasEnoughDiskSpace(const fs::path& File, const fs::path& Destination)
{
    // Raises EReadError, with the path, when the file cannot be opened.
    const std::int64_t size = kvld::TFileStream(kvld::PathWithSeparators(File), kvld::TFileMode::OpenRead).Size();
    // No drive letters here: the space is that of the file system holding the
    // destination's nearest existing folder.
    fs::path folder = kvld::PathWithSeparators(Destination);
    std::error_code ec;
    // Climbs until a folder exists: for "/data/new/sub" with just "/data" present it tries three
    // paths. The parent of "/" is "/" again, so has_relative_path ends the climb there with an
    // empty path. A relative path with no existing part also ends empty and answers false.
    while (!folder.empty() && !fs::is_directory(folder, ec))
        folder = folder.has_relative_path() ? folder.parent_path() : fs::path();
    struct statvfs info {};
    if (folder.empty() || ::statvfs(folder.c_str(), &info) != 0)
        return false;
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize. The cast comes
    // first so that the product is formed in at least 64 bits; 1000 blocks of 4096 bytes give
    // 4,096,000.
    const auto free = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    return static_cast<unsigned long long>(size) <= free;
}

bool SameFileContents(const fs::path& First, const fs::path& Second, std::size_t Block)
{
    const fs::path first = kvld::PathWithSeparators(First);
    const fs::path second = kvld::PathWithSeparators(Second);
    std::error_code ec1, ec2;
    const auto size = fs::file_size(first, ec1);
    const auto secondSize = fs::file_size(second, ec2);
    if (ec1 || ec2 || size != secondSize)
        return false;
    std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
    if (!a || !b)
        return false;
    // Capped by the file size, so small files get small buffers. Two empty files give a chunk of
    // 0, the loop does not run and the answer is true.
    const std::size_t chunk = static_cast<std::size_t>(std::min<std::uintmax_t>(Block ? Block : kDefaultChunk, size));
    std::vector<char> bufA(chunk), bufB(chunk);
    for (std::uintmax_t left = size; left > 0;) {
        // The last block may be shorter: 150 MiB at the default size is read as 64, 64 and 22 MiB.
        // A read that delivers fewer than n bytes sets the stream's fail state and counts as a
        // difference.
        const auto n = static_cast<std::streamsize>(std::min<std::uintmax_t>(chunk, left));
        if (!a.read(bufA.data(), n) || !b.read(bufB.data(), n))
            return false;
        if (!std::equal(bufA.begin(), bufA.begin() + n, bufB.begin()))
            return false;
        left -= static_cast<std::uintmax_t>(n);
    }
    return true;
}

bool FilesEqual(const fs::path& First, const fs::path& Second, std::size_t Chunk)
{
    std::error_code ec;
    const auto size = fs::file_size(kvld::PathWithSeparators(First), ec);
    // Testing the first size is enough, because SameFileContents demands that the second be equal
    // to it.
    return !ec && size != 0 && SameFileContents(First, Second, Chunk);
}

void OpenWithSpreadsheetProgram(const fs::path& File) { kvld::OpenWithDefaultProgram(kvld::PathWithSeparators(File)); }

void ListSubDirectories(const fs::path& Folder, std::vector<fs::path>& List)
{
    for (const auto& entry : kvld::SortedEntries(Folder))
        if (kvld::IsFolder(entry))
            List.push_back(entry.path());
}

void ListSubDirectoryNames(const fs::path& Folder, std::vector<std::string>& List)
{
    for (const auto& entry : kvld::SortedEntries(Folder))
        if (kvld::IsFolder(entry))
            List.push_back(entry.path().filename().string());
}

std::vector<fs::path> FindFilesByExtension(const fs::path& Folder, std::string_view Extension)
{
    std::vector<fs::path> found;
    const bool all = Extension == ".*";
    for (const auto& entry : kvld::SortedEntries(Folder)) {
        const std::string name = entry.path().filename().string();
        const auto dot = name.rfind('.');
        // The extension keeps its dot, so "a.tar.gz" yields ".gz" and callers pass ".gz", not
        // "gz". A name without a dot yields an empty text, which matches an empty Extension.
        // Folders are matched as well as files.
        const std::string_view extension = dot == std::string::npos ? std::string_view() : std::string_view(name).substr(dot);
        if (all || kvld::SameText(extension, Extension))
            found.push_back(entry.path());
    }
    return found;
}

void CopyMissingFiles(const fs::path& Source, const fs::path& Target)
{
    const fs::path source = kvld::PathWithSeparators(Source);
    const fs::path target = kvld::PathWithSeparators(Target);
    std::error_code ec;
    for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, which controls the walk: a failure on one file moves on to the next,
        // while an error in ec ends the copying.
        std::error_code fileError;
        if (!it->is_regular_file(fileError))
            continue;
        // With source "a" and target "b", the file "a/x/1.txt" goes to "b/x/1.txt". Folders are
        // created just for files about to be copied, so empty source folders do not appear in the
        // target.
        const fs::path to = target / fs::relative(it->path(), source, fileError);
        if (fileError || fs::exists(to, fileError))
            continue;
        fs::create_directories(to.parent_path(), fileError);
        fs::copy_file(it->path(), to, fs::copy_options::skip_existing, fileError);
    }
}

bool DeleteFolder(const fs::path& Folder)
{
    // Without trailing separators, so that a link to a folder is removed as the
    // link and never followed into its target.
    std::string text = kvld::PathWithSeparators(Folder).string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    const fs::path folder = text;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return false;
    // Content removed before a failure stays removed, so false can leave a partly emptied folder.
    fs::remove_all(folder, ec);
    return !ec;
}

void DeleteFilesExcept(const fs::path& Folder, std::string_view Extension, std::string_view Keep)
{
    for (const fs::path& path : FindFilesByExtension(Folder, Extension)) {
        std::error_code ec;
        // FindFilesByExtension lists folders too, and fs::remove would delete an empty one.
        if (fs::is_directory(path, ec))
            continue;
        // The search is case-sensitive and covers the whole path, so a match in the folder part
        // keeps the file as well.
        if (Keep.empty() || path.string().find(Keep) == std::string::npos)
            fs::remove(path, ec);
    }
}

void LockFileDialogControls() {}

std::string kvld::ReadDefaultIniCode(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    std::istringstream lines(GbkToUtf8(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
    std::string line;
    bool inDefault = false;
    while (std::getline(lines, line)) {
        const std::string_view text = TrimText(line);
        if (text.starts_with('[')) {
            // Each section line sets the flag anew, so a CODE under another section is passed
            // over.
            inDefault = SameText(text, "[Default]");
            continue;
        }
        const std::size_t equals = text.find('=');
        // The first match wins, and the split is at the first "=": "CODE=A=1" returns "A=1". An
        // empty value looks the same to the caller as a missing one.
        if (inDefault && equals != std::string_view::npos && SameText(TrimText(text.substr(0, equals)), "CODE"))
            return std::string(TrimText(text.substr(equals + 1)));
    }
    return {};
}
