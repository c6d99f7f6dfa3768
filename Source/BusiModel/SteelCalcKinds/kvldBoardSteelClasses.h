#pragma once
// The slab steel classes of the steel calculation: the shapes of the
// support-crossing bar components, the slab steel data under the six slab
// and raft bar-component words, and the temperature bar; and the slab
// notation analysis classes, which the analysis registry takes by name.
#include <memory>
#include <span>
#include <string_view>

class TCaBaseSteelAnalysis;

void RegisterBoardSteelDataClasses();
void UnregisterBoardSteelDataClasses();

namespace kvld {

struct TBoardAnalysisClass {
    std::string_view FName;
    std::unique_ptr<TCaBaseSteelAnalysis> (*FMaker)();
};

std::span<const TBoardAnalysisClass> BoardSteelAnalysisClasses();

} // namespace kvld
