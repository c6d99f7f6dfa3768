#include "BusiModel/BluePrint/kvldSheetJoinUndo.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldJoinedEntryUndo.h"

#include <memory>
#include <string>
#include <utility>

namespace kvld {

namespace {

// Kind 15 of what the store keeps of an item outside the pages: which of a
// sheet list's sheets is current (14 is an entry's place in its list).
constexpr unsigned kCurrentSheetKind = 15;

// A sheet the history lets go of was made in a step undone for good: what it
// held in the pages is no longer there to free.
void FreeUndoneSheet(TCaUndoRedoObject* Entry) noexcept
{
    if (auto* sheet = dynamic_cast<TCaBluePrint*>(Entry))
        sheet->AbandonPageParts();
    FreeJoinedEntry(Entry);
}

struct TCurrentSheet {
    std::string FCurrentID;
    std::string FPreviousID;
    bool operator==(const TCurrentSheet&) const = default;
};

TCurrentSheet CurrentOf(const TCaBluePrintList& Sheets)
{
    return {Sheets.GetCurrentBluePrintID(), Sheets.GetPreviousBluePrintID()};
}

// Each swap sets the kept current and previous IDs without a word to the
// list's listeners, and keeps what it found. Which sheets are selected is
// the panel's view, which showing the current sheet sets again.
class TKeptCurrentSheet final : public TUnpagedValue {
public:
    explicit TKeptCurrentSheet(TCaBluePrintList& Sheets) : FSheets(Sheets), FKept(CurrentOf(Sheets)) {}

    void Swap() override
    {
        TCurrentSheet now = CurrentOf(FSheets);
        auto before = std::exchange(FSheets.OnBeforeCurrentBluePrintChanged, nullptr);
        auto after = std::exchange(FSheets.OnAfterCurrentBluePrintChanged, nullptr);
        FSheets.SetCurrentBluePrintID(FKept.FPreviousID);
        FSheets.SetCurrentBluePrintID(FKept.FCurrentID);
        FSheets.OnBeforeCurrentBluePrintChanged = std::move(before);
        FSheets.OnAfterCurrentBluePrintChanged = std::move(after);
        FKept = std::move(now);
    }
    bool Differs() const override { return !(CurrentOf(FSheets) == FKept); }

private:
    TCaBluePrintList& FSheets;
    TCurrentSheet FKept;
};

} // namespace

void KeepNewSheetForUndo(TCaBluePrintList& Sheets, TCaBluePrint& Sheet)
{
    // Its floor map joined the project's maps as the sheet joined the list:
    // it leaves before the sheet on undo and comes back after it on redo.
    KeepJoinedEntryForUndo(Sheets, Sheet, &FreeUndoneSheet);
    if (TCaBluePrintMapToFloor* map = Sheet.GetMapToFloor())
        if (auto* maps = dynamic_cast<TEntryList<TCaBluePrintMapToFloor>*>(map->GetOwner()))
            KeepJoinedEntryForUndo(*maps, *map);
}

void KeepCurrentSheetForUndo(TCaBluePrintList& Sheets)
{
    if (!Sheets.InPages())
        KeepUnpagedOnce(static_cast<const TCaBaseItem*>(&Sheets), kCurrentSheetKind,
                        [&Sheets] { return std::make_unique<TKeptCurrentSheet>(Sheets); });
}

} // namespace kvld
