/*
 * Holds the decisions of the print preview as free functions that keep no state between calls.
 * Both template searches split the entry with SplitReportEntry first: one builds candidate paths
 * from the top folders, the other picks from paths already collected. FillPrintList and
 * UpdatePageActions compute a new list or button state from the values passed in and leave
 * applying it to the caller.
 */
#include "Forms/Summaries/kvldReportPreview.h"

#include "BusiModel/Reports/kvldReport.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr std::string_view kClose = "】";

bool IsFile(const fs::path& Path)
{
    std::error_code ec;
    return fs::is_regular_file(Path, ec);
}

} // namespace

std::optional<TReportEntryParts> SplitReportEntry(std::string_view Entry)
{
    // The first closing bracket ends the folder, so any later one belongs to the name.
    const std::size_t close = Entry.find(kClose);
    if (close == std::string_view::npos)
        return std::nullopt;
    // The first character is "【", three bytes in UTF-8.
    const std::size_t open = Entry.starts_with("【") ? std::string_view("【").size() : std::min<std::size_t>(1, close);
    // For "【ab】c" open is 3 and close is 5, which gives folder "ab" and name "c". For "】c" close
    // is 0 and so is open, since the minimum keeps open from passing close and the length from
    // wrapping around.
    return TReportEntryParts{std::string(Entry.substr(open, close - open)), std::string(Entry.substr(close + kClose.size()))};
}

std::optional<fs::path> FindTemplateFile(std::string_view Entry, const fs::path& TemplateFolder,
                                         const std::vector<std::string>& TopFolders)
{
    const std::optional<TReportEntryParts> parts = SplitReportEntry(Entry);
    if (!parts)
        return std::nullopt;
    for (const std::string& top : TopFolders)
        if (fs::path file = TemplateFolder / top / parts->FFolder / (parts->FName + std::string(kReportTemplateExtension));
            IsFile(file))
            return file;
    return std::nullopt;
}

std::optional<fs::path> FindTemplatePath(std::string_view Entry, const std::vector<fs::path>& Paths)
{
    const std::optional<TReportEntryParts> parts = SplitReportEntry(Entry);
    if (!parts)
        return std::nullopt;
    // The file's own name, not any path that merely contains it: another
    // template whose name holds this one must not answer.
    const std::string file = parts->FName + std::string(kReportTemplateExtension);
    // The name is compared first, with case, so the disk is asked only about paths that match.
    for (const fs::path& path : Paths)
        if (path.filename().string() == file && IsFile(path))
            return path;
    return std::nullopt;
}

TPrintListFill FillPrintList(const std::vector<std::string>& Current, bool Changed,
                             const std::vector<std::string>& Reports, std::string_view Remembered)
{
    TPrintListFill fill;
    if (Changed) {
        for (const std::string& report : Reports)
            if (std::find(fill.FEntries.begin(), fill.FEntries.end(), report) == fill.FEntries.end())
                fill.FEntries.push_back(report);
    } else {
        // The old list is taken over as it is; duplicates are removed only when the list is
        // rebuilt from Reports.
        fill.FEntries = Current;
    }
    // An empty list leaves the selection at -1 and FForget false, so the remembered name survives.
    if (fill.FEntries.empty())
        return fill;
    fill.FSelected = 0;
    if (!Remembered.empty()) {
        const auto found = std::find_if(fill.FEntries.begin(), fill.FEntries.end(),
                                        [Remembered](const std::string& Entry) { return SameText(Entry, Remembered); });
        if (found != fill.FEntries.end())
            fill.FSelected = static_cast<int>(found - fill.FEntries.begin());
    }
    // This also holds when the remembered entry was found and is itself the first one.
    fill.FForget = fill.FSelected == 0;
    return fill;
}

TPageActions UpdatePageActions(int PageCount, int Page, TPageActions Current)
{
    // A single page turns all four actions off, whatever Page says. This must come before the
    // last-page test, which would enable going back for page 1 of 1.
    if (PageCount == 1)
        return {};
    if (Page == PageCount)
        return {true, true, false, false};
    // Page 1 of 3 gives false, false, true, true; page 2 of 3 enables all four.
    if (Page < PageCount)
        return {Page != 1, Page != 1, true, true};
    // Reached only when Page lies beyond PageCount; the actions then stay as they were.
    return Current;
}

std::string MissingTemplateText(std::string_view Entry)
{
    return "模板库中没有找到名为\"" + std::string(Entry) + "\"的模板，无法生成报表。\r系统已自动将它从打印列表中移除。";
}

std::string RemoveEntryQuestion(std::string_view Entry)
{
    return "您确定要将报表\"" + std::string(Entry) + "\"从当前打印列表中移除吗？";
}


} // namespace kvld
