#pragma once
// The registry of the notation analyser classes: kept sorted by class name in
// ordinal (byte-wise, case-sensitive) order, so that the program's analysis
// list, made from it, visits the analysers in that order.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaSteelAnalysisFactory {
public:
    using TMaker = std::unique_ptr<TCaBaseSteelAnalysis> (*)();
    struct TEntry {
        std::string FName;
        TMaker FMaker = nullptr;
    };

    TCaSteelAnalysisFactory() = default;
    TCaSteelAnalysisFactory(const TCaSteelAnalysisFactory&) = delete;
    TCaSteelAnalysisFactory& operator=(const TCaSteelAnalysisFactory&) = delete;

    // The index of the class by halving; -1 when absent.
    int IndexOfClass(std::string_view Name) const;
    // The index where the class went in; -1 when its name is there already.
    int RegisterClass(std::string_view Name, TMaker Maker);
    void UnregisterClass(std::string_view Name);
    // nullptr when absent.
    const TEntry* FindClass(std::string_view Name) const;
    // A new analyser of the class; nullptr when absent.
    std::unique_ptr<TCaBaseSteelAnalysis> CreateByName(std::string_view Name) const;
    int GetCount() const { return static_cast<int>(FEntries.size()); }
    // nullptr outside 0..Count-1.
    const TEntry* GetClass(int Index) const;

private:
    std::vector<TEntry> FEntries;
};

// The program's registry, made on first use.
TCaSteelAnalysisFactory& GetSteelAnalysisFactory();

// Appends one new analyser of every registered class, in the registry's order.
void FillSteelAnalysisList(TCaSteelAnalysisList& List);

namespace kvld {

// The program's analysis list made afresh from the registry; registering and
// unregistering units call it after they change the registry.
void RefillSteelAnalysisList();

} // namespace kvld
