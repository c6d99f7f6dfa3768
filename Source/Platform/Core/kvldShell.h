#pragma once
// Handing a file to the desktop: the program the user chose for its type opens it.
#include <filesystem>

namespace kvld {

// Starts the desktop's opener (xdg-open) for the file with an argument vector,
// never through a shell, and does not wait for it. False when it cannot be started.
bool OpenWithDefaultProgram(const std::filesystem::path& File);

} // namespace kvld
