#pragma once
// The small icons that placed components draw at their points, read from the
// picture files of their definitions and templates (and the other pictures
// that a component shows of itself). A sheet asks for them at
// every paint and the model cannot hold bitmaps in its undo pages, so the icons
// are kept here, outside the model, and a folder is searched again only when
// it or the file found in it changed.
#include "BusiModel/BluePrint/kvldComponentPictures.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kvld {

class TComponentIconCache {
public:
    // The program's cache, kept in the application context (the sheets draw on
    // the GUI thread only).
    static TComponentIconCache& Instance();

    // The icon (or another of the three pictures) named Name among the
    // pictures kept in LoadSavePath; nullptr when either text is empty or
    // there is no such file. Valid until the next call.
    const TBitmap32* Find(const std::filesystem::path& LoadSavePath, std::string_view Name,
                          TComponentPictures::TKind Kind = TComponentPictures::ckIcon);

private:
    struct TEntry {
        std::filesystem::file_time_type FFolderTime;
        std::filesystem::path FFile;
        std::filesystem::file_time_type FFileTime;
        std::uintmax_t FFileSize = 0;
        std::unique_ptr<TComponentPictures> FPictures;
        TComponentPictures::TKind FKind = TComponentPictures::ckIcon;
    };
    static bool IsCurrent(const TEntry& Entry);
    static TEntry Read(const std::filesystem::path& LoadSavePath, std::string_view Name,
                       TComponentPictures::TKind Kind);

    // Enough for every definition of a large project; cleared when exceeded.
    static constexpr std::size_t kMaxEntries = 512;
    std::map<std::string, TEntry, std::less<>> FEntries;
};

} // namespace kvld
