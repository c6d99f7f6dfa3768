#include "BusiModel/Project/kvldProjectSettingFiles.h"

#include "BusiModel/Project/kvldCivilSettingFiles.h"
#include "BusiModel/Project/kvldRetiredNodeSettings.h"
#include "BusiModel/Project/kvldSettingsFileReader.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Project/unCaConnectSettingList.h"
#include "BusiModel/Project/unCaHoopSettingList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Library/Files/kvldFileFunc.h"

#include <functional>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// One steel settings file: its name, whether it follows the program's template
// on old projects, and how it is read; Read is empty for a list that is missing.
struct TSteelFile {
    std::string FName;
    bool FFollowsTemplate;
    TSettingsFileReader::TRead FRead;
};

template <class List> TSteelFile SteelFile(List* Target, std::string Name, bool FollowsTemplate)
{
    if (!Target)
        return {{}, FollowsTemplate, {}};
    return {std::move(Name), FollowsTemplate, [Target](const fs::path& File) { Target->LoadFromFile(File); }};
}

template <class List> TSteelFile TableFile(List* Target)
{
    return SteelFile(Target, Target ? Target->GetFileName() : std::string(), false);
}

template <class List> TSteelFile ManagerFile(List* Target, TSettingsListKind Kind)
{
    return SteelFile(Target, SettingsListPlace(Kind).FFileName, true);
}

} // namespace

TSettingTemplateFolders ProgramSettingTemplates() { return {SteelSettingTemplateFolder(), CivilSettingTemplateFolder()}; }

void OpenProjectSettingFiles(TCaProjectSettingsMngrs& Manager, const fs::path& ProjectFolder,
                             std::string_view FileVersion, const TSettingTemplateFolders& Templates,
                             bool ProgramTables)
{
    const fs::path folder = PathWithSeparators(ProjectFolder) / "钢筋计算规则";
    const fs::path templates = PathWithSeparators(Templates.FSteel);
    // The grade, anchorage and cover tables are the project's own once copied in.
    using K = TSettingsListKind;
    const TSteelFile files[] = {
        TableFile(ProgramTables ? GlobalAntiEarthquakeGradeList() : nullptr),
        TableFile(ProgramTables ? GlobalBaseAnchoringList() : nullptr),
        TableFile(ProgramTables ? GlobalProtectiveThickList() : nullptr),
        ManagerFile(Manager.GetSteelProportionList(), K::SteelProportion),
        ManagerFile(Manager.GetConnectSettingList(), K::ConnectSetting),
        ManagerFile(Manager.GetBendHookSettingList(), K::BendHookSetting),
        ManagerFile(Manager.GetHoopSettingList(), K::HoopSetting),
        ManagerFile(Manager.GetSteelCalcSettingParamList(), K::SteelCalcSettingParam),
    };
    const TSettingsFileReader reader(&Manager);
    for (const TSteelFile& file : files) {
        if (!file.FRead)
            continue;
        const fs::path path = folder / file.FName;
        std::error_code ec;
        if (file.FFollowsTemplate ? SteelTemplateDue(path, FileVersion) : !fs::is_regular_file(path, ec))
            CopyTemplateFile(templates, folder, file.FName);
        reader.Read(path, templates / file.FName, file.FRead);
    }
    if (TCaNodeSettingList* nodes = Manager.GetNodeSettingList())
        ReplaceRetiredNodeSettings(*nodes, templates / SettingsListPlace(K::NodeSetting).FFileName);
    OpenCivilSettingFiles(Manager, ProjectFolder, Templates.FCivil, &reader);
}

} // namespace kvld
