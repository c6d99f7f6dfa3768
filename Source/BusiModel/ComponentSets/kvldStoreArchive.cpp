/*
 * Carries component sets between stores by way of a ZIP archive. On export, WriteStoreArchive
 * fills the staging store through AddSetCopy, which hands the summaries on to CarrySummaries, then
 * saves it into a private folder and compresses that. On import, ReadStoreArchive unpacks within
 * StoreArchiveLimits, lets FindStoreArchiveFile look for the store file and loads it. The caller
 * supplies the stores, and for reading also the folder.
 */
#include "BusiModel/ComponentSets/kvldStoreArchive.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "Platform/Core/kvldErrors.h"

#include <stdlib.h>

#include <memory>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// Pictures and summaries included, a store of some thousand sets stays far
// below these.
constexpr std::uint64_t kMaxArchiveFileBytes = 64ull << 20;
// The limits come to 64 MiB for one file and 1 GiB together, so sixteen files of full size reach
// the total.
constexpr std::uint64_t kMaxArchiveTotalBytes = 1ull << 30;

} // namespace

void CarrySummaries(TCaSysComponent& Source, TCaSysComponent& Copy, TCaSysCompSummaryList& From,
                    TCaSysCompSummaryList& To)
{
    // Pairs children by position and stops at the shorter side: with three against two, only 0 and
    // 1 are carried.
    for (int i = 0; i < Source.GetChildCount() && i < Copy.GetChildCount(); ++i) {
        TCaSysComponent* sourceSub = Source.GetSubComponent(i);
        TCaSysComponent* copySub = Copy.GetSubComponent(i);
        if (sourceSub && copySub)
            CarrySummaries(*sourceSub, *copySub, From, To);
    }
    TCaSysCompSummary* source = From.FindFor(&Source);
    TCaSysCompSummary* target = To.FindFor(&Copy);
    // The entry keeps its own GUID and the components it lists: taking the
    // source's would list components of another store and drop the copy.
    if (source && target && source != target)
        target->GetGuidItemList().Assign(&source->GetGuidItemList());
}

TPrivateTempFolder::TPrivateTempFolder(std::string_view Prefix)
{
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec || base.empty())
        base = "/tmp";
    // mkdtemp replaces the six X characters in this buffer with the name it chose, so the string
    // must be writable and FPath is taken from it only afterwards.
    std::string pattern = (base / (std::string(Prefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw EWriteError("无法创建临时目录: " + pattern);
    FPath = pattern;
}

TPrivateTempFolder::TPrivateTempFolder(TPrivateTempFolder&& Other) noexcept : FPath(std::move(Other.FPath))
{
    // A moved-from path need not be empty; left filled, Other's destructor would remove the folder
    // this object now owns.
    Other.FPath.clear();
}

TPrivateTempFolder::~TPrivateTempFolder()
{
    // With the error code, a failed removal is ignored instead of thrown from the destructor.
    std::error_code ec;
    if (!FPath.empty())
        fs::remove_all(FPath, ec);
}

TCaSysComponentSet* AddSetCopy(TCaSysComponentSet& Source, TCaComponentStore& Receiving,
                               TCaComponentStore& SourceStore, bool UniqueName)
{
    auto set = MakeObject<TCaSysComponentSet>();
    set->SetOwner(&Receiving);
    set->Assign(&Source);
    // Follows Assign, so that the unique name replaces the copied one.
    if (UniqueName)
        set->SetName(Receiving.MakeUniqueSetName(Source.GetName()));
    TCaSysComponentSet* copy = set.get();
    // Until Add accepts the set, the smart pointer owns it; a negative index frees the copy on
    // return.
    if (Receiving.Add(set.get()) < 0)
        return nullptr;
    set.release();
    TCaSysComponent* sourceFirst = Source.GetFirstComponent();
    TCaSysComponent* copyFirst = copy->GetFirstComponent();
    if (sourceFirst && copyFirst)
        CarrySummaries(*sourceFirst, *copyFirst, SourceStore.GetSummaryList(), Receiving.GetSummaryList());
    return copy;
}

void WriteStoreArchive(const fs::path& Archive, const std::vector<TCaSysComponentSet*>& Sets,
                       TCaComponentStore& Source, TCaComponentStore& Staging)
{
    const TPrivateTempFolder staging("kvld-store-export-");
    Staging.Clear();
    Staging.SetStorageFileName(kStoreArchiveFile);
    Staging.SetStoreFolder(staging.Path());
    std::error_code ec;
    fs::create_directories(Staging.GetFileFolder(), ec);
    for (TCaSysComponentSet* set : Sets)
        if (set)
            AddSetCopy(*set, Staging, Source);
    const bool saved = Staging.Save() == 0;
    // The staging store forgets the folder that is about to go.
    Staging.Clear();
    // Tested only after the Clear above, so Staging is emptied on a failed save too. In that case
    // Compress is not called and Archive stays untouched.
    if (!saved || !TZipper::Compress(Archive, staging.Path()))
        throw EWriteError("无法写入构件库压缩包: " + Archive.string());
}

TUnpackLimits StoreArchiveLimits() { return {kMaxArchiveFileBytes, kMaxArchiveTotalBytes}; }

fs::path FindStoreArchiveFile(const fs::path& Folder, const std::string& Name)
{
    // The first hit wins: all names directly below Folder come before those below Folder / Name,
    // and the current name before the year names. symlink_status does not follow links, so a
    // symbolic link is not taken for the store file.
    std::error_code ec;
    for (const fs::path& root : {Folder, Folder / Name})
        for (const char* file : {kStoreArchiveFile, "构件库08.xml", "构件库13.xml"})
            if (const fs::path path = root / "文件" / file; fs::is_regular_file(fs::symlink_status(path, ec)))
                return path;
    return {};
}

TStoreArchiveRead ReadStoreArchive(const fs::path& Archive, const fs::path& Folder, TCaComponentStore& Store)
{
    // Comes before the checks, so a failed unpack leaves no earlier content in Store.
    Store.Clear();
    std::error_code ec;
    if (!fs::is_regular_file(Archive, ec) || TZipper::ExtractTo(Archive, Folder, 1, nullptr, StoreArchiveLimits()))
        return TStoreArchiveRead::UnpackFailed;
    const fs::path file = FindStoreArchiveFile(Folder, Archive.stem().string());
    // Two steps up drop the file name and "文件": Folder/a/文件/构件库.xml gives Folder/a.
    Store.SetStoreFolder(file.empty() ? Folder : file.parent_path().parent_path());
    if (!file.empty())
        Store.LoadFromFile(file);
    return TStoreArchiveRead::Opened;
}

} // namespace kvld
