#pragma once
// Records which registered pages change while a transaction is open, with their
// contents from before. Two backends: write faults on protected pages (the
// normal one) and snapshots compared at the end (for valgrind and debuggers, and
// the oracle of the first).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace kvld {

class TPageArena;

enum class TPageRecorderKind { WriteFaults, Snapshots };

class TPageRecorder {
public:
    virtual ~TPageRecorder() = default;

    // Begins recording the arena's pages.
    virtual void Start() = 0;
    // Ends the recording: `visit`(page, before) for every page that may have
    // changed since Start, in no particular order; the copies are released after,
    // also when `visit` raises (the exception passes on, the recorder is clean
    // for the next Start). Harmless without a Start.
    virtual void Finish(const std::function<void(char* Page, const char* Before)>& Visit) = 0;
    // True when the recording missed writes (no room for a copy, too many pages
    // touched, pages that could not be protected); its copies cannot restore the
    // state at Start.
    virtual bool Lost() const noexcept = 0;
    // Pages copied so far in this recording (the snapshot backend: pages that
    // differ from their snapshot now).
    virtual std::size_t Recorded() const = 0;
    // Read-only while recording, read/write otherwise; the system's error text of
    // the first failure, empty on success.
    virtual std::string Protect(bool ReadOnly) = 0;
    // The most pages one recording may copy before it counts as lost.
    virtual void SetCopyLimit(std::size_t Pages) noexcept = 0;

    // Strict: between recordings the pages may be kept read-only, and a write to
    // them is a fault where it happens (reported on the standard error) instead
    // of only making the page writable. The snapshot backend protects nothing.
    virtual void SetStrict(bool Value) noexcept = 0;

    virtual TPageRecorderKind Kind() const noexcept = 0;
};

std::unique_ptr<TPageRecorder> MakePageRecorder(TPageRecorderKind Kind, TPageArena& Arena);

} // namespace kvld
