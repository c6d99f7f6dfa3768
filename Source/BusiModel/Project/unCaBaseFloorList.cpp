#include "BusiModel/Project/unCaBaseFloorList.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/kvldFloorElement.h"
#include "BusiModel/Floors/kvldFloorExchangeSort.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

KVLD_DEFINE_CLASS(TCaBaseFloorList, TCaBaseItemList, kvld::NewModelObject<TCaBaseFloorList>, {})

namespace {

// The sort key of a floor: the first entry of the expansion of its sort floor
// number, when that is an integer.
std::optional<std::int32_t> SortKey(const TCaBaseFloor& Floor)
{
    // A number of digits alone expands to itself.
    const std::string number = Floor.GetSortFloorNo();
    if (std::int32_t key = 0; !number.empty() &&
                              std::all_of(number.begin(), number.end(), [](char C) { return C >= '0' && C <= '9'; }))
        return kvld::TryStrToInt(number, key) ? std::optional<std::int32_t>(key) : std::nullopt;
    TStringList floors;
    ExpandFloorRange(number, floors);
    std::int32_t key = 0;
    if (floors.Count() == 0 || !kvld::TryStrToInt(floors.Get(0), key))
        return std::nullopt;
    return key;
}

} // namespace

TCaBaseFloor* TCaBaseFloorList::FloorAt(int Index) const { return kvld::FastCast<TCaBaseFloor>(GetItem(Index)); }

std::vector<TCaBaseFloor*> TCaBaseFloorList::Floors() const
{
    std::vector<TCaBaseFloor*> floors;
    floors.reserve(static_cast<std::size_t>(GetCount()));
    for (TObject* item : FItems)
        if (auto* floor = kvld::FastCast<TCaBaseFloor>(item))
            floors.push_back(floor);
    return floors;
}

TCaBaseFloor* TCaBaseFloorList::FindBySortFloorNo(std::string_view SortFloorNo) const
{
    for (TCaBaseFloor* floor : Floors())
        if (floor->GetSortFloorNo() == SortFloorNo)
            return floor;
    return nullptr;
}

TCaBaseFloor* TCaBaseFloorList::GetFirstStorey() const
{
    for (TCaBaseFloor* floor : Floors())
        if (floor->GetFloorType() == kFloorTypeFirst)
            return floor;
    return nullptr;
}

void TCaBaseFloorList::SortByFloorNo()
{
    std::vector<TObject*> items(FItems.begin(), FItems.end());
    std::vector<std::optional<std::int32_t>> keys;
    keys.reserve(items.size());
    for (TObject* item : items) {
        auto* floor = kvld::FastCast<TCaBaseFloor>(item);
        keys.push_back(floor ? SortKey(*floor) : std::nullopt);
    }
    // Exchange sort: every later floor with a smaller key is swapped in; a key
    // that is no integer ends the comparisons of its position.
    kvld::ApplyFloorOrder(kvld::FloorExchangeSortOrder(keys),
                          [&](std::size_t I, std::size_t J) { std::swap(items[I], items[J]); });
    if (TCaBaseFloor* foundation = FindBySortFloorNo("0")) {
        const auto at = std::find(items.begin(), items.end(), foundation);
        std::rotate(items.begin(), at, at + 1);
    }
    // The storeys are asked for in order again and again (each plan shape's
    // refresh asks for the first two): a list already in order is left as it is.
    if (std::equal(items.begin(), items.end(), FItems.begin(), FItems.end()))
        return;
    // The objects change places among the list's nodes, ordered by where the sort
    // put them (the list is linked: no exchanges by index).
    std::unordered_map<const TObject*, std::size_t> places;
    for (std::size_t k = 0; k < items.size(); ++k)
        places.try_emplace(items[k], k);
    FItems.Sort([&](TObject* A, TObject* B) {
        const std::size_t a = places.at(A), b = places.at(B);
        return a < b ? -1 : (a > b ? 1 : 0);
    });
}

void TCaBaseFloorList::CalcBotElevations()
{
    SortByFloorNo();
    TCaBaseFloor* first = GetFirstStorey();
    if (!first)
        return; // nothing to measure from
    TStringList collected;
    CollectFloorNumbers(collected);
    // Each floor's own first number, before the sort mixes the entries.
    std::unordered_map<const TObject*, std::string> firstNumbers;
    for (int k = 0; k < collected.Count(); ++k)
        firstNumbers.try_emplace(collected.GetObject(k), collected.Get(k));
    SortFloorNumberList(collected);

    // The sorted entries: number, height and floor; and where each floor's first
    // number stands.
    struct TEntry {
        std::int32_t FNumber;
        double FHeight;
        TCaBaseFloor* FFloor;
    };
    std::vector<TEntry> entries;
    std::unordered_map<const TObject*, int> positions;
    int firstEntry = -1;
    for (int k = 0; k < collected.Count(); ++k) {
        auto* floor = static_cast<TCaBaseFloor*>(collected.GetObject(k));
        const std::string text = collected.Get(k);
        entries.push_back({kvld::StrToInt(text), floor->GetHeightM(), floor});
        if (firstNumbers[floor] == text)
            positions.try_emplace(floor, k);
        if (floor == first && firstEntry < 0)
            firstEntry = k;
    }
    if (firstEntry < 0)
        return;
    const int count = static_cast<int>(entries.size());
    const double firstBottom = first->GetBotElevation();

    for (TCaBaseFloor* floor : Floors()) {
        const auto position = positions.find(floor);
        if (floor->GetFloorType() == kFloorTypeFirst || position == positions.end())
            continue;
        const int d = position->second;
        double bottom = 0;
        if (entries[d].FNumber >= 1 && d > firstEntry) {
            // Above the first storey: its bottom plus the storeys in between.
            bottom = firstBottom;
            for (int k = d - 1; k >= firstEntry; --k)
                bottom += entries[k].FHeight;
        } else if (entries[d].FNumber >= 1) {
            // Below a first storey numbered above 1: its bottom less the storeys
            // from this one up to it.
            bottom = firstBottom;
            for (int k = d; k < firstEntry; ++k)
                bottom -= entries[k].FHeight;
        } else {
            // Foundation and basements: the bottom of the lowest storey above
            // ground less the heights of the entries from this one up to it.
            int k = d;
            for (; k < count && entries[k].FNumber <= 0; ++k)
                bottom -= entries[k].FHeight;
            bottom += k < count ? entries[k].FFloor->GetBotElevation() : firstBottom;
        }
        floor->SetBotElevation(static_cast<double>(kvld::Round(bottom * 100)) / 100);
    }
}

TCaBaseFloor* TCaBaseFloorList::FindFloorOne() const
{
    for (TCaBaseFloor* floor : Floors()) {
        TStringList floors;
        ExpandFloorRange(floor->GetSortFloorNo(), floors);
        for (int i = 0; i < floors.Count(); ++i)
            if (floors.Get(i) == "1")
                return floor;
    }
    return nullptr;
}

bool TCaBaseFloorList::IsFloorRangeUsed(std::string_view Range, const TCaBaseFloor* Ignored) const
{
    if (Range.empty())
        return false;
    TStringList expanded;
    ExpandFloorRange(Range, expanded);
    std::unordered_set<std::string> wanted;
    for (int j = 0; j < expanded.Count(); ++j)
        wanted.insert(expanded.Get(j));
    for (TCaBaseFloor* floor : Floors()) {
        if (floor == Ignored)
            continue;
        TStringList floors;
        ExpandFloorRange(floor->GetFloorNo(), floors);
        for (int i = 0; i < floors.Count(); ++i)
            if (wanted.contains(floors.Get(i)))
                return true;
    }
    return false;
}

bool TCaBaseFloorList::CollectFloorNumbers(TStrings& Numbers) const
{
    Numbers.Clear();
    TStringList floors;
    for (TCaBaseFloor* floor : Floors()) {
        ExpandFloorRange(floor->GetSortFloorNo(), floors);
        kvld::CheckFloorCount(static_cast<std::size_t>(Numbers.Count()) + static_cast<std::size_t>(floors.Count()));
        for (int i = 0; i < floors.Count(); ++i)
            Numbers.AddObject(floors.Get(i), floor);
    }
    return true;
}

bool TCaBaseFloorList::GetMissingFloorNumbers(TStrings& Numbers) const
{
    Numbers.Clear();
    TStringList collected;
    CollectFloorNumbers(collected);
    if (collected.Count() == 0)
        return true;
    std::vector<std::int32_t> present;
    for (int i = 0; i < collected.Count(); ++i)
        present.push_back(kvld::FloorNumberOf(collected.Get(i)));
    std::sort(present.begin(), present.end());
    for (std::int32_t n = present.front(); n <= present.back(); ++n)
        if (!std::binary_search(present.begin(), present.end(), n))
            Numbers.Add(std::to_string(n));
    return true;
}

std::int32_t TCaBaseFloorList::GetMaxNumber(const TStrings& Numbers)
{
    std::int32_t result = -1;
    for (int i = 0; i < Numbers.Count(); ++i)
        result = i == 0 ? kvld::StrToInt(Numbers.Get(i)) : std::max(result, kvld::StrToInt(Numbers.Get(i)));
    return result;
}

std::int32_t TCaBaseFloorList::GetMinNumber(const TStrings& Numbers)
{
    std::int32_t result = 0;
    for (int i = 0; i < Numbers.Count(); ++i)
        result = i == 0 ? kvld::StrToInt(Numbers.Get(i)) : std::min(result, kvld::StrToInt(Numbers.Get(i)));
    return result;
}

int TCaBaseFloorList::GetBasementFloorCount() const
{
    TStringList collected;
    CollectFloorNumbers(collected);
    int count = 0;
    for (int i = 0; i < collected.Count(); ++i) {
        std::int32_t number = 0;
        if (kvld::TryStrToInt(collected.Get(i), number) && number < 0)
            ++count;
    }
    return count;
}

int TCaBaseFloorList::GetFloorCount() const
{
    TStringList collected;
    CollectFloorNumbers(collected);
    return collected.Count();
}

void TCaBaseFloorList::WriteChildren(kvld::TStream*) {}

bool TCaBaseFloorList::IsOwnTag(std::string_view) { return false; }

std::string TCaBaseFloorList::GetXmlAttributes()
{
    std::string text;
    AppendAttr(text, "ID", GetID());
    return text;
}

void TCaBaseFloorList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    if (Attributes.TryGetValue("ID", value))
        SetID(value);
    else
        NewID();
}

int TCaBaseFloorList::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteFloorElement(*this, Stream, GetElementName(), GetXmlAttributes(), [&] { WriteChildren(Stream); });
    return 0;
}

int TCaBaseFloorList::EndElement(std::string_view Name, int& Action)
{
    if (IsOwnTag(Name))
        Action = saxActionPop;
    return saxContinue;
}

void TCaBaseFloorList::WriteFloors(kvld::TStream* Stream, std::string_view ElementName)
{
    for (TCaBaseFloor* floor : Floors())
        WriteChild(Stream, floor, ElementName);
}

bool TCaBaseFloorList::SameFloors(const TCaBaseFloorList& Other) const
{
    const auto mine = Floors();
    const auto theirs = Other.Floors();
    if (mine.size() != theirs.size() || GetCount() != Other.GetCount())
        return false;
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (!mine[i]->Equals(theirs[i]))
            return false;
    return true;
}
