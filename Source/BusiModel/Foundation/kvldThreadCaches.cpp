#include "BusiModel/Foundation/kvldThreadCaches.h"

#include "BusiModel/Foundation/kvldReadCache.h"

namespace kvld {

TReadCachesOfThisThread::TReadCachesOfThisThread()
    : FReadCaches(std::make_unique<TReadCacheTable>()),
      FFormerReadCaches(UseThreadReadCaches(FReadCaches.get())),
      FPlaces(MakeListPlaceTables()),
      FFormerPlaces(UseThreadListPlaces(FPlaces.get()))
{
}

TReadCachesOfThisThread::~TReadCachesOfThisThread()
{
    UseThreadListPlaces(FFormerPlaces);
    UseThreadReadCaches(FFormerReadCaches);
}

} // namespace kvld
