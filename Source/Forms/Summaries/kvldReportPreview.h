#pragma once
// The rules of the print preview without widgets: how a print-list entry
// "【folder】template" finds its template file, what the print list holds
// after the folder tree changed, which page actions are enabled, and the
// messages of the window.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

struct TReportEntryParts {
    std::string FFolder;
    std::string FName;
};

// The folder part (after the first character up to "】") and the name part
// (after "】"); none without "】".
std::optional<TReportEntryParts> SplitReportEntry(std::string_view Entry);

// The first of TemplateFolder / top / folder / name + extension, over the top
// folders in order, that exists.
std::optional<std::filesystem::path> FindTemplateFile(std::string_view Entry, const std::filesystem::path& TemplateFolder,
                                                      const std::vector<std::string>& TopFolders);
// The first of the collected paths whose file is the entry's template by its
// exact name, and that exists.
std::optional<std::filesystem::path> FindTemplatePath(std::string_view Entry,
                                                      const std::vector<std::filesystem::path>& Paths);

// The print list after a refill: the names of Reports not yet held, in order,
// when the tree changed, else the list as it was; the entry to select (the
// remembered one when it is there, ignoring case, else the first; -1 for an
// empty list) and whether the remembered name is to be cleared (the first
// entry selected).
struct TPrintListFill {
    std::vector<std::string> FEntries;
    int FSelected = -1;
    bool FForget = false;
};
TPrintListFill FillPrintList(const std::vector<std::string>& Current, bool Changed,
                             const std::vector<std::string>& Reports, std::string_view Remembered);

// The four page actions for N pages at page P.
struct TPageActions {
    bool FFirst = false;
    bool FPrior = false;
    bool FNext = false;
    bool FLast = false;
};
TPageActions UpdatePageActions(int PageCount, int Page, TPageActions Current);

std::string MissingTemplateText(std::string_view Entry);
std::string RemoveEntryQuestion(std::string_view Entry);

inline constexpr std::string_view kEmptyPrintListText = "当前打印列表为空，无法打印！";
inline constexpr std::string_view kNoPrinterText = "没有安装打印机不能打印,请先添加打印机！";
inline constexpr std::string_view kPrintFailedText = "打印失败，请检查打印机设置！";
inline constexpr std::string_view kChooseReportText = "请选择要打印的报表。";
inline constexpr std::string_view kSelectReportText = "请先选中要预览的报表";
inline constexpr std::string_view kLoadingReportText = "正在加载报表...";
inline constexpr std::string_view kPrintingBusyText = "正在打印报表，请等待打印完成！";

} // namespace kvld
