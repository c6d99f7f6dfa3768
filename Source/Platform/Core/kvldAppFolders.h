#pragma once
// The folders the program finds its shipped files in: its own folder, and the
// library root folder that holds the bill and quota libraries (set at start-up).
#include <filesystem>

namespace kvld {

// The folder of the running program file; empty when the system cannot tell.
const std::filesystem::path& ProgramFolder();

// The library root folder; empty until start-up sets it.
std::filesystem::path LibraryRootFolder();
void SetLibraryRootFolder(const std::filesystem::path& Folder);

} // namespace kvld
