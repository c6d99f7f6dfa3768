#pragma once
// The opening steps of a project's settings files, run when a project has been
// read: the project folder receives the program's templates it lacks (the
// connection, hook, hoop and steel calculation settings also when the project
// was saved by a file version before "1.00.0015"), then the project's settings
// lists and the program-wide grade and anchorage tables are read from it. A
// file that cannot be read is mended as kvld::TSettingsFileReader says.
#include <filesystem>
#include <string_view>

class TCaProjectSettingsMngrs;

namespace kvld {

struct TSettingTemplateFolders {
    std::filesystem::path FSteel; // "系统数据\钢筋数据"
    std::filesystem::path FCivil; // "系统数据\计算设置"
};

// The program's own: below the program data folder.
TSettingTemplateFolders ProgramSettingTemplates();

// The steel files in "钢筋计算规则", then the civil files in "计算设置" of
// ProjectFolder, for the lists of Manager and, with ProgramTables, the
// program-wide tables (a table the program has not installed is skipped).
void OpenProjectSettingFiles(TCaProjectSettingsMngrs& Manager, const std::filesystem::path& ProjectFolder,
                             std::string_view FileVersion, const TSettingTemplateFolders& Templates,
                             bool ProgramTables = true);

} // namespace kvld
