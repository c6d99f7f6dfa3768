#pragma once
// The report reader's rules without widgets: which file the command line
// names, which files it opens, how typed zoom and page numbers are read, and
// the search through the pages' texts.
#include "Platform/Graphics/kvldReportPage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::reader {

// The file the arguments after the program's name name: all of them joined by
// one space and trimmed, so a path with spaces needs no quotes; none when that
// is empty or names no existing file.
std::optional<std::filesystem::path> CommandLineFile(const std::vector<std::string>& Arguments);

// Whether the file's extension lets the reader open it: none, or exactly
// ".vrx" (case-sensitive).
bool HasReportExtension(const std::filesystem::path& File);

// The zoom factor (1.0 = 100 %) as the zoom box shows it: "100%".
std::string ZoomText(double Zoom);

// A zoom asked for, corrected into 25 % … 1000 %, with the warning that
// explains the correction (empty when none). FValid is false when a typed
// text is no number; the zoom then stays.
struct TZoomAnswer {
    bool FValid = true;
    double FZoom = 1.0;
    std::string FMessage;
};
TZoomAnswer ZoomIn(double Zoom);
TZoomAnswer ZoomOut(double Zoom);
// A typed zoom text ("150" or "150%"); NotNumberText is the message for a text
// that is no number.
TZoomAnswer TypedZoom(std::string_view Text, std::string_view NotNumberText);

inline constexpr std::string_view kTypedZoomNotNumberText = "请输入25到1000的数字!";
inline constexpr std::string_view kSelectedZoomNotNumberText = "缩放比例只能在25%到1000%之间!";

// A typed page number for Count pages, corrected into 1 … Count, with its
// message; FValid false (and the message) when the text is no integer.
struct TPageAnswer {
    bool FValid = true;
    int FPage = 1;
    std::string FMessage;
};
TPageAnswer TypedPage(std::string_view Text, int Count);

// The first text object after (Page, Item) (both 0-based; Item -1 starts at
// the page's first) whose text holds What, searching to the last page.
struct TFound {
    int FPage = 0;
    int FItem = 0;
};
std::optional<TFound> FindText(const TPreparedReport& Report, std::string_view What, int Page, int Item);

inline constexpr std::string_view kWrongExtensionText = "本软件只能打开后缀名为.vrx的文件！";
inline constexpr std::string_view kMissingFileText = "该文件不存在!";
inline constexpr std::string_view kNothingToPrintText = "没有可打印的数据，请打开文件后再执行打印操作!";
inline constexpr std::string_view kZoomTooLargeText = "缩放比例不能大于1000%!";
inline constexpr std::string_view kZoomTooSmallText = "缩放比例不能小于25%!";

} // namespace kvld::reader
