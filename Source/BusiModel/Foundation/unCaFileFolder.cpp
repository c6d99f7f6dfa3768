/*
 * Copies, moves, recycles and lists folders through std::filesystem, reporting failure as false or
 * a shorter list. The folder operations first bring their paths into one absolute form with
 * FolderPath, and the containment test relies on that form. Copying and moving share the same copy
 * options, since a move falls back to copy and delete. ListFiles turns its extension text into
 * wildcard patterns and walks the folder tree once per pattern.
 */
#include "BusiModel/Foundation/unCaFileFolder.h"

#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldTrash.h"
#include "Platform/Core/kvldUserFolders.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// overwrite_existing is what lets a copy merge into a folder that already holds files;
// copy_symlinks recreates a link as a link instead of copying what it points to.
constexpr auto kCopyOptions =
    fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks;

bool IsHidden(const fs::path& Name) { return Name.native().starts_with('.'); }

// Bytes outside a to z pass unchanged, so the bytes of a multi-byte UTF-8 character must match
// exactly.
char Fold(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

// Wildcard match in the way of the system's file search: "*" any run, "?" one
// byte, letters in any ASCII case; "*.*" matches every name.
bool MatchesPattern(std::string_view Name, std::string_view Pattern)
{
    if (Pattern == "*.*")
        return true;
    // star is the position of the last "*" met, resume the place in Name where its run currently
    // ends. With "a.bak.xml" and "*.xml" the first "." matches but "b" fails against "x", so the
    // run grows until it covers "a.bak".
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < Name.size()) {
        if (p < Pattern.size() && (Pattern[p] == '?' || Fold(Pattern[p]) == Fold(Name[n]))) {
            ++n;
            ++p;
        } else if (p < Pattern.size() && Pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // Mismatch after a "*": let its run swallow one more byte and retry the rest of the
            // pattern. Going back to the last "*" is enough; earlier ones need no second try.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, so "a*" accepts "a".
    while (p < Pattern.size() && Pattern[p] == '*')
        ++p;
    return p == Pattern.size();
}

// The search patterns of an extension list: "*" and the extension of each token.
std::vector<std::string> SearchPatterns(std::string_view Extensions)
{
    std::vector<std::string> patterns;
    while (!Extensions.empty()) {
        const std::size_t bar = Extensions.find('|');
        std::string_view token = Extensions.substr(0, bar);
        Extensions = bar == std::string_view::npos ? std::string_view() : Extensions.substr(bar + 1);
        while (!token.empty() && (token.front() == ' ' || token.front() == '\t'))
            token.remove_prefix(1);
        const std::size_t dot = token.rfind('.');
        if (dot == std::string_view::npos || token.size() - dot < 2)
            continue; // no extension, or only "."
        const std::string_view extension = token.substr(dot);
        // Drops the patterns gathered so far: "*.*" covers them, and keeping both would list files
        // twice.
        if (extension == ".*")
            return {"*.*"};
        std::string pattern = "*" + std::string(extension);
        // ListFiles appends the matches of each pattern, so ".xml|.XML" would otherwise give the
        // same files twice.
        if (std::none_of(patterns.begin(), patterns.end(),
                         [&](const std::string& Known) { return kvld::SameText(Known, pattern); }))
            patterns.push_back(std::move(pattern));
    }
    return patterns;
}

// A folder with no attribute beyond being one: no symbolic link, not hidden,
// not read-only.
bool IsPlainFolder(const fs::directory_entry& Entry)
{
    // symlink_status does not follow links, so a link to a folder fails the folder test and the
    // recursion cannot run in circles through links.
    std::error_code ec;
    const fs::file_status status = Entry.symlink_status(ec);
    return !ec && fs::is_directory(status) && !IsHidden(Entry.path().filename())
        && (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}

// Appends the matches of this folder before descending. Without WithPath a file from a sub-folder
// is added as its bare name, with nothing to tell which folder it came from.
void ListPattern(std::vector<fs::path>& Result, const fs::path& Folder, std::string_view Pattern, bool WithPath,
                 bool Recursive)
{
    const auto entries = kvld::SortedEntries(Folder);
    for (const auto& entry : entries) {
        const fs::path name = entry.path().filename();
        if (!IsHidden(name) && !kvld::IsFolder(entry) && MatchesPattern(name.native(), Pattern))
            Result.push_back(WithPath ? Folder / name : name);
    }
    if (Recursive)
        for (const auto& entry : entries)
            if (IsPlainFolder(entry))
                ListPattern(Result, Folder / entry.path().filename(), Pattern, WithPath, true);
}

// The expanded path without trailing separators.
fs::path FolderPath(const fs::path& Path)
{
    // A trailing "/" would give the path an empty last component, upsetting IsWithin, and
    // parent_path would return the folder itself instead of its parent. The length test keeps the
    // root "/".
    std::string text = kvld::ExpandFileName(Path).native();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

// True when Inner is Outer or lies below it.
bool IsWithin(const fs::path& Inner, const fs::path& Outer)
{
    // Compares whole components, so "/a/bc" is not within "/a/b" as a text prefix test would
    // claim. Equal paths count as within.
    auto i = Inner.begin();
    for (auto o = Outer.begin(); o != Outer.end(); ++o, ++i)
        if (i == Inner.end() || *i != *o)
            return false;
    return true;
}

bool CreateParent(const fs::path& Path)
{
    // create_directories also returns false when the folder already exists, so the error code
    // decides.
    std::error_code ec;
    fs::create_directories(Path.parent_path(), ec);
    return !ec;
}

} // namespace

fs::path GetSpecialFolderPath(int Csidl)
{
    switch (Csidl) {
    case CSIDL_APPDATA: return kvld::XdgConfigHome();
    case CSIDL_LOCAL_APPDATA:
    case CSIDL_COMMON_APPDATA: return kvld::XdgDataHome();
    default: return {};
    }
}

bool CopyFolder(const fs::path& Source, const fs::path& Target)
{
    const fs::path source = FolderPath(Source);
    const fs::path target = FolderPath(Target);
    std::error_code ec;
    // A target inside the source would make the recursive copy meet its own output. CreateParent
    // comes last so that a refused call creates no folders.
    if (!fs::is_directory(source, ec) || IsWithin(target, source) || !CreateParent(target))
        return false;
    fs::copy(source, target, kCopyOptions, ec);
    return !ec;
}

bool RecycleFolder(const fs::path& Path)
{
    const fs::path path = FolderPath(Path);
    std::error_code ec;
    if (!fs::is_directory(path, ec))
        return false;
    // True covers both outcomes, trash and permanent deletion; the caller cannot tell them apart.
    if (kvld::MoveToTrash(path))
        return true;
    fs::remove_all(path, ec);
    return !ec;
}

bool MoveFolder(const fs::path& Source, const fs::path& Target)
{
    const fs::path source = FolderPath(Source);
    const fs::path target = FolderPath(Target);
    std::error_code ec;
    // SameText also refuses a change of letter case alone, such as "Plan" to "plan", which the
    // case-sensitive IsWithin lets through.
    if (!fs::is_directory(source, ec) || kvld::SameText(source.native(), target.native()) || IsWithin(target, source)
        || !CreateParent(target))
        return false;
    fs::rename(source, target, ec);
    if (!ec)
        return true;
    // Another file system, or a target that already holds files: merge by copying.
    ec.clear();
    fs::copy(source, target, kCopyOptions, ec);
    if (ec)
        return false;
    // The source goes only after a copy without error. If this deletion fails, the result is false
    // although Target is already complete.
    fs::remove_all(source, ec);
    return !ec;
}

void ListFiles(std::vector<fs::path>& Result, const fs::path& Folder, std::string_view Extensions, bool WithPath,
               bool Recursive)
{
    Result.clear();
    if (Folder.empty())
        return;
    const fs::path folder = kvld::PathWithSeparators(Folder);
    // Results are grouped by pattern, not by folder: with "*.xml|*.bak" the whole tree's xml files
    // come before the first bak file. A text without a usable extension lists nothing.
    for (const std::string& pattern : SearchPatterns(Extensions))
        ListPattern(Result, folder, pattern, WithPath, Recursive);
}

void ListSubFolders(std::vector<fs::path>& Result, const fs::path& Folder, bool WithPath)
{
    Result.clear();
    if (Folder.empty())
        return;
    const fs::path folder = kvld::PathWithSeparators(Folder);
    for (const auto& entry : kvld::SortedEntries(folder)) {
        const fs::path name = entry.path().filename();
        if (kvld::IsFolder(entry) && !IsHidden(name))
            Result.push_back(WithPath ? folder / name : name);
    }
}

void ListSubFolders(const fs::path& Folder, std::vector<std::string>& List)
{
    List.clear();
    if (Folder.empty())
        return;
    for (const auto& entry : kvld::SortedEntries(kvld::PathWithSeparators(Folder))) {
        std::error_code ec;
        const fs::path name = entry.path().filename();
        // is_directory follows links, so links to folders need the separate is_symlink test.
        if (entry.is_directory(ec) && !entry.is_symlink(ec) && !IsHidden(name) && !IsFileReadOnly(entry.path()))
            List.push_back(name.string());
    }
}

std::string ExtractFileNameNoExt(std::string_view Path)
{
    const std::size_t slash = Path.find_last_of("\\/");
    const std::string_view name = slash == std::string_view::npos ? Path : Path.substr(slash + 1);
    // The folder part is cut off first, so a dot in a folder name is not taken for an extension. A
    // ":" found last means a drive without a separator: "C:readme" gives the empty text, as does
    // ".profile", whose only dot is at the start.
    const std::size_t mark = name.find_last_of(".:");
    if (mark == std::string_view::npos)
        return std::string(name);
    return name[mark] == '.' ? std::string(name.substr(0, mark)) : std::string();
}

namespace kvld {

fs::path ExpandFileName(const fs::path& Path)
{
    // Separators are converted first because "\" is an ordinary character to std::filesystem here.
    const fs::path path = PathWithSeparators(Path);
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    // The normalising works on the text alone, so the path need not exist: "/a/../b" becomes "/b".
    // If no absolute form can be had, the path as given is normalised.
    return (ec ? path : absolute).lexically_normal();
}

} // namespace kvld
