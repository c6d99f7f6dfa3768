#include "Forms/CadTables/kvldCadTablesStartup.h"

#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "Forms/CadTables/fmReplaceAll.h"
#include "Forms/CadTables/kvldCadSheetConfirmInstall.h"
#include "Platform/Core/kvldAppFolders.h"

#include <spdlog/spdlog.h>

void kvld::StartCadTables()
{
    const std::filesystem::path file = FindWordsDB({ProgramDataFolder(), LibraryRootFolder()});
    if (const std::string reason = GetChsWordSeg().LoadWordsDB(file, false); !reason.empty())
        spdlog::warn("CAD表列头词库未能加载: {}", reason);
    ReplaceAllForm();
    InstallCADSheetConfirmForm();
}
