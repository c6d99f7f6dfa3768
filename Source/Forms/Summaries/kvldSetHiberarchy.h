#pragma once
// What the grouping level dialog ("层次设置") decides without its widgets: which
// levels the component summary tree shows and in which order. Among the chosen
// levels "专业" stands before "构件大类" and "构件大类" before "构件小类";
// "楼层" may stand anywhere.
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

class TSetHiberarchy {
public:
    // The four levels in their default order, also the available list.
    static const std::vector<std::string>& AvailableLevels();

    // Appends the project's current levels to the chosen ones.
    void SetLevels(const std::vector<std::string>& Levels);
    const std::vector<std::string>& GetChosen() const { return FChosen; }
    // The selected chosen level; -1 for none.
    int GetSelected() const { return FSelected; }
    void SetSelected(int Index) { FSelected = Index; }

    // Double click on an available level: adds it at its place unless chosen.
    void AddLevel(std::string_view Level);
    // Double click on a chosen level: removes the selected one.
    void RemoveSelected();
    // "提高" and "降低": a move that would break the order does nothing.
    void MoveUp();
    void MoveDown();
    // "全选" and "恢复默认" choose the four levels in their default order.
    void SelectAll();
    // "清除".
    void Clear();
    // "确定": raises "所选层次不能为空" for an empty choice.
    void Confirm() const;

private:
    bool IsChosen(std::string_view Level) const;
    void InsertBefore(std::string_view Level, std::initializer_list<std::string_view> Anchors);

    std::vector<std::string> FChosen;
    int FSelected = -1;
};

} // namespace kvld
