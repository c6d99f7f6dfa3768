#include "BusiModel/ParamShapes/unCaDigitizerType.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct TDigitizerTypeEntry {
    std::string_view Name;
    bool AcceptedWhenRead = false;
    int ShapeIndex = -1;
    std::string_view ShapeClassName;
};

// Indexed by the type's code.
constexpr std::array<TDigitizerTypeEntry, 9> kDigitizerTypes{{
    {"无", true, -1, "TCaShapeNone"},
    {"点", true, 0, "TCaShapePoint"},
    {"线", true, 1, "TCaShapeLine"},
    {"线段", false, 2, "TCaShapeSegment"},
    {"面", true, 3, "TCaShapeArea"},
    {"线式面", true, 3, "TCaShapeLineArea"},
    {{}, false, -1, {}},
    {{}, false, -1, {}},
    {"便签", true, -1, {}},
}};

const TDigitizerTypeEntry* EntryOf(std::int32_t Code)
{
    const auto index = static_cast<std::size_t>(Code & 0x7F);
    return index < kDigitizerTypes.size() ? &kDigitizerTypes[index] : nullptr;
}

} // namespace

void FillDigitizerTypeNames(std::vector<std::string>& Names)
{
    Names.assign({"无", "点", "线", "面", "线式面", "便签"});
}

TDigitizerType TextToDigitizerType(std::string_view Text)
{
    const auto found = std::ranges::find_if(kDigitizerTypes, [Text](const TDigitizerTypeEntry& Entry) {
        return Entry.AcceptedWhenRead && kvld::SameText(Entry.Name, Text);
    });
    return found == kDigitizerTypes.end() ? DtNone : static_cast<TDigitizerType>(found - kDigitizerTypes.begin());
}

void DigitizerTypeToText(std::int32_t Code, std::string& Text)
{
    if (const TDigitizerTypeEntry* entry = EntryOf(Code); entry && !entry->Name.empty())
        Text = entry->Name;
}

int DigitizerTypeToShapeIndex(std::int32_t Code)
{
    const TDigitizerTypeEntry* entry = EntryOf(Code);
    return entry ? entry->ShapeIndex : -1;
}

int TextToShapeIndex(std::string_view Text) { return DigitizerTypeToShapeIndex(TextToDigitizerType(Text)); }

void DigitizerTypeToShapeClassName(std::int32_t Code, std::string& Name)
{
    const TDigitizerTypeEntry* entry = EntryOf(Code);
    Name = entry ? std::string(entry->ShapeClassName) : std::string();
}

void TextToShapeClassName(std::string_view Text, std::string& Name)
{
    DigitizerTypeToShapeClassName(TextToDigitizerType(Text), Name);
}
