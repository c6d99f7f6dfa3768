#pragma once
// The process-wide write-fault handler of the undo pages. It is installed once and
// never removed; it hands write faults on pages to one sink and passes every other
// fault on to the handler that was there before, so genuine crashes, death tests
// and sanitizers keep working.
namespace kvld {

class TWriteFaultSink {
public:
    // Runs inside the signal handler for a write to a page that is not writable:
    // only async-signal-safe work (no allocation, no locks). True when the write
    // may be retried, false to let the fault take its course.
    virtual bool OnWriteFault(void* address) noexcept = 0;

protected:
    ~TWriteFaultSink() = default;
};

// Installs the handler on first use and makes `sink` the one that receives write
// faults (nullptr: none; every fault is passed on).
void SetWriteFaultSink(TWriteFaultSink* sink);

} // namespace kvld
