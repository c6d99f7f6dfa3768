#include "BusiModel/Project/kvldPillarTableUndo.h"

#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaPillarItemList.h"

#include <memory>
#include <utility>
#include <vector>

namespace kvld {

namespace {

// Kind 11 of what the store keeps of an item outside the pages (10 is a
// section's place).
constexpr unsigned kPillarTableKind = 11;

std::vector<TObject*> EntriesOf(const TCaPillarItemList& Table)
{
    std::vector<TObject*> entries;
    entries.reserve(static_cast<std::size_t>(Table.GetCount()));
    for (int i = 0; i < Table.GetCount(); ++i)
        entries.push_back(Table.GetItem(i));
    return entries;
}

// Each swap unlinks the entries the table holds (never freeing them: the
// pages and the history own them) and links the kept ones in their order.
class TKeptPillarTable final : public TUnpagedValue {
public:
    explicit TKeptPillarTable(TCaPillarItemList& Table) : FTable(Table), FKept(EntriesOf(Table)) {}

    void Swap() override
    {
        std::vector<TObject*> now = EntriesOf(FTable);
        {
            const TNotifySuspendScope quiet;
            for (TObject* entry : now)
                FTable.Extract(entry);
            for (TObject* entry : FKept)
                FTable.Add(entry);
        }
        FKept = std::move(now);
    }
    bool Differs() const override { return EntriesOf(FTable) != FKept; }

private:
    TCaPillarItemList& FTable;
    std::vector<TObject*> FKept;
};

} // namespace

void KeepPillarTableForUndo(TCaPillarItemList& Table)
{
    if (!Table.InPages())
        KeepUnpagedOnce(static_cast<const TCaBaseItem*>(&Table), kPillarTableKind,
                        [&Table] { return std::make_unique<TKeptPillarTable>(Table); });
}

} // namespace kvld
