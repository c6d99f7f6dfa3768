/*
 * Carries SIGTERM and SIGINT from the signal handler into the message loop. The handler writes one
 * byte to a socket pair, a notifier on the other end wakes the loop, and Read passes each byte to
 * FOnSignal. The writing end is one process-wide variable, so only one quitter may exist at a
 * time.
 */
#include "App/kvldQuitSignals.h"

#include "Platform/Core/kvldErrors.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kvld {

namespace {

constexpr std::array<int, 2> kSignals{SIGTERM, SIGINT};

// The writing end for the handler; -1 while no quitter is installed.
volatile std::sig_atomic_t gWriteEnd = -1;
std::array<struct sigaction, kSignals.size()> gPrevious{};

void WriteSignal(int Signal)
{
    // A failing write changes errno, which the interrupted code may be about to read.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(Signal);
    if (gWriteEnd >= 0) {
        // A channel too full to take the byte already holds a signal to answer.
        [[maybe_unused]] const ssize_t written = ::write(gWriteEnd, &byte, 1);
    }
    errno = saved;
}

} // namespace

TQuitSignals::TQuitSignals(std::function<void(int)> OnSignal)
    : FOnSignal(OnSignal ? std::move(OnSignal) : [](int) { QCoreApplication::exit(0); })
{
    Assert(gWriteEnd < 0, "退出信号的处理已安装。");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, FPipe) != 0)
        throw std::runtime_error("无法建立退出信号的通道。");
    // Set before the handlers are installed, so that the first signal already finds its channel.
    gWriteEnd = FPipe[0];
    FNotifier = std::make_unique<QSocketNotifier>(FPipe[1], QSocketNotifier::Read);
    QObject::connect(FNotifier.get(), &QSocketNotifier::activated, this, [this] { Read(); });
    struct sigaction action {};
    action.sa_handler = &WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &gPrevious[i]);
}

TQuitSignals::~TQuitSignals()
{
    // The previous handlers return before the channel closes; otherwise a signal could be written
    // to a closed descriptor.
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    gWriteEnd = -1;
    FNotifier.reset();
    ::close(FPipe[0]);
    ::close(FPipe[1]);
}

void TQuitSignals::Read()
{
    unsigned char byte = 0;
    // The socket does not block, so the loop ends once the channel is empty and one wake-up
    // answers all waiting signals.
    while (::read(FPipe[1], &byte, 1) == 1)
        FOnSignal(byte);
}

} // namespace kvld
