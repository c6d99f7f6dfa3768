#pragma once
// The layout file of a summary window: root "root", one element named after
// the window's part, in it "VER" (the layout version) and one Base64 text per
// grid, the grid's layout text in the system code page. Widget-free: the
// window hands in and takes out the grids' layout texts.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

struct TLayoutText {
    std::string FName;
    // The grid's layout text (UTF-8); empty writes an empty element.
    std::string FText;
};

// A new file with the version and the entries in order, written through a
// temporary file renamed over the old one; its folder is created. False when
// it could not be written (the old file is then left as it was).
bool WriteLayoutFile(const std::filesystem::path& File, std::string_view Element, std::string_view Version,
                     const std::vector<TLayoutText>& Entries);
// The entries of the file that are present, not empty and decode; nothing
// when the file is missing or damaged, or, with a MinVersion, when its "VER"
// is older (ordinal text comparison). An empty MinVersion compares nothing.
std::vector<TLayoutText> ReadLayoutFile(const std::filesystem::path& File, std::string_view Element,
                                        std::string_view MinVersion);

} // namespace kvld
