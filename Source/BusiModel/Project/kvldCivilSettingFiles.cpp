#include "BusiModel/Project/kvldCivilSettingFiles.h"

#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldSafeFile.h"

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr const char* kCalcFolder = "计算设置";

bool FileExists(const fs::path& File)
{
    std::error_code ec;
    return fs::is_regular_file(File, ec);
}

// Copies the template of the same name over the project's file; nothing when
// the template is missing.
void CopyTemplate(const fs::path& TemplateFolder, const fs::path& Folder, const std::string& FileName)
{
    const fs::path source = PathWithSeparators(TemplateFolder) / FileName;
    if (!FileExists(source))
        return;
    std::error_code ec;
    fs::create_directories(Folder, ec);
    CopyFileOver(source, Folder / FileName);
}

// Calculation settings a template would never give.
bool LacksSettings(const TCaCalcSettingList& Settings)
{
    return Settings.GetBaseParamSettingList()->GetCount() == 0 || Settings.GetTabWallSettingList()->GetCount() <= 2;
}

} // namespace

fs::path CivilSettingTemplateFolder() { return ProgramFolder() / "系统数据" / kCalcFolder; }

void OpenCalcSettingFiles(TCaCalcSettingList& Settings, TCaCalcSettingParamList& Params, const fs::path& ProjectFolder,
                          const fs::path& TemplateFolder)
{
    const fs::path folder = PathWithSeparators(ProjectFolder) / kCalcFolder;
    const std::string settingsName = Settings.GetFileName();
    const std::string paramsName = Params.GetFileName();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        CopyTemplate(TemplateFolder, folder, settingsName);
    }
    if (!FileExists(folder / paramsName))
        CopyTemplate(TemplateFolder, folder, paramsName);
    Settings.LoadFromFile(folder / settingsName);
    Params.LoadFromFile(folder / paramsName);
    if (LacksSettings(Settings)) {
        CopyTemplate(TemplateFolder, folder, settingsName);
        Settings.LoadFromFile(folder / settingsName);
    }
}

void OpenEarthWorkBaseDataFile(TCaEarthWorkBaseDataList& Data, const fs::path& ProjectFolder,
                               const fs::path& TemplateFolder)
{
    const fs::path folder = PathWithSeparators(ProjectFolder) / kCalcFolder;
    const std::string name = Data.GetFileName();
    if (!FileExists(folder / name))
        CopyTemplate(TemplateFolder, folder, name);
    Data.LoadFromFile(folder / name);
}

void OpenCivilSettingFiles(TCaProjectSettingsMngrs& Manager, const fs::path& ProjectFolder,
                           const fs::path& TemplateFolder)
{
    TCaCalcSettingList* settings = Manager.GetCalcSettingList();
    TCaCalcSettingParamList* params = Manager.GetCalcSettingParamList();
    if (settings && params)
        OpenCalcSettingFiles(*settings, *params, ProjectFolder, TemplateFolder);
    if (TCaEarthWorkBaseDataList* data = Manager.GetEarthWorkBaseDataList())
        OpenEarthWorkBaseDataFile(*data, ProjectFolder, TemplateFolder);
}

} // namespace kvld
