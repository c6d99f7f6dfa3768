#pragma once
// Several files of one folder replaced together, or none of them. While a
// transaction is open on a thread, every TSafeFileStream that commits there
// leaves its complete file under its temporary name, where it is flushed to the
// medium while the next files are written. Commit waits for those flushes,
// writes a journal naming each temporary file and its target into the folder
// (the journal's rename is the moment the new files count), renames them all
// and removes the journal. A crash before that moment leaves the old
// files and temporary ones that the next RecoverFolder sweeps up; a crash after
// it leaves a journal that RecoverFolder carries out.
#include "Platform/Core/kvldFileFlusher.h"

#include <filesystem>
#include <vector>

namespace kvld {

class TFileTransaction {
public:
    // The journal goes into Folder, which holds the targets or their folders.
    explicit TFileTransaction(std::filesystem::path Folder);
    // Without a Commit that got as far as its journal, every waiting file is
    // removed and the targets stay as they were.
    ~TFileTransaction();
    TFileTransaction(const TFileTransaction&) = delete;
    TFileTransaction& operator=(const TFileTransaction&) = delete;

    // The innermost open transaction of this thread, nullptr without one.
    static TFileTransaction* Current();

    // Takes a complete temporary file that is to replace Target and starts
    // flushing it.
    void Add(std::filesystem::path Temp, std::filesystem::path Target);
    // Puts every waiting file in place. Raises EWriteError when a file or the
    // journal cannot be flushed or written or a journal of an unfinished
    // transaction is still in the folder (nothing changed), or when a rename
    // fails (the journal then stays for RecoverFolder to finish).
    void Commit();

private:
    struct TEntry {
        std::filesystem::path FTemp;
        std::filesystem::path FTarget;
    };
    std::filesystem::path FFolder;
    std::vector<TEntry> FEntries;
    TFileTransaction* FOuter;
    bool FCommitted = false;
    TFileFlusher FFlusher;
};

// The journal's name inside its folder.
inline constexpr const char* kFileJournalName = ".kvld-save.journal";

// Finishes a transaction of Folder that a crash cut short after its journal,
// then removes this program's temporary files from Folder and its
// sub-folders. False when a journal remains because a rename failed: the
// folder then holds a mix of two saves until a later attempt succeeds.
bool RecoverFolder(const std::filesystem::path& Folder);

} // namespace kvld
