#include "Forms/Summaries/kvldReportFileExport.h"

#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldReportFile.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace kvld {

bool SaveReportFile(const TPreparedReport& Pages, std::string_view Folder, bool Overwrite, std::string_view Extension,
                    std::string_view Name)
{
    // The folder and the name as path components, whether or not the folder
    // text ends with a separator.
    const std::filesystem::path file = PathWithSeparators(std::filesystem::path(std::string(Folder))) /
                                       (std::string(Name) + std::string(Extension));
    // A page the reader would refuse is not written, not even over nothing.
    if (!FitsReportFile(Pages)) {
        ShowInformation(kReportFileRangeText);
        return false;
    }
    std::error_code error;
    if (std::filesystem::exists(file, error) && !Overwrite &&
        !Notifier().ShowMessage(TMessageKind::Confirmation, file.string() + "文件已存在，是否覆盖？", "确认"))
        return false;
    try {
        WriteReportFile(file, Pages);
    } catch (const std::exception&) {
        ShowInformation("导出失败！");
        return false;
    }
    ShowInformation("报表已成功导出！");
    return true;
}

} // namespace kvld
