#pragma once
// Points the context's program data folder at Folder for the life of the scope,
// so that a test can ship its own "系统数据" (or none) without touching the tree's.
#include "Platform/Core/kvldAppFolders.h"

#include <filesystem>

namespace kvld::test {

class TProgramDataScope {
public:
    explicit TProgramDataScope(const std::filesystem::path& Folder) : FPrevious(ProgramDataFolder())
    {
        SetProgramDataFolder(Folder);
    }
    ~TProgramDataScope() { SetProgramDataFolder(FPrevious); }
    TProgramDataScope(const TProgramDataScope&) = delete;
    TProgramDataScope& operator=(const TProgramDataScope&) = delete;

private:
    std::filesystem::path FPrevious;
};

} // namespace kvld::test
