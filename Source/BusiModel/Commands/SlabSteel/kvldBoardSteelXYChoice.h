#pragma once
// What "智能布置" hands the slab main-bar commands for the XY direction: per
// bar layer and direction a chosen definition or a typed notation, and the
// reference axis net. Definitions and the net are held by weak handle: one
// deleted meanwhile reads as not chosen.
#include <array>
#include <string>

class TCaBaseAxisNet;
class TCaComponentSet;
class TCaProject;

namespace kvld {

// The entries in their order: top X, top Y, bottom X, bottom Y, middle X,
// middle Y, temperature X, temperature Y.
enum TBoardSteelXYEntryIndex { xyTopX, xyTopY, xyBottomX, xyBottomY, xyMiddleX, xyMiddleY, xyTempX, xyTempY };
inline constexpr int kBoardSteelXYEntries = 8;
// A steel parameter's text of a definition ("钢筋信息", "类别", "左标注"):
// its section's; empty without one.
std::string SetSteelText(const TCaComponentSet& Set, const char* Name);
void SetSetSteelText(TCaComponentSet& Set, const char* Name, const std::string& Value);
// The slab bar section of the definition's kind (a new one from the shape
// store, calculated); the definition keeps its own without one.
void AttachBarSection(TCaComponentSet& Set);
// The bar layer of entry I: "面筋", "底筋", "中间层筋", "温度筋".
const char* BoardSteelXYLayer(int I);

struct TBoardSteelXYEntry {
    TCaComponentSet* Set = nullptr;
    std::string Notation;
};

class TBoardSteelXYChoice {
public:
    std::array<TBoardSteelXYEntry, kBoardSteelXYEntries> Entries;
    TCaBaseAxisNet* AxisNet = nullptr;

    void Clear() { *this = TBoardSteelXYChoice(); }
    const std::string& GetNotation(int I) const { return Entries.at(I).Notation; }
    // The entry's definition while it is still one of the project's; nullptr.
    TCaComponentSet* GetSet(int I, TCaProject* Project) const;
    // The reference net while it is still one of the project's; nullptr.
    TCaBaseAxisNet* GetAxisNet(TCaProject* Project) const;
};

} // namespace kvld
