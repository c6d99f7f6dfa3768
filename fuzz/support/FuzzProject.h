#pragma once
// Opening a project folder's main file the way the workbench opens it: the
// private copy of an enciphered main file, the load and the after-open steps.
// A model failure is an answer, not a finding.
#include <filesystem>
#include <string_view>

namespace kvld::fuzz {

inline constexpr std::string_view kMainFile = "Velcar土建工程主文件.ctf";

void OpenProject(const std::filesystem::path& MainFile);

} // namespace kvld::fuzz
