#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"

#include <algorithm>

namespace {

// Ordinal order of the names: std::string_view compares bytes as unsigned.
auto LowerBound(const std::vector<TCaSteelAnalysisFactory::TEntry>& Entries, std::string_view Name)
{
    return std::lower_bound(Entries.begin(), Entries.end(), Name,
                            [](const TCaSteelAnalysisFactory::TEntry& Entry, std::string_view Key) {
                                return std::string_view(Entry.FName) < Key;
                            });
}

} // namespace

int TCaSteelAnalysisFactory::IndexOfClass(std::string_view Name) const
{
    const auto found = LowerBound(FEntries, Name);
    return found != FEntries.end() && found->FName == Name ? static_cast<int>(found - FEntries.begin()) : -1;
}

int TCaSteelAnalysisFactory::RegisterClass(std::string_view Name, TMaker Maker)
{
    const auto at = LowerBound(FEntries, Name);
    if (at != FEntries.end() && at->FName == Name)
        return -1;
    const auto index = at - FEntries.begin();
    FEntries.insert(at, TEntry{std::string(Name), Maker});
    return static_cast<int>(index);
}

void TCaSteelAnalysisFactory::UnregisterClass(std::string_view Name)
{
    if (const int index = IndexOfClass(Name); index >= 0)
        FEntries.erase(FEntries.begin() + index);
}

const TCaSteelAnalysisFactory::TEntry* TCaSteelAnalysisFactory::FindClass(std::string_view Name) const
{
    return GetClass(IndexOfClass(Name));
}

std::unique_ptr<TCaBaseSteelAnalysis> TCaSteelAnalysisFactory::CreateByName(std::string_view Name) const
{
    const TEntry* entry = FindClass(Name);
    return entry && entry->FMaker ? entry->FMaker() : nullptr;
}

const TCaSteelAnalysisFactory::TEntry* TCaSteelAnalysisFactory::GetClass(int Index) const
{
    return Index >= 0 && Index < GetCount() ? &FEntries[static_cast<std::size_t>(Index)] : nullptr;
}

TCaSteelAnalysisFactory& GetSteelAnalysisFactory()
{
    static TCaSteelAnalysisFactory factory;
    return factory;
}

void FillSteelAnalysisList(TCaSteelAnalysisList& List)
{
    const TCaSteelAnalysisFactory& factory = GetSteelAnalysisFactory();
    for (int i = 0; i < factory.GetCount(); ++i)
        if (auto analysis = factory.GetClass(i)->FMaker())
            List.push_back(std::move(analysis));
}

namespace kvld {

void RefillSteelAnalysisList()
{
    SteelAnalysisList().clear();
    FillSteelAnalysisList(SteelAnalysisList());
}

} // namespace kvld
