#pragma once
// The save folders the drawing splitter remembers: the ITEM children of
// SplitSaveDir in the work-directory settings file, most recent first, each a
// folder with a trailing backslash. A missing settings file turns remembering
// off without a word.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// The folder text with a trailing separator ("\" added unless it ends in one).
std::string WithTrailingBackslash(std::string_view Folder);

class TSplitSaveDirs {
public:
    static constexpr std::size_t kKept = 5;

    // The remembered folders of the settings file, when it exists.
    void Load(const std::filesystem::path& SettingsFile);
    // Keeps the first five and, when the settings file exists, writes them
    // back as the ITEM children of SplitSaveDir (made when missing).
    void Save(const std::filesystem::path& SettingsFile);

    const std::vector<std::string>& Items() const { return FItems; }
    // The folder chosen from the list goes to the top.
    void Choose(std::size_t Index);
    // A folder a piece is saved to is listed at the top unless listed
    // already; a folder browsed to goes to the top in any case. Both answer
    // the folder with its trailing separator.
    std::string Add(std::string_view Folder);
    std::string Browsed(std::string_view Folder);

private:
    std::vector<std::string> FItems;
};

} // namespace kvld
