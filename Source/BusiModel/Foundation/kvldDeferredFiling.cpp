/*
 * Keeps, for each thread, the scope depth, a pass number and the items waiting to be filed. The
 * outermost constructor starts a new pass; the outermost destructor takes the waiting items and
 * files them in the order they were deferred.
 */
#include "BusiModel/Foundation/kvldDeferredFiling.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace kvld {

namespace {
thread_local int tDepth = 0;
thread_local unsigned long long tPass = 0;
thread_local std::vector<IDeferredFiling*> tDeferred;
} // namespace

TDeferredFilingScope::TDeferredFilingScope()
{
    if (tDepth++ == 0)
        ++tPass;
}

TDeferredFilingScope::~TDeferredFilingScope()
{
    if (--tDepth > 0)
        return;
    // Emptied before the loop, so an item that defers again while it is filed does not grow the
    // vector being walked.
    std::vector<IDeferredFiling*> deferred = std::exchange(tDeferred, {});
    for (IDeferredFiling* item : deferred) {
        try {
            item->FileDeferred();
        } catch (const std::exception&) {
            // The entries stay aside; the list files them when it is next read.
        }
    }
}

bool TDeferredFilingScope::Active() { return tDepth > 0; }

unsigned long long TDeferredFilingScope::Pass() { return tDepth > 0 ? tPass : 0; }

void DeferFiling(IDeferredFiling& Item)
{
    if (std::find(tDeferred.begin(), tDeferred.end(), &Item) == tDeferred.end())
        tDeferred.push_back(&Item);
}

// The waiting list holds plain pointers and owns nothing, so an item must be taken out before it
// is destroyed.
void ForgetDeferredFiling(IDeferredFiling& Item) noexcept
{
    std::erase(tDeferred, &Item);
}

} // namespace kvld
