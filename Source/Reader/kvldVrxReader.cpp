/*
 * Turns raw input into answers the window can act on, without touching widgets or keeping state
 * between calls. Zooms that are stepped or typed pass through one range check, so they share
 * limits and messages. A value out of range is still valid, but corrected and given a message;
 * only unreadable text is invalid. Searching takes its starting point from the caller, who passes
 * the last hit back in to go on.
 */
#include "Reader/kvldVrxReader.h"

#include "Platform/Core/kvldNumText.h"
#include "Reader/unVrCommonInfo.h"

#include <cmath>
#include <system_error>

namespace kvld::reader {

namespace {

// Factors, not percentages: 25% and 1000%.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 10;

// Blanks and control characters at both ends go, as the runtime's Trim does.
std::string_view Trimmed(std::string_view Text)
{
    // The cast matters for UTF-8 text: where char is signed, bytes from 0x80 up are negative and
    // would be trimmed as blanks.
    while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ')
        Text.remove_suffix(1);
    return Text;
}

TZoomAnswer Bounded(double Zoom)
{
    if (Zoom > kMaxZoom)
        return {true, kMaxZoom, std::string(kZoomTooLargeText)};
    if (Zoom < kMinZoom)
        return {true, kMinZoom, std::string(kZoomTooSmallText)};
    return {true, Zoom, {}};
}

} // namespace

std::optional<std::filesystem::path> CommandLineFile(const std::vector<std::string>& Arguments)
{
    std::string joined;
    // Starts at 1 to leave out the program's name: {"VrxReader", "my", "report.vrx"} gives "my
    // report.vrx".
    for (std::size_t i = 1; i < Arguments.size(); ++i) {
        if (i > 1)
            joined += ' ';
        joined += Arguments[i];
    }
    const std::filesystem::path file(Trimmed(joined));
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error))
        return std::nullopt;
    return file;
}

bool HasReportExtension(const std::filesystem::path& File)
{
    const std::string extension = File.extension().string();
    return extension.empty() || extension == vr::Extension;
}

// Rounds to whole percents, so 0.873 shows as "87%" and the text cannot always be turned back into
// the exact factor.
std::string ZoomText(double Zoom) { return std::to_string(static_cast<long long>(std::lround(Zoom * 100))) + "%"; }

TZoomAnswer ZoomIn(double Zoom) { return Bounded(Zoom + 0.25); }

TZoomAnswer ZoomOut(double Zoom) { return Bounded(Zoom - 0.25); }

TZoomAnswer TypedZoom(std::string_view Text, std::string_view NotNumberText)
{
    std::string number;
    for (const char ch : Text)
        if (ch != '%')
            number += ch;
    double value = 0;
    if (!TryStrToFloat(number, value))
        return {false, 0, std::string(NotNumberText)};
    // "150%" gives 1.5; "5" gives 0.05, which is raised to 0.25 with a message.
    return Bounded(value / 100);
}

// With Count 5, "0" gives page 1 and "9" gives page 5, each with a message. With Count 0 a
// positive number gives page 0, so callers must check for an empty report.
TPageAnswer TypedPage(std::string_view Text, int Count)
{
    std::int32_t value = 0;
    if (!TryStrToInt(Trimmed(Text), value))
        return {false, 0, "页码必需是1到" + std::to_string(Count) + "之间的整数!"};
    if (value <= 0)
        return {true, 1, "页码不能小于1!"};
    if (value > Count)
        return {true, Count, "页码不能大于" + std::to_string(Count) + "!"};
    return {true, value, {}};
}

std::optional<TFound> FindText(const TPreparedReport& Report, std::string_view What, int Page, int Item)
{
    if (What.empty())
        return std::nullopt;
    for (int page = std::max(Page, 0); page < Report.PageCount(); ++page) {
        const std::vector<TReportPrimitive>& items = Report.FPages[static_cast<std::size_t>(page)].FItems;
        // Only the starting page skips items up to and including the last hit; later pages begin
        // at item 0. The match is exact, case included, and several matches within one item count
        // as one hit.
        for (int item = page == Page ? Item + 1 : 0; item < static_cast<int>(items.size()); ++item)
            if (items[static_cast<std::size_t>(item)].FKind == TReportPrimitive::TKind::Text &&
                items[static_cast<std::size_t>(item)].FText.find(What) != std::string::npos)
                return TFound{page, item};
    }
    return std::nullopt;
}

} // namespace kvld::reader
