#pragma once
// What a folder holds, for tests that compare folders after packing, copying
// or a failed write.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace kvld::test {

// The bytes of a file; empty when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file below the folder by its relative path ("/" between elements),
// with its bytes.
inline std::map<std::string, std::string> FolderFiles(const std::filesystem::path& Folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(Folder).generic_string()] = FileBytes(entry.path());
    return files;
}

} // namespace kvld::test
