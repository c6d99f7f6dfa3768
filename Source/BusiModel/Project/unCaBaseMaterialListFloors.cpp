// The floor queries and the floor order of the material tables.
#include "BusiModel/Project/unCaBaseMaterialList.h"

#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"

#include <unordered_set>

namespace {

// Whether a floor of Range lies in the range of a row other than Ignored.
bool RangeUsed(const TCaBaseMaterialList& Table, std::string_view Range, const TCaBaseMaterial* Ignored)
{
    if (Range.empty())
        return false;
    TStringList expanded;
    if (!TryExpandFloorRange(Range, expanded))
        return false;
    std::unordered_set<std::string> wanted;
    for (int i = 0; i < expanded.Count(); ++i)
        wanted.insert(expanded.Get(i));
    for (int r = 0; r < Table.GetCount(); ++r) {
        const TCaBaseMaterial* row = Table.EntryAt(r);
        TStringList floors;
        if (row == Ignored || row->GetFloor().empty() || !TryExpandFloorRange(row->GetFloor(), floors))
            continue;
        for (int i = 0; i < floors.Count(); ++i)
            if (wanted.contains(floors.Get(i)))
                return true;
    }
    return false;
}

} // namespace

TCaBaseMaterial* TCaBaseMaterialList::FindByFloorText(std::string_view Text) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseMaterial* row = EntryAt(i); row->GetFloor() == Text)
            return row;
    return nullptr;
}

bool TCaBaseMaterialList::IsFloorRangeUsed(std::string_view Range) const { return RangeUsed(*this, Range, nullptr); }

bool TCaBaseMaterialList::IsFloorRangeUsedByOther(std::string_view Range, TObject* Row) const
{
    const auto* row = dynamic_cast<const TCaBaseMaterial*>(Row);
    return row && RangeUsed(*this, Range, row);
}

void TCaBaseMaterialList::SortByFirstFloor()
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            std::int32_t first = 0;
            std::int32_t later = 0;
            if (!TryGetFirstFloorNumber(EntryAt(i)->GetFloor(), first)
                || !TryGetFirstFloorNumber(EntryAt(j)->GetFloor(), later))
                break;
            if (later < first) {
                // Exchange the two rows.
                Move(j, i);
                Move(i + 1, j);
            }
        }
    if (TCaBaseMaterial* ground = FindByFloorText("0"))
        Move(IndexOf(ground), 0);
}
