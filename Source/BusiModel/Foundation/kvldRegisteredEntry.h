#pragma once
// A project's walk through its lists, cut short in each list: while a project
// walks, a list asks the project's registry which entry its path names and,
// when it holds that very entry, asks only that one instead of every entry
// before it.
#include <string>
#include <string_view>

class IList;
class TCaBaseItem;
class TCaItemIDPathHash;

namespace kvld {

// Open while Registry's project (ID ProjectID) walks its lists on this
// thread; scopes nest.
class TRegisteredEntryScope {
public:
    TRegisteredEntryScope(TCaItemIDPathHash& Registry, std::string ProjectID);
    ~TRegisteredEntryScope();
    TRegisteredEntryScope(const TRegisteredEntryScope&) = delete;
    TRegisteredEntryScope& operator=(const TRegisteredEntryScope&) = delete;

private:
    TCaItemIDPathHash& FRegistry;
    std::string FProjectID;
    const TRegisteredEntryScope* FOuter;
    friend TCaBaseItem* RegisteredEntry(const TCaBaseItem& List, const IList& Entries, std::string_view Rest);
};

// Within a scope: the entry of List (whose entries are Entries) that the
// walk of List for Rest (the path after List's own ID) would ask first with
// an answer, when the registry names it; nullptr when that is not known, or
// outside a scope: the caller asks every entry. Entries before it answer
// nothing, as an item answers only a path that is its own ID or begins with
// its ID and "\" (a blueprint component also its own full path, which begins
// with the project's ID: such a path is not shortened), and a list holds no
// two entries of one ID. The registered object counts only once the list is
// seen to hold that very pointer, so a freed one is never touched.
TCaBaseItem* RegisteredEntry(const TCaBaseItem& List, const IList& Entries, std::string_view Rest);

} // namespace kvld
