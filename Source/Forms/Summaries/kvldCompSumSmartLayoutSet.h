#pragma once
// What the dialog "展示列设置" does without its widgets: the available columns
// and the chosen ones in their order, and the refusal of an empty choice.
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

class TSmartLayoutChoice {
public:
    // Copies of both lists.
    void Fill(const std::vector<std::string>& Available, const std::vector<std::string>& Chosen);
    const std::vector<std::string>& Available() const { return FAvailable; }
    const std::vector<std::string>& Chosen() const { return FChosen; }

    // Appends the available column at Index unless chosen already (ASCII case
    // ignored); nothing for an index outside the list.
    void Add(int Index);
    void SelectAll() { FChosen = FAvailable; }
    void Clear() { FChosen.clear(); }
    // Removes the chosen columns at those indexes.
    void Remove(std::vector<int> Indexes);
    // Moves the chosen column one place; answers its new index (the old one
    // when it cannot move).
    int Move(int Index, int Direction);
    // Raises kvld::Exception "展示列选项不能为空" for an empty choice.
    void Accept() const;

private:
    std::vector<std::string> FAvailable;
    std::vector<std::string> FChosen;
};

} // namespace kvld
