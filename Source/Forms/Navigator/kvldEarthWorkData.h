#pragma once
// What the earthwork base data page shows, without its widgets: for the table
// chosen by its radio buttons, the grid that shows it, the captions of the
// name/value grid and the rows, each numbered from 1.
#include <string>
#include <vector>

class TCaEarthWorkBaseDataList;

namespace kvld {

// The radio buttons in their order on the toolbar.
enum class TEarthTable { EarthCubage, SetSlope, BaseConstruct, SlotConstruct };
// The three grids: the name/value grid, the slope grid and the trench grid.
enum class TEarthGrid { BaseSetting, SetSlope, SlotConstruct };

struct TEarthTableShow {
    TEarthGrid FGrid = TEarthGrid::BaseSetting;
    // The captions of the name/value grid's columns 1 and 2; empty: unchanged.
    std::vector<std::string> FCaptions;
    // The cells of every row, the row number first.
    std::vector<std::vector<std::string>> FRows;
};

// Nothing bound (List nullptr) gives the grid with no rows.
TEarthTableShow ShowEarthTable(const TCaEarthWorkBaseDataList* List, TEarthTable Checked);

} // namespace kvld
