#include "Platform/Core/kvldAppFolders.h"

#include <system_error>

namespace kvld {

namespace {
std::filesystem::path gLibraryRootFolder;
} // namespace

const std::filesystem::path& ProgramFolder()
{
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::filesystem::path() : exe.parent_path();
    }();
    return folder;
}

std::filesystem::path LibraryRootFolder() { return gLibraryRootFolder; }

void SetLibraryRootFolder(const std::filesystem::path& Folder) { gLibraryRootFolder = Folder; }

} // namespace kvld
