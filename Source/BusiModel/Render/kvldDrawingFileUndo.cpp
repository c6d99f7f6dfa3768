#include "BusiModel/Render/kvldDrawingFileUndo.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "Platform/Core/kvldContextCore.h"

#include <memory>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// What the store keeps of a sheet outside the pages, by kind: 0 its name, 1
// its fields, 9 its drawing file, 16 the drawing file made for it.
constexpr unsigned kDrawingFileKind = 9;
constexpr unsigned kMadeDrawingFileKind = 16;

// The run's count of files kept and given back.
struct TDrawingFileUndoState {
    std::uint64_t FKept = 0;
    std::uint64_t FRestored = 0;
};

TDrawingFileUndoState& State() { return ContextCore().PartAddedOnUse<TDrawingFileUndoState>(); }

// Target gets Source's bytes through a file beside it, renamed over it: a
// failed copy leaves Target as it was.
void CopyOver(const fs::path& Source, const fs::path& Target)
{
    fs::path beside = Target;
    beside += ".~undo";
    fs::copy_file(Source, beside, fs::copy_options::overwrite_existing);
    std::error_code failed;
    fs::rename(beside, Target, failed);
    if (failed) {
        fs::remove(beside, failed);
        throw fs::filesystem_error("rename", beside, Target, failed);
    }
}

fs::path FreeKeptName()
{
    return RenderCacheFolder() / ("drawing-undo-" + std::to_string(++State().FKept));
}

class TKeptDrawingFile final : public TUnpagedValue {
public:
    explicit TKeptDrawingFile(const fs::path& File) : FFile(File), FKept(FreeKeptName())
    {
        fs::copy_file(FFile, FKept, fs::copy_options::overwrite_existing);
    }
    ~TKeptDrawingFile() override
    {
        std::error_code ignored;
        fs::remove(FKept, ignored);
    }
    TKeptDrawingFile(const TKeptDrawingFile&) = delete;
    TKeptDrawingFile& operator=(const TKeptDrawingFile&) = delete;

    void Swap() override
    {
        // The file's bytes go aside first; the kept ones then replace them.
        fs::path now = FKept;
        now += ".now";
        fs::copy_file(FFile, now, fs::copy_options::overwrite_existing);
        try {
            CopyOver(FKept, FFile);
        } catch (...) {
            std::error_code ignored;
            fs::remove(now, ignored);
            throw;
        }
        fs::rename(now, FKept);
        ++State().FRestored;
    }
    // The step rewrote the file: it is a change even where the bytes came
    // out equal.
    bool Differs() const override { return true; }

private:
    fs::path FFile;
    fs::path FKept;
};

// A file the step wrote anew for a sheet it made: each swap moves it aside or
// back. The sheet may have renamed it in the same step: its file is the one
// of the sheet's file name in the folder it was written to. What is aside
// when the step leaves the history goes with it.
class TKeptMadeFile final : public TUnpagedValue {
public:
    TKeptMadeFile(const TCaBluePrint& Sheet, const fs::path& File)
        : FSheet(Sheet), FFolder(File.parent_path()), FAside(FreeKeptName())
    {
    }
    ~TKeptMadeFile() override
    {
        std::error_code ignored;
        fs::remove(FAside, ignored);
    }
    TKeptMadeFile(const TKeptMadeFile&) = delete;
    TKeptMadeFile& operator=(const TKeptMadeFile&) = delete;

    void Swap() override
    {
        const fs::path file = FFolder / fs::path(FSheet.GetImageFileName()).filename();
        if (FInPlace) {
            fs::copy_file(file, FAside, fs::copy_options::overwrite_existing);
            fs::remove(file);
        } else {
            CopyOver(FAside, file);
            fs::remove(FAside);
        }
        FInPlace = !FInPlace;
        ++State().FRestored;
    }
    bool Differs() const override { return true; }

private:
    const TCaBluePrint& FSheet;
    fs::path FFolder;
    fs::path FAside;
    bool FInPlace = true;
};

} // namespace

void KeepMadeDrawingFileForUndo(const TCaBluePrint& Sheet, const fs::path& File)
{
    const void* key = static_cast<const TCaBaseItem*>(&Sheet);
    std::error_code missing;
    if (!File.empty() && fs::is_regular_file(File, missing))
        KeepUnpagedOnce(key, kMadeDrawingFileKind,
                        [&] { return std::make_unique<TKeptMadeFile>(Sheet, File); });
}

void KeepDrawingFileForUndo(const TCaBluePrint& Sheet, const fs::path& File)
{
    auto& store = TCaUndoRedoManager::GetInstance();
    const void* key = static_cast<const TCaBaseItem*>(&Sheet);
    std::error_code missing;
    if (File.empty() || !fs::is_regular_file(File, missing) || !store.WantsUnpaged(key, kDrawingFileKind))
        return;
    store.KeepUnpaged(key, kDrawingFileKind, std::make_unique<TKeptDrawingFile>(File));
}

std::uint64_t DrawingFilesRestored() { return State().FRestored; }

} // namespace kvld
