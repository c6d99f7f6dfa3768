#include "Forms/Project/kvldSaveAs.h"

#include "BusiModel/Project/kvldProjectArchive.h"
#include "Forms/Project/kvldProjectFiles.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

std::vector<std::string> TSaveAsDialog::WorkDirEntries() const
{
    const std::vector<std::string>& dirs = FReader.GetWorkDirs();
    if (!dirs.empty())
        return dirs;
    return {FReader.GetDefaultFolder().string()};
}

void TSaveAsDialog::AddBrowsedFolder(std::string_view Folder)
{
    std::vector<std::string>& dirs = FReader.GetWorkDirs();
    dirs.insert(dirs.begin(), FolderWithDelimiter(std::string(Folder)));
}

TSaveAsDialog::TField TSaveAsDialog::Accept(std::string_view Name, std::string_view WorkDir)
{
    const std::string name = TrimJobName(Name);
    const std::string folder(WorkDir);
    const auto refuse = [](std::string_view Text, TField Field) {
        Notifier().ShowMessage(TMessageKind::Information, Text, "信息");
        return Field;
    };
    if (name.empty())
        return refuse("请填写工程名称！", TField::Name);
    if (!IsValidFileName(name))
        return refuse("工程名称中不能含有非法字符！", TField::Name);
    if (folder.empty())
        return refuse("请选择工作目录！", TField::WorkDir);
    std::error_code ec;
    if (fs::is_directory(PathWithSeparators(folder) / name, ec))
        return refuse("工程已存在，工程名称不能重复！", TField::Name);
    FReader.Save();
    FNewProjectName = name;
    FWorkDir = folder;
    return TField::None;
}

const std::vector<std::string>& ProjectUnitTexts()
{
    static const std::vector<std::string> kUnits{"毫米", "厘米", "米"};
    return kUnits;
}

int ProjectUnitIndex(std::string_view Unit)
{
    const std::vector<std::string>& units = ProjectUnitTexts();
    const auto found = std::find(units.begin(), units.end(), Unit);
    return found == units.end() ? -1 : static_cast<int>(found - units.begin());
}

} // namespace kvld
