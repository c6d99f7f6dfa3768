#pragma once
// The grouping choices of the subtotal windows' "层次结构展示" boxes: level
// lists joined by ",", read from and appended to a grouping file.
#include <filesystem>
#include <string>
#include <vector>

namespace kvld {

std::vector<std::string> SplitLevels(const std::string& Text);
std::string JoinLevels(const std::vector<std::string>& Levels);
// The file's choices. A missing file starts as the program's shipped file of
// that name, else with the default choice.
std::vector<std::string> LoadGroupings(const std::filesystem::path& File);
// A choice not yet offered joins the box before its last item
// ("自定义层次结构") and the end of the file; one offered already changes
// nothing.
void AddGrouping(std::vector<std::string>& Items, const std::string& Grouping, const std::filesystem::path& File);

} // namespace kvld
