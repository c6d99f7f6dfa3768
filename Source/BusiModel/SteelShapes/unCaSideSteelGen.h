#pragma once
// The records with which side bars are spread over the steel lines of a
// section: one per line, with the share of the side bars its length is worth
// and the side bars placed on it so far, and their list with its two sorts.
#include <cstdint>
#include <memory>
#include <vector>

class TCaCustomSteelDigitizerShape;

class TCaSideSteelGen {
public:
    std::int32_t LineSIX = 0;
    std::int32_t StartSIX = 0;
    std::int32_t EndSIX = 0;
    // The line's length over (total length of the lines / side bars to place).
    double Share = 0;
    // Not owned.
    std::vector<TCaCustomSteelDigitizerShape*> SideBars;
};

class TCaSideSteelGenList {
public:
    TCaSideSteelGen& Add();
    int GetCount() const { return static_cast<int>(FItems.size()); }
    TCaSideSteelGen& GetItem(int Index) const { return *FItems.at(Index); }

    // Largest fractional part of Share first; true.
    bool SortByFraction();
    // Increasing LineSIX; true.
    bool SortByLineSIX();

private:
    std::vector<std::unique_ptr<TCaSideSteelGen>> FItems;
};
