/*
 * Finds the caption of an undo step, either by command name in a text table or by draw mode in a
 * fixed list. The constructor does all the loading: the file is read whole, decoded to UTF-8 and
 * cut into lines, which are kept as they are. Names and captions are told apart only during a
 * lookup, which scans the lines from the top. Both lookups fall back to the default caption, so
 * callers have no failure to handle.
 */
#include "BusiModel/Commands/Framework/unCaRedoUndoHandleMessage.h"

#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldUtf16.h"

#include <array>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

std::string Utf16BytesToUtf8(std::string_view Bytes, bool BigEndian)
{
    std::u16string units;
    units.reserve(Bytes.size() / 2);
    // The bound i + 1 drops an odd last byte instead of reading past the end. Little-endian bytes
    // 41 00 give (0x00 << 8) | 0x41 = 0x41.
    for (std::size_t i = 0; i + 1 < Bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(Bytes[i]);
        const auto second = static_cast<unsigned char>(Bytes[i + 1]);
        units.push_back(static_cast<char16_t>(BigEndian ? (first << 8) | second : (second << 8) | first));
    }
    return kvld::Utf16ToUtf8(units);
}

// The file as UTF-8: a byte-order signature tells UTF-8 or UTF-16, without one
// the text is in the system's 8-bit code page.
std::string ReadText(const std::filesystem::path& FileName)
{
    std::ifstream file(FileName, std::ios::binary);
    if (!file)
        return {};
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::string_view view = bytes;
    if (view.starts_with(kUtf8Bom))
        return std::string(view.substr(kUtf8Bom.size()));
    if (view.starts_with(kUtf16LeBom))
        return Utf16BytesToUtf8(view.substr(kUtf16LeBom.size()), false);
    if (view.starts_with(kUtf16BeBom))
        return Utf16BytesToUtf8(view.substr(kUtf16BeBom.size()), true);
    return kvld::GbkToUtf8(view);
}

// Lines end at CR LF, LF or CR.
std::vector<std::string> SplitLines(std::string_view Text)
{
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (p < Text.size()) {
        const std::size_t end = Text.find_first_of("\r\n", p);
        lines.emplace_back(Text.substr(p, end == std::string_view::npos ? std::string_view::npos : end - p));
        if (end == std::string_view::npos)
            break;
        p = end + 1;
        // CR LF counts as one break: in "a\r\nb" the CR at 1 moves p to 2, the LF found there
        // moves it to 3, and the next line is "b".
        if (Text[end] == '\r' && p < Text.size() && Text[p] == '\n')
            ++p;
    }
    return lines;
}

} // namespace

TCaRedoUndoHandleMessage::TCaRedoUndoHandleMessage(const std::filesystem::path& FileName)
    : FLines(SplitLines(ReadText(FileName)))
{
}

std::string TCaRedoUndoHandleMessage::GetCaption(std::string_view CommandName) const
{
    for (const std::string& line : FLines) {
        // Only the first '=' separates, so a caption may contain more of them. Nothing is trimmed:
        // a blank before the '=' belongs to the name and prevents a match.
        const std::size_t sign = line.find('=');
        if (sign != std::string::npos && kvld::SameText(std::string_view(line).substr(0, sign), CommandName))
            return line.substr(sign + 1);
    }
    return std::string(kvld::kDefaultRedoUndoCaption);
}

std::string TCaRedoUndoHandleMessage::GetCaptionByDrawMode(std::uint8_t Mode)
{
    // Modes absent here, such as 3 or 16, get the default caption.
    static constexpr std::array<std::pair<std::uint8_t, std::string_view>, 15> kByMode{{
        {2, "移动图纸"}, {5, "框选缩放"}, {6, "图纸水平校正"}, {7, "裁剪新图纸"}, {8, "增加图形"},
        {9, "扣减面积"}, {10, "继续数字化"}, {11, "新建便签"}, {12, "框选"}, {13, "绘制"},
        {14, "裁剪新图标"}, {15, "手动布置影子图形"}, {17, "画区域指定影子图形个数"}, {18, "批量复制"},
        {21, "复制"}}};
    for (const auto& [mode, caption] : kByMode)
        if (mode == Mode)
            return std::string(caption);
    return std::string(kvld::kDefaultRedoUndoCaption);
}

std::filesystem::path TCaRedoUndoHandleMessage::GetCaptionFileName()
{
    return kvld::ProgramDataFolder() / "系统数据" / "RedoUndoCommand.txt";
}

TCaRedoUndoHandleMessage& GetRedoUndoHandleMessage()
{
    // Built on the first call and then kept, so later edits to the file go unseen while the
    // program runs.
    static TCaRedoUndoHandleMessage message(TCaRedoUndoHandleMessage::GetCaptionFileName());
    return message;
}
