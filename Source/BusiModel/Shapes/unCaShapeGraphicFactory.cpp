#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"

#include "BusiModel/Shapes/kvldShapesState.h"
#include "BusiModel/Shapes/unCaShapeNone.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

std::string TCaShapeGraphicFactory::NormalizeName(std::string_view Name) const { return kvld::UpperCase(Name); }

std::vector<TCaShapeGraphicFactory::TEntry>::const_iterator
TCaShapeGraphicFactory::LowerBound(const std::string& Key) const
{
    return std::lower_bound(FClasses.begin(), FClasses.end(), Key,
                            [](const TEntry& Entry, const std::string& K) { return Entry.Key < K; });
}

int TCaShapeGraphicFactory::IndexOfName(std::string_view Name) const
{
    const std::string key = NormalizeName(Name);
    const auto it = LowerBound(key);
    return it != FClasses.end() && it->Key == key ? static_cast<int>(it - FClasses.begin()) : -1;
}

const kvld::TShapeGraphicClass* TCaShapeGraphicFactory::GetClass(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FClasses[static_cast<std::size_t>(Index)].Class : nullptr;
}

int TCaShapeGraphicFactory::RegisterClass(const kvld::TShapeGraphicClass* Class)
{
    if (!Class || !Class->Info)
        return -1;
    std::string key = NormalizeName(Class->Info->FName);
    const auto it = LowerBound(key);
    if (it != FClasses.end() && it->Key == key)
        return -1;
    const auto placed = FClasses.insert(it, TEntry{std::move(key), Class});
    return static_cast<int>(placed - FClasses.begin());
}

void TCaShapeGraphicFactory::UnregisterClass(const kvld::TShapeGraphicClass* Class)
{
    if (!Class || !Class->Info)
        return;
    if (const int index = IndexOfName(Class->Info->FName); index >= 0)
        FClasses.erase(FClasses.begin() + index);
}

const kvld::TShapeGraphicClass* TCaShapeGraphicFactory::FindClass(std::string_view Name) const
{
    return GetClass(IndexOfName(Name));
}

TCaShapeGraphic* TCaShapeGraphicFactory::CreateByName(TCaShapeData* Data, std::string_view Name) const
{
    const kvld::TShapeGraphicClass* graphicClass = FindClass(Name);
    return Data && graphicClass ? graphicClass->Create(Data) : nullptr;
}

TCaShapeGraphicFactory& GetShapeGraphicFactory() { return *kvld::ShapesState().FGraphicFactory; }

namespace {
// The codes of TDigitizerType, which is declared above this folder.
enum : int {
    kDtPoint = 1,
    kDtLines = 2,
    kDtSegment = 3,
    kDtArea = 4,
    kDtLineArea = 5,
    kDtBoardSteelLine = 6,
    kDtSpanBoardSteelLine = 7,
    kDtNote = 8,
};
} // namespace

const char* kvld::GraphicClassNameFor(int DigitizerType, bool RoundPending)
{
    switch (DigitizerType) {
    case kDtPoint:
        return "TCaShapePoint";
    case kDtLines:
        return "TCaShapeLine";
    case kDtSegment:
        return "TCaShapeSegment";
    case kDtArea:
        return RoundPending ? "TCaShapeAreaRound" : "TCaShapeArea";
    case kDtLineArea:
        return RoundPending ? "TCaShapeLineAreaRound" : "TCaShapeLineArea";
    case kDtBoardSteelLine:
        return "TCaShapeSteelLine";
    case kDtSpanBoardSteelLine:
        return "TCaShapeSpanSteelLine";
    case kDtNote:
        return "TCaShapeNote";
    default:
        return "TCaShapeNone";
    }
}

void kvld::RegisterShapeGraphicClasses()
{
    GetShapeGraphicFactory().RegisterClass(GraphicClassOf<TCaShapeNone>());
}
