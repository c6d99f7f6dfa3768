#pragma once
// What "智能布置" decides without its widgets: the definitions of the current
// floor listed per bar layer, the axis nets offered as reference, and the
// entries taken from the typed or chosen texts on "确定".
#include "BusiModel/Commands/SlabSteel/kvldBoardSteelXYChoice.h"

#include <array>
#include <string>
#include <vector>

class TCaBaseAxisNet;
class TCaComponentSet;
class TCaProject;

namespace kvld {

struct TBoardSteelXYItem {
    std::string Text;
    TCaComponentSet* Set = nullptr;
};

struct TBoardSteelXYNet {
    std::string Text;
    TCaBaseAxisNet* Net = nullptr;
};

class TBoardSteelXYDispose {
public:
    // The items of the eight layer boxes, in the entries' order.
    std::array<std::vector<TBoardSteelXYItem>, kBoardSteelXYEntries> Items;
    std::vector<TBoardSteelXYNet> Nets;
    TBoardSteelXYChoice Results;
    TCaProject* Project = nullptr;

    // The definitions of the current sheet's floor and the category of the
    // project's current definition ("板" or "基础工程"), and every net that
    // is not an arc net. False, and nothing changed, without them.
    bool LoadFromProject(TCaProject* Project);
    // The raft kinds have no temperature bars.
    static bool HidesTemperature(const std::string& SubClass);
    // Whether the last load hid the temperature group.
    bool GetTemperatureHidden() const { return FTemperatureHidden; }
    // Entry I from its box's text: "-" read as "@", the item's definition
    // when the text is one of its items, a typed notation checked. False
    // with the checker's message for a notation it refuses.
    bool TakeEntry(int I, const std::string& Text, std::string& Message);
    // The reference net: the item named Text when Ticked, else none.
    void TakeAxisNet(bool Ticked, const std::string& Text);

private:
    void ClearEntries();
    bool FTemperatureHidden = false;
};

} // namespace kvld
