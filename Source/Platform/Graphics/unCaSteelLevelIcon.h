#pragma once
// The pictures of the steel grade symbols that the steel reports print beside
// each bar: one bitmap per grade letter, read once at start from "<letter>.bmp"
// files of a folder.
#include "Platform/Graphics/kvldBitmap32.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaSteelLevelIcon {
public:
    // Empty when the grade's file is missing or unreadable.
    std::shared_ptr<kvld::TBitmap32> Bitmap = std::make_shared<kvld::TBitmap32>();
    std::string Level;
    std::string Extension = ".bmp";
};

class TCaSteelLevelIconList {
public:
    // The grade letters in the order the icons are read.
    static const std::vector<std::string>& Levels();

    // Appends one icon per grade letter, each with the bitmap of
    // Folder / (letter + ".bmp") when that file exists.
    void Fill(const std::filesystem::path& Folder);
    // The bitmap of the last icon of exactly that letter; nullptr when none
    // (grade names such as "HRB400" are no keys).
    std::shared_ptr<const kvld::TBitmap32> FindBitmap(std::string_view Level) const;
    int Count() const { return static_cast<int>(FIcons.size()); }
    const TCaSteelLevelIcon& Icon(int Index) const { return FIcons.at(static_cast<std::size_t>(Index)); }
    void Clear() { FIcons.clear(); }

private:
    std::vector<TCaSteelLevelIcon> FIcons;
};

// The program's one icon list, filled at start-up and emptied at shut-down.
TCaSteelLevelIconList& SteelLevelIcons();
