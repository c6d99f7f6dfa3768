#pragma once
// The picture files of an item: picture, thumbnail and icon, kept in the
// sub-folders "图片", "缩略图" and "图标" of a folder, each named by the item's
// identity (its GUID).
#include <array>
#include <filesystem>
#include <string_view>

namespace kvld {

// The three paths, picture first.
std::array<std::filesystem::path, 3> ImageFilePaths(const std::filesystem::path& Folder, std::string_view Name);

// The file of Base's folder named Base's file name with any extension (or
// none), other than Except; empty when there is none.
std::filesystem::path FindImageFile(const std::filesystem::path& Base, const std::filesystem::path& Except = {});

// Copies the files of Name in Folder that exist (named Name with the extension
// of their format, or none) to ToName with the same extension in ToFolder, each
// through a temporary file renamed over the old one when complete, and removes
// the target's files of ToName in other formats; a picture that does not exist
// at the source is left alone at the target. False when a copy
// failed (what was copied stays). Copying a set onto itself does nothing.
bool CopyImageFiles(const std::filesystem::path& Folder, std::string_view Name, const std::filesystem::path& ToFolder,
                    std::string_view ToName);

// Deletes, in each of the three sub-folders of Folder, every file named Name
// with any one extension or none. An empty Name is a key too: the pictures of
// an item without identity are the files named by an extension alone. Nothing
// without a folder.
void DeleteImageFiles(const std::filesystem::path& Folder, std::string_view Name);

} // namespace kvld
