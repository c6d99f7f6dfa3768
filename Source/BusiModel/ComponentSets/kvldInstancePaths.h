#pragma once
// The instances of definitions and templates as they are read: ID paths,
// resolved through the project once the project is complete.
#include "BusiModel/Foundation/unCaCustomList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <vector>

class TCaBaseItem;

namespace kvld {

// What the root of Item finds at Paths, in order, leaving out objects Held
// already has and repeats; nothing when the root offers no lookup.
std::vector<TObject*> ResolvePaths(TCaBaseItem& Item, const PageVector<PageString>& Paths, const TObjectList& Held);
// One "<Item IDPATH=".."/>" per held instance, then one per path the root
// resolves (the paths not yet asked for); a path that finds nothing is dropped
// as resolving would drop it, without changing Item.
std::string InstanceItems(TCaBaseItem& Item, const PageVector<PageString>& Paths, const TObjectList& Held);

} // namespace kvld
