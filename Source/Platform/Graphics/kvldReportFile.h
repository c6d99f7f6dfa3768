#pragma once
// Report files (".vrx"): the prepared pages of a report as the preview shows
// them, for the report reader on machines without the workbench. The file is
// a fixed header (mark, format version, the sizes of the page data) followed
// by the page data compressed with zlib; numbers are little-endian.
#include "Platform/Graphics/kvldReportPage.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kvld {

inline constexpr std::string_view kReportFileExtension = ".vrx";
inline constexpr std::uint16_t kReportFileVersion = 1;

inline constexpr std::string_view kReportFileDamagedText = "报表文件已损坏，无法打开！";
inline constexpr std::string_view kReportFileVersionText = "报表文件的版本不受支持，无法打开！";
inline constexpr std::string_view kReportFileRangeText = "报表的页面尺寸、位置或字号超出范围，无法保存为报表文件！";

// Whether every length of the pages is finite and within 100 m and every font
// size within 1,000 points: what a report file holds and its reader accepts.
bool FitsReportFile(const TPreparedReport& Report);
// Raises EWriteError for a report too large or one that does not fit (with
// kReportFileRangeText), before any byte.
std::string EncodeReportFile(const TPreparedReport& Report);
// Raises EReadError with one of the two texts above for bytes that are cut
// short, carry another mark or version, announce more than they hold, or hold
// a value the writer refuses.
TPreparedReport DecodeReportFile(std::string_view Bytes);

// Writes the file through a temporary file of its folder that replaces it only
// once complete, so a failure keeps the old file; raises EWriteError.
void WriteReportFile(const std::filesystem::path& Path, const TPreparedReport& Report);
// Raises EReadError (the file's error, or as DecodeReportFile).
TPreparedReport ReadReportFile(const std::filesystem::path& Path);

} // namespace kvld
