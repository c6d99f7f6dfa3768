#pragma once
// What the hoop choice dialog "选择箍筋" decides without its widgets: the limb
// counts of the B and H sides, the layouts of each side read from the hoop
// limb database, the layout chosen on each side, the combined section
// picture and the limbs text and code the callers read.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaHoopSteelLimbsDataItem;
class TCaHoopSteelLimbsDBReader;

namespace kvld {

class TBitmap32;

class TChooseHoopSteel {
public:
    enum TSide { sdB, sdH };
    struct TRect {
        int Left = 0, Top = 0, Width = 0, Height = 0;
        bool operator==(const TRect&) const = default;
    };

    // The program's reader unless another is given.
    explicit TChooseHoopSteel(TCaHoopSteelLimbsDBReader* Reader = nullptr);
    ~TChooseHoopSteel();

    // The limb counts a side can take: "2" to "10".
    static const std::vector<std::string>& LimbCounts();

    // Limbs "B*H" (kept when empty) and the 1-based layouts of both sides;
    // the pictures shown are the B side's.
    void InitChoice(std::string_view Limbs, int BNumber, int HNumber);
    // Shows the side's pictures, its own count and chosen layout kept.
    void ShowSide(TSide Side);
    // A new count for the shown side, whose first layout becomes chosen.
    void ChooseCount(std::string_view Count);
    // A click on the shown side's picture at Position (0-based).
    void Click(int Position);
    // "确定": the limbs text takes the counts chosen.
    void Confirm() { FLimbs = FBCount + "*" + FHCount; }

    TSide ShownSide() const { return FShown; }
    const std::string& Count(TSide Side) const { return Side == sdB ? FBCount : FHCount; }
    // The 0-based layout of the shown side the grid selects; -1 without pictures.
    int SelectedPosition() const;
    const std::vector<TBitmap32*>& Pictures() const { return FPictures; }
    std::string Caption() const { return "选择箍筋-[" + FBCount + " x " + FHCount + "]"; }
    const std::string& Limbs() const { return FLimbs; }
    int GetBSideIndex() const { return FBIndex + 1; }
    int GetHSideIndex() const { return FHIndex + 1; }
    // "0301/0401" for 3 B limbs and 4 H limbs.
    std::string GetSteelLimbs() const;
    // The picture of the chosen pair of layouts; null until both sides have one.
    const TBitmap32* Combination() const;
    // Where a Width by Height picture goes, centred, in a view of ViewWidth
    // by ViewHeight; empty for an empty picture.
    static TRect PreviewRect(int ViewWidth, int ViewHeight, int Width, int Height);

private:
    using TItems = std::vector<std::unique_ptr<TCaHoopSteelLimbsDataItem>>;
    void Load(TSide Side);
    void UpdatePreview();
    TItems& Items(TSide Side) { return Side == sdB ? FBItems : FHItems; }
    int& Index(TSide Side) { return Side == sdB ? FBIndex : FHIndex; }

    TCaHoopSteelLimbsDBReader& FReader;
    std::string FLimbs = "2*2";
    std::string FBCount = "2";
    std::string FHCount = "2";
    int FBIndex = 0;
    int FHIndex = 0;
    TSide FShown = sdB;
    TItems FBItems;
    TItems FHItems;
    std::unique_ptr<TCaHoopSteelLimbsDataItem> FCombination;
    bool FHasCombination = false;
    std::vector<TBitmap32*> FPictures;
};

} // namespace kvld
