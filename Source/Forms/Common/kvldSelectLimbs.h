#pragma once
// What the limb layout dialog "选择箍筋" decides without its widgets: the
// layouts of one limb count read from the hoop limb database, their
// pictures for the grid, and the chosen layout's number (1-based).
#include <memory>
#include <string_view>
#include <vector>

class TCaHoopSteelLimbsDataItem;
class TCaHoopSteelLimbsDBReader;

namespace kvld {

class TBitmap32;

class TSelectLimbs {
public:
    // The program's reader unless another is given.
    explicit TSelectLimbs(TCaHoopSteelLimbsDBReader* Reader = nullptr);
    ~TSelectLimbs();

    // The layouts of the limb count, in the order of their IDs.
    void LoadLayouts(std::string_view Limbs);
    // Nothing for an empty count; else the layouts of the count, with layout
    // Number chosen, the first when Number is past the last layout. Number 0
    // chooses none until a picture is clicked.
    void ShowLimbLayouts(std::string_view Limbs, int Number);
    // A click on the picture at Position (0-based).
    void Click(int Position) { FSelected = Position; }
    int GetSelectedLayoutNo() const { return FSelected + 1; }
    // The 0-based position the grid selects; -1 for none.
    int SelectedPosition() const { return FSelected; }

    const std::vector<TBitmap32*>& Pictures() const { return FPictures; }
    const std::vector<std::unique_ptr<TCaHoopSteelLimbsDataItem>>& Items() const { return FItems; }

private:
    TCaHoopSteelLimbsDBReader& FReader;
    std::vector<std::unique_ptr<TCaHoopSteelLimbsDataItem>> FItems;
    std::vector<TBitmap32*> FPictures;
    int FSelected = 0;
};

} // namespace kvld
