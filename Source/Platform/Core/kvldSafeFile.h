#pragma once
// Rewriting a file so that a crash or a full disk never leaves it half written:
// the new content goes to a temporary file in the same folder, which replaces the
// old file only once it is complete and on the medium. Until then, and whenever
// writing fails, the old file stays as it was. While a file transaction is open
// (kvldFileTransaction.h) the replacement waits for the transaction, so that
// several files change together.
#include "Platform/Core/kvldStream.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// Whether a stream's Commit joins the open file transaction. Deferred puts
// the file in place at once like Alone but leaves bringing it to the medium to
// the next flush of its file system, for a file whose loss in a crash before
// that flush costs nothing: a save's status, told at its start, which the
// save's own flush carries before any of the save's files change.
enum class TFileJoin { Transaction, Alone, Deferred };
// The permission bits a committed file gets: the old file's (0644 for a new
// one), or those with the owner's write bit added.
enum class TCommitPerms { Keep, OwnerWritable };

// A buffered file stream over the temporary file that is to replace Target:
// what is written reaches the system in blocks of kBlockSize bytes. Every
// kWritebackSpan bytes the system is asked to start writing them out, so that
// the flush at the commit of a large file finds little left to write. The
// temporary file is made when the first block is passed on: a file that fits
// in one block and that its target already holds byte for byte costs no file
// at all (a save rewrites dozens of small files that seldom change, and on a
// file system that keeps freed inodes aside making and removing them was most
// of such a save's own time).
class TSafeFileStream : public TFileStream {
public:
    static constexpr std::size_t kBlockSize = 128 * 1024;
    static constexpr std::int64_t kWritebackSpan = 1024 * 1024;

    // Making the temporary file waits for the first block passed on.
    explicit TSafeFileStream(const std::filesystem::path& Target, TFileJoin Join = TFileJoin::Transaction);
    // Removes the temporary file unless it was committed.
    ~TSafeFileStream() override;

    // Takes the bytes into the buffer; answers fewer than count when passing
    // the buffer on came short (full disk) and raises EWriteError when the
    // system reported another error or the temporary file cannot be made.
    // Either marks the stream failed.
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;

    // False once the stream failed. Bytes of a file that still fits in the
    // buffer stay there until the commit.
    bool Flush();
    // True once a write came short or failed: the stream can no longer commit.
    bool Failed() const { return !FError.empty(); }
    // Puts the complete file in place of the target, flushed to the medium
    // first, or hands it to the open transaction, which brings all its files
    // to the medium together. Raises EWriteError with the path, the target
    // unchanged, when a write failed or the file cannot be completed.
    void Commit(TCommitPerms Mode = TCommitPerms::Keep);
    // Completes the file under its temporary name, not yet on the medium, and
    // hands that name to the caller, who renames or removes it. Raises as
    // Commit does.
    std::filesystem::path Complete(TCommitPerms Mode = TCommitPerms::Keep);

private:
    enum class TState { Unmade, Open, Completed };
    // Makes the temporary file when it is not made yet, and passes the buffer
    // on; false once the stream failed.
    bool PassOn();
    // Counts bytes passed on and starts writing them out every kWritebackSpan.
    void StartWriteback(std::int64_t Written);

    std::filesystem::path FTarget;
    std::filesystem::path FTemp;
    TFileJoin FJoin;
    TState FState = TState::Unmade;
    std::vector<char> FBuffer;
    std::int64_t FUnstarted = 0; // bytes passed on since writing out was last started
    std::string FError; // why the first failed write failed
};

// Replaces the file's content with bytes, as TSafeFileStream does.
void ReplaceFileContent(const std::filesystem::path& Path, std::string_view Bytes,
                        TFileJoin Join = TFileJoin::Transaction);

// Copies Source over Target through a temporary file; false, with Target
// unchanged, when anything fails.
bool CopyFileOver(const std::filesystem::path& Source, const std::filesystem::path& Target);

// Makes Target hold what Source holds now, as CopyFileOver does, but as a
// second name for Source's content where the file system allows it, so that
// nothing is copied. Meant for a file that is about to be replaced by a
// rename: the second name then keeps the old content alone. Until then a
// write into Source in place would reach Target too, so a caller whose
// replacement does not happen calls SeparateCopy. Joins the open file
// transaction as a copy would. False, with Target unchanged, when anything
// fails.
bool BackUpFile(const std::filesystem::path& Source, const std::filesystem::path& Target);
// When Target is a second name of Source's content, makes it a copy of its
// own; false when that copy fails (Target then stays as it was).
bool SeparateCopy(const std::filesystem::path& Source, const std::filesystem::path& Target);

// The temporary files of this program: hidden, named after their target with
// a mark and six random characters. Only such names are ever swept up.
bool IsTemporaryFileName(std::string_view Name);

// The system calls behind a replacement, each announced to the fault point
// (kvldFileFault.h): 0 or an error number.
int SyncFile(int Handle);
int RenameFile(const std::filesystem::path& From, const std::filesystem::path& To);
// Makes renames in the folder durable: 0 or an error number. Renames that
// cannot be made durable are no saved file, so callers report it.
int SyncFolder(const std::filesystem::path& Folder);

} // namespace kvld
