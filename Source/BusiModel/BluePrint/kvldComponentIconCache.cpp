/*
 * Keeps component icons in memory and checks them against the disk at each request, so a changed
 * file shows up without an explicit reset. Find builds a key, lets IsCurrent compare the recorded
 * file or folder stamps, and calls Read for a new or outdated entry. Failed searches are cached
 * too, which spares repeated searching for icons that do not exist.
 */
#include "BusiModel/BluePrint/kvldComponentIconCache.h"
#include "Platform/Core/kvldContextCore.h"

#include <system_error>

namespace kvld {

namespace fs = std::filesystem;

namespace {

// The folder's or file's write time; the minimum when it does not exist.
fs::file_time_type WriteTimeOf(const fs::path& Path)
{
    std::error_code ec;
    const fs::file_time_type time = fs::last_write_time(Path, ec);
    return ec ? fs::file_time_type::min() : time;
}

} // namespace

TComponentIconCache& TComponentIconCache::Instance()
{
    return ContextCore().Part<TComponentIconCache>();
}

bool TComponentIconCache::IsCurrent(const TEntry& Entry)
{
    // No file was found last time, so only a change in the folder can alter that. A folder that is
    // still missing compares minimum with minimum and stays current.
    if (Entry.FFile.empty())
        return WriteTimeOf(Entry.FPictures->File(Entry.FKind).GetLoadSavePath()) == Entry.FFolderTime;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(Entry.FFile, ec);
    return !ec && size == Entry.FFileSize && WriteTimeOf(Entry.FFile) == Entry.FFileTime;
}

TComponentIconCache::TEntry TComponentIconCache::Read(const fs::path& LoadSavePath, std::string_view Name,
                                                      TComponentPictures::TKind Kind)
{
    TEntry entry;
    entry.FPictures = std::make_unique<TComponentPictures>();
    entry.FPictures->SetLoadSavePath(LoadSavePath);
    entry.FPictures->SetFileName(Name);
    entry.FKind = Kind;
    const TCaComponentImageFile& icon = entry.FPictures->File(Kind);
    // The folder's time before the search, so that a file added meanwhile is
    // found at the next call.
    entry.FFolderTime = WriteTimeOf(icon.GetLoadSavePath());
    entry.FFile = icon.GetFullFileName();
    if (!entry.FFile.empty()) {
        std::error_code ec;
        // Recorded before Find asks for the picture, so a file rewritten in between no longer
        // matches at the next call and is read again.
        entry.FFileSize = fs::file_size(entry.FFile, ec);
        entry.FFileTime = WriteTimeOf(entry.FFile);
    }
    return entry;
}

const TBitmap32* TComponentIconCache::Find(const fs::path& LoadSavePath, std::string_view Name,
                                           TComponentPictures::TKind Kind)
{
    if (LoadSavePath.empty() || Name.empty())
        return nullptr;
    std::string key = LoadSavePath.string();
    // The line breaks keep the parts apart: without them folder "a" with name "bc" and folder "ab"
    // with name "c" would share a key.
    key += '\n';
    key += Name;
    key += '\n';
    key += static_cast<char>('0' + Kind);
    auto found = FEntries.find(key);
    if (found == FEntries.end() || !IsCurrent(found->second)) {
        // Only a new key can make the map grow, so refreshing an outdated entry never empties it.
        if (found == FEntries.end() && FEntries.size() >= kMaxEntries)
            FEntries.clear();
        found = FEntries.insert_or_assign(std::move(key), Read(LoadSavePath, Name, Kind)).first;
    }
    TEntry& entry = found->second;
    if (entry.FFile.empty())
        return nullptr;
    // The bitmap comes from the entry's own pictures object, which a later call may destroy by
    // refreshing the entry or clearing the map; callers should not keep the pointer across calls.
    const TBitmap32* bitmap = entry.FPictures->Get(Kind);
    return bitmap && bitmap->Width() > 0 && bitmap->Height() > 0 ? bitmap : nullptr;
}

} // namespace kvld
