#pragma once
// Reading the model writes caches kept beside it, outside the undo pages: the
// lists' last node reached and tables of places, the pointers objects cache
// while they are only read (kvldReadCache.h), the answers found by ID path
// (kvldKeptPaths.h). One table of each serves the program's thread. A worker
// thread that reads the model while the thread owning it waits opens this
// scope first: its reads then keep what they cache in tables of its own,
// dropped at the scope's end, so that threads reading at once never write one
// table and the program's tables are as the worker found them. The model must
// not change while the scope lasts (nothing is written, no item goes).
#include "BusiModel/Foundation/kvldKeptPaths.h"

#include <memory>

namespace kvld {

class TReadCacheTable;
class TListPlaceTables;

// For the scope below: each sets this thread's table (nullptr: the program's
// again) and answers the one it replaces.
TReadCacheTable* UseThreadReadCaches(TReadCacheTable* Table) noexcept;
TListPlaceTables* UseThreadListPlaces(TListPlaceTables* Tables) noexcept;
TListPlaceTables* MakeListPlaceTables();
void FreeListPlaceTables(TListPlaceTables* Tables) noexcept;
struct TListPlaceTablesFree {
    void operator()(TListPlaceTables* Tables) const noexcept { FreeListPlaceTables(Tables); }
};

class TReadCachesOfThisThread {
public:
    TReadCachesOfThisThread();
    ~TReadCachesOfThisThread();
    TReadCachesOfThisThread(const TReadCachesOfThisThread&) = delete;
    TReadCachesOfThisThread& operator=(const TReadCachesOfThisThread&) = delete;

private:
    TKeptPathsOfThisThread FPaths;
    std::unique_ptr<TReadCacheTable> FReadCaches;
    TReadCacheTable* FFormerReadCaches;
    std::unique_ptr<TListPlaceTables, TListPlaceTablesFree> FPlaces;
    TListPlaceTables* FFormerPlaces;
};

} // namespace kvld
