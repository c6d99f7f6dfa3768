#pragma once
// Saving the shown report as a report file (".vrx") for the report reader.
#include "Platform/Graphics/kvldReportPage.h"

#include <string_view>

namespace kvld {

// Saves the pages as Folder / (Name + Extension). An existing file is kept
// unless Overwrite or the user agrees ("…文件已存在，是否覆盖？"); it is
// replaced only once the new file is complete, so a failure keeps it. Says
// "报表已成功导出！" or "导出失败！"; pages the reader would refuse are not
// written and say kReportFileRangeText. Answers whether the file was written.
bool SaveReportFile(const TPreparedReport& Pages, std::string_view Folder, bool Overwrite, std::string_view Extension,
                    std::string_view Name);

} // namespace kvld
