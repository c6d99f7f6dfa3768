#include "Platform/Core/kvldFileTransaction.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldStream.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace kvld {

namespace fs = std::filesystem;

namespace {

thread_local TFileTransaction* tCurrent = nullptr;

// The journal: a first line, then for every file its temporary path and its
// target on lines of their own (relative to the journal's folder when inside
// it), then a last line. A journal without its last line was never complete.
constexpr std::string_view kJournalHead = "KVLD FILE TRANSACTION 1";
constexpr std::string_view kJournalEnd = "END";

// The path relative to Folder; empty when it does not lie inside it.
fs::path Inside(const fs::path& Path, const fs::path& Folder)
{
    const fs::path relative = Path.lexically_relative(Folder);
    if (relative.empty() || relative.is_absolute())
        return {};
    for (const fs::path& part : relative)
        if (part == ".." || part == ".")
            return {};
    return relative;
}

// A journal comes with the folder, from wherever the folder came: an entry is
// carried out only when both paths lie inside the folder and the temporary
// file is the target's own, beside it.
bool IsOwnEntry(const fs::path& Temp, const fs::path& Target)
{
    const std::string name = Temp.filename().string();
    const std::string target = Target.filename().string();
    return !Temp.empty() && !Target.empty() && Temp.parent_path() == Target.parent_path()
        && IsTemporaryFileName(name) && name.compare(1, target.size(), target) == 0
        && IsTemporaryFileName("." + target + name.substr(1 + target.size()));
}

fs::path Normal(const fs::path& Path)
{
    std::error_code ec;
    fs::path absolute = fs::absolute(Path, ec);
    return (ec ? Path : absolute).lexically_normal();
}

struct TJournalEntry {
    fs::path FTemp;
    fs::path FTarget;
};

// The entries of a complete journal; false for an incomplete or foreign one.
bool ReadJournal(const fs::path& Folder, std::vector<TJournalEntry>& Entries)
{
    std::string text;
    try {
        TFileStream in(Folder / kFileJournalName, TFileMode::OpenRead);
        text.resize(static_cast<std::size_t>(std::max<std::int64_t>(in.Size(), 0)));
        text.resize(static_cast<std::size_t>(in.Read(text.data(), static_cast<std::int64_t>(text.size()))));
    } catch (const std::exception&) {
        return false;
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            return false;
        lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    if (lines.size() < 2 || lines.front() != kJournalHead || lines.back() != kJournalEnd || lines.size() % 2 != 0)
        return false;
    for (std::size_t i = 1; i + 1 < lines.size(); i += 2) {
        const fs::path temp = Inside(Folder / lines[i], Folder);
        const fs::path target = Inside(Folder / lines[i + 1], Folder);
        if (!IsOwnEntry(temp, target))
            return false;
        Entries.push_back({Folder / temp, Folder / target});
    }
    return true;
}

// 0, or the error number of the first folder that could not be synced.
int SyncFolders(const std::vector<fs::path>& Targets, TFileFlusher& Flusher)
{
    std::vector<fs::path> folders;
    for (const fs::path& target : Targets)
        folders.push_back(target.parent_path());
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    // Together, so that one commit of the file system's journal carries them
    // all.
    for (fs::path& folder : folders)
        Flusher.Flush(std::move(folder));
    return Flusher.Wait();
}

void SweepTemporaryFiles(const fs::path& Folder)
{
    std::error_code ec;
    std::vector<fs::path> folders{Folder};
    for (const auto& entry : fs::directory_iterator(Folder, ec))
        if (entry.is_directory(ec) && !entry.is_symlink(ec))
            folders.push_back(entry.path());
    for (const fs::path& folder : folders)
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (IsTemporaryFileName(entry.path().filename().string()) && entry.is_regular_file(ec))
                fs::remove(entry.path(), ec);
}

} // namespace

TFileTransaction::TFileTransaction(fs::path Folder) : FFolder(Normal(Folder)), FOuter(tCurrent)
{
    tCurrent = this;
}

TFileTransaction::~TFileTransaction()
{
    tCurrent = FOuter;
    if (FCommitted)
        return;
    for (const TEntry& entry : FEntries)
        ::unlink(entry.FTemp.c_str());
}

TFileTransaction* TFileTransaction::Current() { return tCurrent; }

void TFileTransaction::Add(fs::path Temp, fs::path Target)
{
    FEntries.push_back({Normal(Temp), Normal(Target)});
    FFlusher.Flush(FEntries.back().FTemp);
}

void TFileTransaction::Commit()
{
    if (FCommitted || FEntries.empty())
        return;
    // Files inside the folder are journaled; one outside it (a folder given
    // apart from the journal's) follows them without the journal's guarantee.
    std::string journal(kJournalHead);
    journal += '\n';
    std::stable_partition(FEntries.begin(), FEntries.end(), [&](const TEntry& Entry) {
        return IsOwnEntry(Inside(Entry.FTemp, FFolder), Inside(Entry.FTarget, FFolder));
    });
    for (const TEntry& entry : FEntries) {
        const fs::path temp = Inside(entry.FTemp, FFolder);
        const fs::path target = Inside(entry.FTarget, FFolder);
        if (!IsOwnEntry(temp, target))
            break;
        for (const std::string& line : {temp.string(), target.string()}) {
            if (line.find('\n') != std::string::npos)
                throw EWriteError("无法创建文件 " + entry.FTarget.string());
            journal += line;
            journal += '\n';
        }
    }
    journal += kJournalEnd;
    journal += '\n';
    // Once the journal stands under its name, the new files count; the
    // journal of a transaction not yet finished is never written over.
    const fs::path journalPath = FFolder / kFileJournalName;
    std::error_code ec;
    if (fs::exists(journalPath, ec) || ec)
        throw EWriteError("无法创建文件 " + journalPath.string());
    TSafeFileStream journalStream(journalPath, TFileJoin::Alone);
    try {
        journalStream.Write(journal.data(), static_cast<std::int64_t>(journal.size()));
    } catch (const std::exception&) {
        // kept by the stream: Complete raises with the path and the reason
    }
    const fs::path journalTemp = journalStream.Complete();
    // Every waiting file and the journal are on the medium, each flushed once,
    // before the journal's name is; the renames are, before the journal goes.
    FFlusher.Flush(journalTemp);
    int error = FFlusher.Wait();
    if (error == 0)
        error = RenameFile(journalTemp, journalPath);
    if (error) {
        ::unlink(journalTemp.c_str());
        throw EWriteError("无法创建文件 " + journalPath.string() + ": " + std::strerror(error));
    }
    FCommitted = true;
    // The files are put in place whatever a folder's sync answers, so that
    // the folder holds one whole generation; renames that did not reach the
    // medium are then told as the failed save they are.
    const int journalUnsynced = SyncFolder(FFolder);

    std::vector<fs::path> targets;
    for (const TEntry& entry : FEntries) {
        if (const int error = RenameFile(entry.FTemp, entry.FTarget))
            throw EWriteError("无法创建文件 " + entry.FTarget.string() + ": " + std::strerror(error));
        targets.push_back(entry.FTarget);
    }
    const int unsynced = SyncFolders(targets, FFlusher);
    ::unlink(journalPath.c_str());
    if (const int error = journalUnsynced ? journalUnsynced : unsynced)
        throw EWriteError("无法创建文件 " + FFolder.string() + ": " + std::strerror(error));
}

bool RecoverFolder(const fs::path& Folder)
{
    std::error_code ec;
    const fs::path journal = Folder / kFileJournalName;
    if (fs::exists(journal, ec)) {
        std::vector<TJournalEntry> entries;
        if (ReadJournal(Folder, entries)) {
            std::vector<fs::path> targets;
            for (const TJournalEntry& entry : entries) {
                // A file already renamed has no temporary file any more.
                if (!fs::exists(entry.FTemp, ec))
                    continue;
                if (RenameFile(entry.FTemp, entry.FTarget) != 0)
                    return false; // tried again at the next open or save
                targets.push_back(entry.FTarget);
            }
            TFileFlusher flusher;
            SyncFolders(targets, flusher);
        }
        if (!fs::remove(journal, ec) && fs::exists(journal, ec))
            return false;
    }
    SweepTemporaryFiles(Folder);
    return true;
}

} // namespace kvld
