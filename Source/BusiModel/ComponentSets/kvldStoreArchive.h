#pragma once
// Component store archives (".TJGJK"): ZIP files that hold a small component
// store, its folder "文件\" with the store file "构件库.xml" and whatever the
// store's save writes beside it. Sets leave a store as copies in a staging
// store and come back through an archive store read from the unpacked files;
// both pass through private temporary folders that go when the work is done.
#include "Platform/Core/unZipper.h"

#include <filesystem>
#include <string_view>
#include <vector>

class TCaComponentStore;
class TCaSysCompSummaryList;
class TCaSysComponent;
class TCaSysComponentSet;

namespace kvld {

inline constexpr const char* kStoreArchiveExt = ".TJGJK";
// The store file an archive carries; the names of the system store's years are
// accepted on reading, as older archives carry them.
inline constexpr const char* kStoreArchiveFile = "构件库.xml";

// A new folder of the temporary folder that only this user can enter, named
// Prefix and six random characters; removed with its content when the object
// goes. EWriteError when it cannot be made.
class TPrivateTempFolder {
public:
    explicit TPrivateTempFolder(std::string_view Prefix);
    ~TPrivateTempFolder();
    TPrivateTempFolder(TPrivateTempFolder&& Other) noexcept;
    TPrivateTempFolder& operator=(TPrivateTempFolder&&) = delete;
    TPrivateTempFolder(const TPrivateTempFolder&) = delete;
    TPrivateTempFolder& operator=(const TPrivateTempFolder&) = delete;
    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

// The bill guide of From's entry for Source goes to To's entry for Copy, where
// both lists have one; the same for their sub-components at equal positions,
// deepest first.
void CarrySummaries(TCaSysComponent& Source, TCaSysComponent& Copy, TCaSysCompSummaryList& From,
                    TCaSysCompSummaryList& To);

// A copy of Source added to Receiving: everything of the set (a GUID of its
// own, Source's as its parent ID), under the store's unique form of the name
// when UniqueName; the summaries of its first component follow
// (CarrySummaries from SourceStore's list to Receiving's).
TCaSysComponentSet* AddSetCopy(TCaSysComponentSet& Source, TCaComponentStore& Receiving,
                               TCaComponentStore& SourceStore, bool UniqueName = false);

// Writes Archive from copies of Sets (of Source, in that order): Staging is
// cleared, given a private staging folder, filled and saved, and the folder is
// compressed into Archive, which is replaced only when complete. The staging
// folder is gone afterwards. EWriteError when anything fails.
void WriteStoreArchive(const std::filesystem::path& Archive, const std::vector<TCaSysComponentSet*>& Sets,
                       TCaComponentStore& Source, TCaComponentStore& Staging);

// The bounds an archive from outside is unpacked within.
TUnpackLimits StoreArchiveLimits();

enum class TStoreArchiveRead { Opened, UnpackFailed };

// Unpacks Archive into Folder, refusing entries that lead outside it or run
// past StoreArchiveLimits, then clears Store, points it at the unpacked store
// and reads the store file (FindStoreArchiveFile; none leaves Store empty).
// UnpackFailed, with Store cleared, when the archive is missing, is no ZIP
// file or had an entry refused. A malformed store file raises EReadError.
TStoreArchiveRead ReadStoreArchive(const std::filesystem::path& Archive, const std::filesystem::path& Folder,
                                   TCaComponentStore& Store);

// The store file of an unpacked archive: "文件\" + kStoreArchiveFile (or a
// year's name) below Folder, else the same below Folder + Name, the archive's
// name without extension. Empty when there is none.
std::filesystem::path FindStoreArchiveFile(const std::filesystem::path& Folder, const std::string& Name);

} // namespace kvld
