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

// A new analyser of the entry's class that knows its class name.
std::unique_ptr<TCaBaseSteelAnalysis> Make(const TCaSteelAnalysisFactory::TEntry* Entry)
{
    auto analysis = Entry && Entry->FMaker ? Entry->FMaker() : nullptr;
    if (analysis)
        analysis->SetClassName(Entry->FName);
    return analysis;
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
    return Make(FindClass(Name));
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
        if (auto analysis = Make(factory.GetClass(i)))
            List.push_back(std::move(analysis));
}

namespace kvld {

void RefillSteelAnalysisList()
{
    SteelAnalysisList().clear();
    FillSteelAnalysisList(SteelAnalysisList());
}

} // namespace kvld
