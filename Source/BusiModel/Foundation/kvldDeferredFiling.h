#pragma once
// Work that a long run can put off and do once at its end: while a scope
// stands, a list (a steel summary's sorted bar paths) may keep new entries
// aside; when the outermost scope ends, every list that did is filed, still
// inside the caller's undo step. Outside a scope nothing is put off, so no
// read outside an undo step (a report, a save) has anything to write.

namespace kvld {

class IDeferredFiling {
public:
    // Puts the entries kept aside in their places.
    virtual void FileDeferred() = 0;

protected:
    ~IDeferredFiling() = default;
};

// While one stands on this thread, lists may put their filing off. Scopes
// nest; the outermost one files what was put off when it ends.
class TDeferredFilingScope {
public:
    TDeferredFilingScope();
    ~TDeferredFilingScope();
    TDeferredFilingScope(const TDeferredFilingScope&) = delete;
    TDeferredFilingScope& operator=(const TDeferredFilingScope&) = delete;

    static bool Active();
    // The number of the outermost scope standing on this thread, never 0;
    // 0 when none stands. A later pass has a greater number, so what a pass
    // learned can be told from what an earlier one did.
    static unsigned long long Pass();
};

// Item has put filing off: the outermost scope files it (once).
void DeferFiling(IDeferredFiling& Item);
// Item is going away: nothing is filed for it.
void ForgetDeferredFiling(IDeferredFiling& Item) noexcept;

} // namespace kvld
