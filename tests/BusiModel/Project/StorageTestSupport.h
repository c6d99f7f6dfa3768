#pragma once
// What the tests of objects kept in files of their own share: reading a file
// whole and the files a folder holds.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace kvld::test {

inline std::string ReadText(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& Path, const std::string& Text)
{
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Text;
}

inline std::set<std::string> FileNames(const std::filesystem::path& Folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace kvld::test
