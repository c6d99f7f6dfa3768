/*
 * Loads a project's calculation settings, their parameters and the earthwork base data from one
 * subfolder of the project, supplying template copies for absent files. OpenCivilSettingFiles
 * takes the lists from the manager and passes them to the two narrower functions. Each of these
 * prepares its files on disk first and then reads them through TSettingsFileReader, giving it the
 * project file, the template file and the loading step.
 */
#include "BusiModel/Project/kvldCivilSettingFiles.h"

#include "BusiModel/Project/kvldSettingsFileReader.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAppFolders.h"

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr const char* kCalcFolder = "计算设置";

bool FileExists(const fs::path& File)
{
    // The error_code overload makes a path that cannot be queried count as absent instead of
    // throwing.
    std::error_code ec;
    return fs::is_regular_file(File, ec);
}

// Calculation settings a template would never give.
bool LacksSettings(const TCaCalcSettingList& Settings)
{
    // Two wall settings still count as lacking; three, together with at least one base parameter
    // setting, pass.
    return Settings.GetBaseParamSettingList()->GetCount() == 0 || Settings.GetTabWallSettingList()->GetCount() <= 2;
}

} // namespace

fs::path CivilSettingTemplateFolder() { return ProgramDataFolder() / "系统数据" / kCalcFolder; }

void OpenCalcSettingFiles(TCaCalcSettingList& Settings, TCaCalcSettingParamList& Params, const fs::path& ProjectFolder,
                          const fs::path& TemplateFolder, const TSettingsFileReader* Reader)
{
    const fs::path folder = PathWithSeparators(ProjectFolder) / kCalcFolder;
    const fs::path templates = PathWithSeparators(TemplateFolder);
    const std::string settingsName = Settings.GetFileName();
    const std::string paramsName = Params.GetFileName();
    std::error_code ec;
    // The settings template is copied here only along with a new folder, whereas the parameter
    // file is checked by itself below and so is also supplied to a folder that already exists.
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        CopyTemplateFile(templates, folder, settingsName);
    }
    if (!FileExists(folder / paramsName))
        CopyTemplateFile(templates, folder, paramsName);
    const auto readSettings = [&](const fs::path& File) { Settings.LoadFromFile(File); };
    const bool settingsRead =
        TSettingsFileReader::Read(Reader, folder / settingsName, templates / settingsName, readSettings);
    TSettingsFileReader::Read(Reader, folder / paramsName, templates / paramsName,
                              [&](const fs::path& File) { Params.LoadFromFile(File); });
    // A file the user keeps is not replaced, even when what took its place lacks settings.
    if (settingsRead && LacksSettings(Settings)) {
        // The template is copied under the project's file name and loaded directly, not through
        // Reader, so an exception from this second load reaches the caller.
        CopyTemplateFile(templates, folder, settingsName);
        readSettings(folder / settingsName);
    }
}

void OpenEarthWorkBaseDataFile(TCaEarthWorkBaseDataList& Data, const fs::path& ProjectFolder,
                               const fs::path& TemplateFolder, const TSettingsFileReader* Reader)
{
    const fs::path folder = PathWithSeparators(ProjectFolder) / kCalcFolder;
    const fs::path templates = PathWithSeparators(TemplateFolder);
    const std::string name = Data.GetFileName();
    // Checked per file, since the calculation settings share this folder and may have created it
    // already.
    if (!FileExists(folder / name))
        CopyTemplateFile(templates, folder, name);
    TSettingsFileReader::Read(Reader, folder / name, templates / name,
                              [&](const fs::path& File) { Data.LoadFromFile(File); });
}

void OpenCivilSettingFiles(TCaProjectSettingsMngrs& Manager, const fs::path& ProjectFolder,
                           const fs::path& TemplateFolder, const TSettingsFileReader* Reader)
{
    TCaCalcSettingList* settings = Manager.GetCalcSettingList();
    TCaCalcSettingParamList* params = Manager.GetCalcSettingParamList();
    // Both lists are needed: if either is null, neither file is opened. The earthwork data below
    // does not depend on them.
    if (settings && params)
        OpenCalcSettingFiles(*settings, *params, ProjectFolder, TemplateFolder, Reader);
    if (TCaEarthWorkBaseDataList* data = Manager.GetEarthWorkBaseDataList())
        OpenEarthWorkBaseDataFile(*data, ProjectFolder, TemplateFolder, Reader);
}

} // namespace kvld
