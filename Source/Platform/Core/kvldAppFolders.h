#pragma once
// The folders the program finds its shipped files in: its own folder, the
// program data folder whose "系统数据" holds the shipped settings and tables, and
// the library root folder that holds the bill and quota libraries (both set at
// start-up).
#include <filesystem>

namespace kvld {

// The folder of the running program file; empty when the system cannot tell.
const std::filesystem::path& ProgramFolder();

// The program's temporary folder: the system's, else the program folder.
std::filesystem::path TempFolder();

// The library root folder; empty until start-up sets it.
std::filesystem::path LibraryRootFolder();
void SetLibraryRootFolder(const std::filesystem::path& Folder);

// The folder that holds the shipped "系统数据": the program folder unless
// start-up was given another one.
std::filesystem::path ProgramDataFolder();
void SetProgramDataFolder(const std::filesystem::path& Folder);

// The per-user folder that overlays the program folder for what the program
// writes there at run time: "KVLD2010" in the user's data folder; the program
// data folder when the user has no home folder.
std::filesystem::path UserProgramFolder();

} // namespace kvld
