#pragma once
// The desktop's trash (the freedesktop.org trash rules): a folder or file moved
// there keeps a note of where it came from, so that file managers can restore it.
#include <filesystem>

namespace kvld {

// Moves the file or folder into the user's trash ($XDG_DATA_HOME/Trash). False,
// with nothing moved, when the trash cannot take it (it lies on another file
// system, or the trash cannot be made).
bool MoveToTrash(const std::filesystem::path& Path);

} // namespace kvld
