#include "Platform/Core/kvldAppFolders.h"

#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldUserFolders.h"

#include <system_error>

namespace kvld {

const std::filesystem::path& ProgramFolder()
{
    static const std::filesystem::path kFolder = [] {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::filesystem::path() : exe.parent_path();
    }();
    return kFolder;
}

std::filesystem::path TempFolder()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error || folder.empty() ? ProgramFolder() : folder;
}

std::filesystem::path LibraryRootFolder() { return ContextCore().LibraryRootFolder(); }

void SetLibraryRootFolder(const std::filesystem::path& Folder) { ContextCore().SetLibraryRootFolder(Folder); }

std::filesystem::path ProgramDataFolder()
{
    const std::filesystem::path& folder = ContextCore().ProgramDataFolder();
    return folder.empty() ? ProgramFolder() : folder;
}

void SetProgramDataFolder(const std::filesystem::path& Folder) { ContextCore().SetProgramDataFolder(Folder); }

std::filesystem::path UserProgramFolder()
{
    const std::filesystem::path data = XdgDataHome();
    return data.empty() ? ProgramDataFolder() : data / "KVLD2010";
}

} // namespace kvld
