#pragma once
// What the two picking dialogs of the subtotal windows ("层次设置" and
// "展示列设置") decide without their widgets: entries taken from an offered
// list into an ordered chosen list, moved, removed, and checked before OK.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

class TListPick {
public:
    std::vector<std::string> Offered;
    std::vector<std::string> Chosen;
    // Levels that the chosen list must hold ("必须选择<…>").
    std::vector<std::string> Required;
    // The refusal of an empty chosen list.
    std::string EmptyText;

    // Adds the offered entry unless it is chosen already.
    void Add(int OfferedIndex);
    void AddAll() { Chosen = Offered; }
    // Removes the chosen entries at the (ascending or not) indexes.
    void Remove(std::vector<int> Indexes);
    void Clear() { Chosen.clear(); }
    // The entry's new index; the same index at the end or without selection.
    int MoveUp(int Index);
    int MoveDown(int Index);
    // The refusal of OK; nullopt when the choice is accepted.
    std::optional<std::string> Refusal() const;
};

} // namespace kvld
