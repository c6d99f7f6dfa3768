/*
 * Splits and joins comma-separated level lists, and keeps such lists in a grouping file that
 * LoadGroupings reads and AddGrouping extends, both seeding a missing file from the shipped one
 * first.
 */
#include "Forms/Summaries/kvldGroupingChoices.h"

#include "Library/DataView/unHiberarchySubTotalShow.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldSafeFile.h"

#include <algorithm>
#include <system_error>

namespace kvld {

namespace {

// The user's grouping file starts as the choices the program ships under the
// same name, when it ships them; the shipped file itself is never written.
void StartFromShipped(const std::filesystem::path& File)
{
    std::error_code error;
    if (std::filesystem::exists(File, error))
        return;
    const std::filesystem::path shipped = ProgramDataFolder() / "系统数据" / File.filename();
    // When File is the shipped path itself there is nothing to copy.
    if (shipped == File || !std::filesystem::is_regular_file(shipped, error))
        return;
    std::filesystem::create_directories(File.parent_path(), error);
    CopyFileOver(shipped, File);
}

} // namespace

std::vector<std::string> SplitLevels(const std::string& Text)
{
    std::vector<std::string> levels;
    std::size_t start = 0;
    // The bound includes the size, so a trailing comma yields a last empty level and empty text
    // yields one empty level. For "A,B" start goes 0, 2, 4 and the levels are "A" and "B".
    while (start <= Text.size()) {
        const std::size_t comma = std::min(Text.find(',', start), Text.size());
        levels.push_back(Text.substr(start, comma - start));
        start = comma + 1;
    }
    return levels;
}

std::string JoinLevels(const std::vector<std::string>& Levels)
{
    std::string text;
    for (const std::string& level : Levels)
        text += (text.empty() ? "" : ",") + level;
    return text;
}

std::vector<std::string> LoadGroupings(const std::filesystem::path& File)
{
    StartFromShipped(File);
    THiberarchySubTotalShow file;
    file.LoadFromFile(File);
    return file.HiberarchySubTotalList();
}

void AddGrouping(std::vector<std::string>& Items, const std::string& Grouping, const std::filesystem::path& File)
{
    if (std::find(Items.begin(), Items.end(), Grouping) != Items.end())
        return;
    // With X, Y and Z in the box, the new choice lands between Y and Z; the file is read again
    // below so that its other choices survive the save.
    Items.insert(Items.empty() ? Items.end() : Items.end() - 1, Grouping);
    StartFromShipped(File);
    THiberarchySubTotalShow file;
    file.LoadFromFile(File);
    file.HiberarchySubTotalList().push_back(Grouping);
    file.SaveToFile(File);
}

} // namespace kvld
