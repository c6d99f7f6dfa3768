#pragma once
// How an opened project comes by its civil settings files in the folder
// "计算设置": a file the project lacks is copied from the program's templates
// (in "系统数据\计算设置", under the same names) and then read; calculation
// settings that lack their base parameters or most of the tab-wall switches
// are replaced by the template as a whole.
#include <filesystem>

class TCaCalcSettingList;
class TCaCalcSettingParamList;
class TCaEarthWorkBaseDataList;
class TCaProjectSettingsMngrs;

namespace kvld {

class TSettingsFileReader;

// The program's templates: program data folder + "系统数据" + "计算设置".
std::filesystem::path CivilSettingTemplateFolder();

// Without the project's folder "计算设置" the folder is made and the template
// "计算设置.xml" copied in; without "土建计算设置.xml" that template is copied
// too. Both lists are then read. When the base parameters are empty or the
// tab-wall switches hold two rows or fewer, the template "计算设置.xml" is
// copied over the project's file and the calculation settings are read again.
// A template that is missing copies nothing. A file that is no well-formed XML
// raises EReadError, or, with a Reader, is mended by it (and then not replaced).
void OpenCalcSettingFiles(TCaCalcSettingList& Settings, TCaCalcSettingParamList& Params,
                          const std::filesystem::path& ProjectFolder, const std::filesystem::path& TemplateFolder,
                          const TSettingsFileReader* Reader = nullptr);

// Without the project's "土方基础数据.xml" the template is copied in (the folder
// made when needed); then the earthwork base data are read.
void OpenEarthWorkBaseDataFile(TCaEarthWorkBaseDataList& Data, const std::filesystem::path& ProjectFolder,
                               const std::filesystem::path& TemplateFolder,
                               const TSettingsFileReader* Reader = nullptr);

// Both of the above for the lists of the manager; a list it lacks is skipped.
void OpenCivilSettingFiles(TCaProjectSettingsMngrs& Manager, const std::filesystem::path& ProjectFolder,
                           const std::filesystem::path& TemplateFolder, const TSettingsFileReader* Reader = nullptr);

} // namespace kvld
