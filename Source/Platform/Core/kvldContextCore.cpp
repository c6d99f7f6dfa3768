#include "Platform/Core/kvldContextCore.h"

#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <algorithm>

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
    while (!FParts.empty())
        FParts.pop_back();
    gCurrent = nullptr;
}

INotifier& TContextCore::Notifier() { return FNotifier ? *FNotifier : *FDefaultNotifier; }

INotifier* TContextCore::SetNotifier(INotifier* Notifier) { return std::exchange(FNotifier, Notifier); }

IProgress& TContextCore::Progress() { return FProgress ? *FProgress : *FDefaultProgress; }

IProgress* TContextCore::SetProgress(IProgress* Progress) { return std::exchange(FProgress, Progress); }

void TContextCore::AssertNoPart(const void* Key) const
{
    Assert(std::ranges::none_of(FParts, [Key](const auto& Part) { return Part.first == Key; }),
           "应用程序上下文的组成部分已存在。");
}

TContextCore::TPartBase& TContextCore::FindHolder(const void* Key) const
{
    for (const auto& part : FParts)
        if (part.first == Key)
            return *part.second;
    throw EAssertionFailed("应用程序上下文缺少所需的组成部分。");
}

TContextCore& ContextCore()
{
    Assert(gCurrent != nullptr, "应用程序上下文不存在。");
    return *gCurrent;
}

TContextCore* CurrentContextCore() noexcept { return gCurrent; }

} // namespace kvld
