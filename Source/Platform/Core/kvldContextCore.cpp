#include "Platform/Core/kvldContextCore.h"

#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <atomic>

namespace kvld {

namespace {
// The one route from code of any layer to the context of the run.
TContextCore* gCurrent = nullptr;
} // namespace

TContextCore::TContextCore()
{
    Assert(gCurrent == nullptr, "应用程序上下文已存在，不能再创建。");
    FClassRegistry = std::make_unique<TClassRegistry>();
    FDefaultNotifier = std::make_unique<TRecordingNotifier>();
    FDefaultProgress = std::make_unique<TRecordingProgress>();
    gCurrent = this;
}

TContextCore::~TContextCore()
{
    // A part that is being freed is no longer found by those freed before it.
    while (!FParts.empty()) {
        FSlots[FParts.back().first] = nullptr;
        FParts.pop_back();
    }
    gCurrent = nullptr;
}

INotifier& TContextCore::Notifier() { return FNotifier ? *FNotifier : *FDefaultNotifier; }

INotifier* TContextCore::SetNotifier(INotifier* Notifier) { return std::exchange(FNotifier, Notifier); }

IProgress& TContextCore::Progress() { return FProgress ? *FProgress : *FDefaultProgress; }

IProgress* TContextCore::SetProgress(IProgress* Progress) { return std::exchange(FProgress, Progress); }

std::size_t TContextCore::NextSlot()
{
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void TContextCore::ReserveSlot(std::size_t Slot)
{
    if (Slot >= FSlots.size())
        FSlots.resize(Slot + 1, nullptr);
    Assert(FSlots[Slot] == nullptr, "应用程序上下文的组成部分已存在。");
}

void TContextCore::MissingPart() { throw EAssertionFailed("应用程序上下文缺少所需的组成部分。"); }

TContextCore& ContextCore()
{
    Assert(gCurrent != nullptr, "应用程序上下文不存在。");
    return *gCurrent;
}

TContextCore* CurrentContextCore() noexcept { return gCurrent; }

} // namespace kvld
