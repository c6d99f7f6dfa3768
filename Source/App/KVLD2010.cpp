// The workbench program. Its one optional argument names a project main file
// (".ctf") or an archive (".KVL") to open once the main window is shown.
#include "App/kvldApplication.h"
#include "App/kvldStartup.h"
#include "Platform/Core/kvldAppFolders.h"

#include <filesystem>

int main(int argc, char** argv)
{
    kvld::TKvldApplication application(argc, argv);
    kvld::TStartupOptions options;
    options.FArguments.assign(argv, argv + argc);
#ifdef KVLD_BUILD_DATA_FOLDER
    // Run from the build tree, the shipped files are those of the sources and
    // the libraries those the build made.
    if (!std::filesystem::exists(kvld::ProgramFolder() / "系统数据")) {
        options.FProgramDataFolder = KVLD_BUILD_DATA_FOLDER;
        options.FLibraryRootFolder = KVLD_BUILD_LIBRARY_ROOT;
    }
#endif
    return kvld::RunWorkbench(application, options);
}
