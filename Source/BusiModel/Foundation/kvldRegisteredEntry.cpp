#include "BusiModel/Foundation/kvldRegisteredEntry.h"

#include "BusiModel/Foundation/kvldListMembership.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaHashTable.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldFastCast.h"

#include <utility>

namespace kvld {

namespace {

// The innermost open scope of this thread.
const TRegisteredEntryScope*& Walking()
{
    thread_local const TRegisteredEntryScope* walking = nullptr;
    return walking;
}

} // namespace

TRegisteredEntryScope::TRegisteredEntryScope(TCaItemIDPathHash& Registry, std::string ProjectID)
    : FRegistry(Registry), FProjectID(std::move(ProjectID)), FOuter(Walking())
{
    Walking() = this;
}

TRegisteredEntryScope::~TRegisteredEntryScope() { Walking() = FOuter; }

TCaBaseItem* RegisteredEntry(const TCaBaseItem& List, const IList& Entries, std::string_view Rest)
{
    const TRegisteredEntryScope* scope = Walking();
    if (!scope)
        return nullptr;
    const std::string_view entryID = Rest.substr(0, Rest.find('\\'));
    if (entryID.empty() || entryID == scope->FProjectID)
        return nullptr;
    std::string path = List.GetIDPath();
    path += '\\';
    path += entryID;
    TObject* registered = scope->FRegistry.FindItem(path);
    auto* entry = FastCast<TCaBaseItem>(registered);
    if (!entry || entry->GetID() != entryID)
        return nullptr;
    // A list that marks its entries tells at once that it still holds this
    // one; only the others are searched. A paste adds entries to the lists
    // before each element is bound, so a search there would start afresh for
    // every element.
    const TObject* list = &List;
    return entry->GetListedBy() == list || ListHolds(Entries, registered) ? entry : nullptr;
}

} // namespace kvld
