#include "Platform/Core/PageMemory/kvldWriteFault.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <ucontext.h>

namespace kvld {

namespace {

struct sigaction gPrevious;
std::atomic<TWriteFaultSink*> gSink{nullptr};
std::once_flag gInstalled;

// A write to a mapped page whose protection forbids it.
bool IsWriteFault(const siginfo_t* Info, const void* Context) noexcept
{
    if (Info->si_code != SEGV_ACCERR)
        return false;
#if defined(__x86_64__)
    // Bit 1 of the page-fault error code: the access was a write.
    const auto* uc = static_cast<const ucontext_t*>(Context);
    return (uc->uc_mcontext.gregs[REG_ERR] & 2) != 0;
#else
    (void)context;
    return true; // read-only pages fault on writes only
#endif
}

void PassOn(int Sig, siginfo_t* Info, void* Context) noexcept
{
    if (gPrevious.sa_flags & SA_SIGINFO) {
        auto* handler = gPrevious.sa_sigaction;
        if (reinterpret_cast<void*>(handler) != reinterpret_cast<void*>(SIG_DFL) &&
            reinterpret_cast<void*>(handler) != reinterpret_cast<void*>(SIG_IGN)) {
            handler(Sig, Info, Context);
            return;
        }
    } else if (gPrevious.sa_handler != SIG_DFL && gPrevious.sa_handler != SIG_IGN) {
        gPrevious.sa_handler(Sig);
        return;
    }
    // The default action: restore it and return, so the faulting instruction runs
    // again and the process ends as it would have without us.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(Sig, &standard, nullptr);
}

void OnSegv(int Sig, siginfo_t* Info, void* Context)
{
    const int savedErrno = errno;
    auto* sink = gSink.load(std::memory_order_acquire);
    const bool handled = sink && IsWriteFault(Info, Context) && sink->OnWriteFault(Info->si_addr);
    errno = savedErrno;
    if (!handled)
        PassOn(Sig, Info, Context);
}

void Install()
{
    struct sigaction action {};
    action.sa_sigaction = &OnSegv;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGSEGV, &action, &gPrevious);
}

} // namespace

void InstallWriteFaultHandler() { std::call_once(gInstalled, Install); }

bool ClaimWriteFaults(TWriteFaultSink& Sink)
{
    InstallWriteFaultHandler();
    TWriteFaultSink* none = nullptr;
    return gSink.compare_exchange_strong(none, &Sink, std::memory_order_acq_rel) || none == &Sink;
}

void ReleaseWriteFaults(TWriteFaultSink& Sink) noexcept
{
    TWriteFaultSink* owner = &Sink;
    gSink.compare_exchange_strong(owner, nullptr, std::memory_order_acq_rel);
}

} // namespace kvld
