#pragma once
// The question "询问" of the pillar conversion without its widgets: which
// pillars the walls get, "暗柱" (0, chosen at start) or "端柱" (1); the third
// choice "砼墙" is kept but never shown. Only "确定" answers.
namespace kvld {

class TWallPillarDistConfirm {
public:
    // The radio group's items in order; "砼墙" is hidden.
    static constexpr int kHidden = 0;
    static constexpr int kConcreteWall = 1;
    static constexpr int kEnd = 2;

    void SelectItem(int Item) { FItem = Item == kConcreteWall ? FItem : Item; }
    int GetItem() const { return FItem; }
    // 0 for "暗柱", 1 for "端柱".
    int GetChoice() const { return FItem == kEnd ? 1 : 0; }

private:
    int FItem = kHidden;
};

} // namespace kvld
