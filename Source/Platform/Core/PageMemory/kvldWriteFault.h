#pragma once
// The process-wide write-fault handler of the undo pages. It is installed once at
// start-up and never removed; it hands write faults on pages to one sink and
// passes every other fault on to the handler that was there before, so genuine
// crashes, death tests and sanitizers keep working.
namespace kvld {

class TWriteFaultSink {
public:
    // Runs inside the signal handler for a write to a page that is not writable:
    // only async-signal-safe work (no allocation, no locks). True when the write
    // may be retried, false to let the fault take its course.
    virtual bool OnWriteFault(void* Address) noexcept = 0;

protected:
    ~TWriteFaultSink() = default;
};

// Installs the handler; later calls change nothing.
void InstallWriteFaultHandler();

// Makes `sink` the one receiver of write faults (installing the handler when that
// has not happened yet). False when another sink holds it: there is one owner at
// a time.
bool ClaimWriteFaults(TWriteFaultSink& Sink);
// Gives the faults up; a sink that does not hold them changes nothing.
void ReleaseWriteFaults(TWriteFaultSink& Sink) noexcept;

} // namespace kvld
