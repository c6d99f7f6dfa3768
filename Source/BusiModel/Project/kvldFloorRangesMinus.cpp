#include "BusiModel/Project/kvldFloorRangesMinus.h"

#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>
#include <string_view>

namespace kvld {

namespace {

std::string FloorText(std::int32_t Number) { return NumberTextToFloorNo(std::to_string(Number)); }

std::string SpanText(std::int32_t From, std::int32_t To)
{
    return From == To ? FloorText(From) : FloorText(From) + "-" + FloorText(To);
}

bool IsFloor(std::string_view Text, std::int32_t Floor)
{
    std::int32_t number = 0;
    return TryGetFirstFloorNumber(Text, number) && number == Floor && Text.find('-') == std::string_view::npos;
}

std::string Joined(const std::vector<std::string_view>& Items, std::size_t From, std::size_t To)
{
    std::string text;
    for (std::size_t i = From; i < To; ++i)
        text += (text.empty() ? "" : ",") + std::string(Items[i]);
    return text;
}

// What remains of one entry without the floor, in the order: above, below.
void RemoveFloor(std::string_view Entry, std::int32_t Floor, std::vector<std::string>& Pieces)
{
    const std::string_view entry = TrimText(Entry);
    if (entry.find('-') != std::string_view::npos) {
        const std::int32_t first = GetFirstFloorNumber(entry);
        const std::int32_t last = GetLastFloorNumber(entry);
        if (Floor < first || Floor > last) {
            Pieces.emplace_back(entry);
            return;
        }
        if (Floor < last)
            Pieces.push_back(SpanText(Floor + 1, last));
        if (Floor > first)
            Pieces.push_back(SpanText(first, Floor - 1));
        return;
    }
    if (entry.find(',') == std::string_view::npos) {
        std::int32_t number = 0;
        if (TryGetFirstFloorNumber(entry, number) && number != Floor)
            Pieces.emplace_back(entry);
        return;
    }
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        const std::size_t comma = entry.find(',', start);
        items.push_back(TrimText(entry.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (IsFloor(items[i], Floor)) {
            for (const std::string& part : {Joined(items, 0, i), Joined(items, i + 1, items.size())})
                if (!part.empty())
                    Pieces.push_back(part);
            return;
        }
    Pieces.emplace_back(entry);
}

} // namespace

std::vector<std::string> FloorRangesMinus(const std::vector<std::string>& A, const std::vector<std::string>& B)
{
    std::vector<std::string> result = A;
    for (const std::string& taken : B) {
        TStringList floors;
        if (!TryExpandFloorRange(taken, floors))
            continue;
        for (int i = 0; i < floors.Count(); ++i) {
            std::int32_t floor = 0;
            if (!TryStrToInt(floors.Get(i), floor))
                continue;
            std::vector<std::string> remaining;
            for (const std::string& entry : result)
                RemoveFloor(entry, floor, remaining);
            result = std::move(remaining);
        }
    }
    return result;
}

} // namespace kvld
