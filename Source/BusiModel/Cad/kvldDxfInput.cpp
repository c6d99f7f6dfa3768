/*
 * Prepares a drawing's content for dxflib in three passes, which ReadDxf runs in this order:
 * AsciiDxfText unpacks the binary form into text, BoundedDxfText limits lines and counts, and
 * TextsForAttdefs renames records while noting what the builder asks for later. The two text
 * passes walk pairs of a code line and a value line and write a new string as they go. They share
 * no state; what the last one learns leaves through Kinds, whose lists are matched by position
 * with dxflib's callbacks.
 */
#include "BusiModel/Cad/kvldDxfInput.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace kvld::cad {
namespace {

// One line of a DXF text at a time, each cut as dxflib's buffer cuts it.
class TLineCursor {
public:
    explicit TLineCursor(std::string_view Content, std::size_t At = 0) : FContent(Content), FAt(At) {}

    bool AtEnd() const { return FAt >= FContent.size(); }
    std::size_t Position() const { return FAt; }
    // The next line without its "\n"; HadBreak tells whether one followed it.
    std::string_view Next(bool& HadBreak)
    {
        const std::size_t end = FContent.find('\n', FAt);
        std::string_view line = FContent.substr(FAt, end == std::string_view::npos ? std::string_view::npos : end - FAt);
        HadBreak = end != std::string_view::npos;
        // A last line without a break moves the position to the end, so AtEnd turns true and the
        // callers' loops stop.
        FAt = HadBreak ? end + 1 : FContent.size();
        // A line of 1024 bytes ending in "\r" keeps the 1023 before it; one of 1023 bytes with its
        // "\r" passes untouched.
        if (line.size() > kMaxDxfLine) {
            if (line.back() == '\r')
                line.remove_suffix(1);
            line = line.substr(0, kMaxDxfLine);
        }
        return line;
    }
    std::string_view Next()
    {
        bool hadBreak = false;
        return Next(hadBreak);
    }

private:
    std::string_view FContent;
    std::size_t FAt;
};

// dxflib starts an entity (or a header variable) at group 0 and at group 9.
bool StartsEntity(int Code) { return Code == 0 || Code == 9; }

// dxflib's own reading of an integer group: strtol, kept as an int.
int DxfInt(std::string_view Line)
{
    // The copy supplies the terminating zero strtol needs, which a view into the content lacks. A
    // line without a leading number reads as 0, and so counts as an entity start.
    const std::string text(Line);
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// A width group read locale-free; 0 for a text that is no finite number.
double DxfWidth(std::string_view Line);

std::string_view Trimmed(std::string_view Line)
{
    // Includes "\r", so that names from files with "\r\n" line ends still compare equal to the
    // plain record names.
    constexpr std::string_view kSpace = " \t\r\v\f";
    const std::size_t first = Line.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return Line.substr(first, Line.find_last_not_of(kSpace) - first + 1);
}

// Whether Code is a count dxflib allocates for in an entity of type Type.
bool IsAllocatedCount(std::string_view Type, int Code)
{
    // The type matters because the same code means something else elsewhere: 72 in a TEXT is its
    // horizontal justification and must not be bounded.
    if (Type == "LWPOLYLINE")
        return Code == 90;
    if (Type == "SPLINE")
        return Code == 72 || Code == 73 || Code == 74;
    if (Type == "LEADER")
        return Code == 76;
    return false;
}

// The groups from the one starting at At up to the next entity or the end.
int GroupsToEntityEnd(std::string_view Content, std::size_t At)
{
    TLineCursor cursor(Content, At);
    int groups = 0;
    while (!cursor.AtEnd()) {
        const int code = DxfInt(cursor.Next());
        // A code line with no value line after it is not a whole group and is not counted.
        if (cursor.AtEnd() || StartsEntity(code))
            break;
        cursor.Next();
        if (++groups == INT_MAX)
            break;
    }
    return groups;
}

} // namespace

std::string BoundedDxfText(std::string_view Content)
{
    std::string out;
    out.reserve(Content.size());
    const auto append = [&](std::string_view Line, bool HadBreak) {
        out += Line;
        if (HadBreak)
            out += '\n';
    };
    // Groups are pairs of lines, a code and its value, as dxflib reads them.
    TLineCursor cursor(Content);
    std::string_view type;
    // Measured once per entity, as a SPLINE has three counts and each measurement scans to the
    // entity's end. The value from the first count includes the groups that follow it, so it
    // serves the later ones too.
    int bound = -1;  // of the entity read, found at its first count
    while (!cursor.AtEnd()) {
        const std::size_t group = cursor.Position();
        bool hadBreak = false;
        const std::string_view codeLine = cursor.Next(hadBreak);
        append(codeLine, hadBreak);
        if (cursor.AtEnd())
            break;
        const int code = DxfInt(codeLine);
        const std::string_view value = cursor.Next(hadBreak);
        if (StartsEntity(code)) {
            // dxflib keeps a line as a C string: a zero byte ends it.
            type = Trimmed(value.substr(0, value.find('\0')));
            bound = -1;
        } else if (IsAllocatedCount(type, code)) {
            // Starts at the count's own group: 90 followed by two 10/20 pairs and then a 0 gives
            // 5, so a count of 1000000 becomes 5 while a count of 2 stays.
            if (bound < 0)
                bound = GroupsToEntityEnd(Content, group);
            const int count = DxfInt(value);
            if (count < 0 || count > bound) {
                append(std::to_string(bound), hadBreak);
                continue;
            }
        }
        append(value, hadBreak);
    }
    return out;
}

namespace {

double DxfWidth(std::string_view Line)
{
    const std::string_view text = Trimmed(Line);
    double value = 0;
    // from_chars skips no leading blanks, hence the trimming; whatever follows the number is
    // ignored.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

} // namespace

namespace {

// The records of entities the reader takes (or reads as part of another).
bool IsReadEntity(std::string_view Type)
{
    // VERTEX, SEQEND, ENDBLK and the like stand here so that they are not reported as left out. A
    // record the reader learns to take must be added, or it is drawn and still counted in LeftOut.
    static constexpr std::string_view kRead[] = {"LINE", "POINT", "CIRCLE", "ARC", "LWPOLYLINE", "POLYLINE",
                                                 "VERTEX", "SEQEND", "TEXT", "MTEXT", "ATTDEF", "INSERT",
                                                 "ELLIPSE", "SPLINE", "SOLID", "TRACE", "DIMENSION", "BLOCK",
                                                 "ENDBLK", "ENDSEC", "SECTION", "EOF", "HATCH"};
    return std::find(std::begin(kRead), std::end(kRead), Type) != std::end(kRead);
}

} // namespace

std::string TextsForAttdefs(std::string_view Content, TDxfRecordKinds& Kinds)
{
    Kinds = {};
    // The section being read, and whether the next group 2 names it.
    std::string section;
    bool sectionName = false;
    bool inDimension = false;
    std::string out;
    out.reserve(Content.size());
    TLineCursor cursor(Content);
    bool inLwPolyline = false;
    // A full polyline's default start and end widths (40, 41), read up to its
    // first vertex: when they agree the polyline has that global width.
    bool inPolyline = false;
    double startWidth = 0;
    double endWidth = 0;
    // Writes to the newest width slot, so it has to run before the next polyline adds its own.
    // Widths 2.5 and 2.5 store 2.5; 2.5 and 0 leave the 0 the slot was made with.
    const auto endPolyline = [&] {
        if (inPolyline && startWidth == endWidth && !Kinds.PolylineWidths.empty())
            Kinds.PolylineWidths.back() = startWidth;
        inPolyline = false;
    };
    while (!cursor.AtEnd()) {
        bool hadBreak = false;
        const std::string_view codeLine = cursor.Next(hadBreak);
        out += codeLine;
        if (hadBreak)
            out += '\n';
        if (cursor.AtEnd())
            break;
        std::string_view value = cursor.Next(hadBreak);
        const int code = DxfInt(codeLine);
        // Only a group 2 directly after the SECTION record names the section; the flag is dropped
        // below after one group, so a later 2, such as a block's name, cannot replace it.
        if (code == 2 && sectionName)
            section = std::string(Trimmed(value));
        if (code == 2 && inDimension && !Kinds.DimensionBlocks.empty())
            Kinds.DimensionBlocks.back() = std::string(Trimmed(value));
        sectionName = false;
        if (code == 43 && inLwPolyline && !Kinds.PolylineWidths.empty())
            Kinds.PolylineWidths.back() = DxfWidth(value);
        // Widths of single vertices are not taken, because the group 0 of the first VERTEX has
        // already ended the polyline here.
        if (inPolyline && (code == 40 || code == 41))
            (code == 40 ? startWidth : endWidth) = DxfWidth(value);
        if (code == 0) {
            // Closes the previous record while its flag and widths are still those of that record;
            // the lines below overwrite them.
            endPolyline();
            const std::string_view type = Trimmed(value.substr(0, value.find('\0')));
            inLwPolyline = type == "LWPOLYLINE";
            inPolyline = type == "POLYLINE";
            inDimension = type == "DIMENSION";
            sectionName = type == "SECTION";
            // The slot is made even if no group 2 follows, and then stays empty. The builder
            // counts dimensions as they are reported, so a skipped slot would give later ones the
            // wrong block.
            if (inDimension)
                Kinds.DimensionBlocks.emplace_back();
            // Tested against the name in the file, before ATTDEF is renamed. Other sections are
            // passed over, since their group 0 records are no drawn entities.
            if ((section == "ENTITIES" || section == "BLOCKS") && !type.empty() && !IsReadEntity(type))
                ++Kinds.LeftOut[std::string(type)];
            startWidth = endWidth = 0;
            if (type == "POLYLINE" || type == "LWPOLYLINE") {
                Kinds.LwPolylines.push_back(type == "LWPOLYLINE");
                Kinds.PolylineWidths.push_back(0);
            }
            // TEXT gets a flag as well, because after the renaming both kinds reach the builder
            // through addText, which takes one flag per call. MTEXT arrives by another callback
            // and gets none.
            if (type == "TEXT" || type == "ATTDEF")
                Kinds.Attdefs.push_back(type == "ATTDEF");
            if (type == "ATTDEF")
                value = "TEXT";
        }
        out += value;
        if (hadBreak)
            out += '\n';
    }
    endPolyline();
    return out;
}

namespace {

// The kind fixes how many bytes follow the group code: text runs to a zero byte, the numbers take
// 8, 2, 4 or 8, a Bool takes 1, and a Chunk starts with its length in one byte.
enum class TBinaryValue { Text, Real, Int16, Int32, Int64, Bool, Chunk, Unknown };

// The kind of value a group code carries in the binary form.
TBinaryValue BinaryValueOf(int Code)
{
    // The ranges have gaps where a single code differs from its neighbours: 1004 is a chunk
    // between texts, and 1071 a 32-bit number after the 16-bit ones.
    const auto in = [Code](int From, int To) { return Code >= From && Code <= To; };
    if (in(0, 9) || in(100, 109) || in(300, 309) || in(320, 369) || in(390, 399) || in(410, 419) || in(430, 439) ||
        in(470, 481) || Code == 999 || in(1000, 1003) || in(1005, 1009))
        return TBinaryValue::Text;
    if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059))
        return TBinaryValue::Real;
    if (in(60, 79) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(1060, 1070))
        return TBinaryValue::Int16;
    if (in(90, 99) || in(420, 429) || in(440, 459) || Code == 1071)
        return TBinaryValue::Int32;
    if (in(160, 169))
        return TBinaryValue::Int64;
    if (in(290, 299))
        return TBinaryValue::Bool;
    if (in(310, 319) || Code == 1004)
        return TBinaryValue::Chunk;
    return TBinaryValue::Unknown;
}

// The length is given because the sentinel ends in a zero byte, at which a view made from the bare
// literal would stop.
constexpr std::string_view kBinarySentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

} // namespace

std::string AsciiDxfText(std::string_view Content)
{
    if (!Content.starts_with(kBinarySentinel))
        return std::string(Content);
    std::string out;
    std::size_t at = kBinarySentinel.size();
    // Reads a little-endian number and moves past it: the bytes 0A 00 give 10. It checks no
    // bounds, so each caller first makes sure that Size bytes are left. The cast to unsigned char
    // keeps bytes from 0x80 up from being sign-extended.
    const auto unsignedAt = [&](std::size_t Size) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < Size; ++i)
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(Content[at + i])) << (8 * i);
        at += Size;
        return value;
    };
    while (at + 2 <= Content.size()) {
        const int code = static_cast<int>(unsignedAt(2));
        const TBinaryValue kind = BinaryValueOf(code);
        std::string value;
        const auto fits = [&](std::size_t Size) { return at + Size <= Content.size(); };
        switch (kind) {
        case TBinaryValue::Text: {
            const std::size_t end = Content.find('\0', at);
            // As with the other early returns, the group begun is dropped: code and value are
            // appended together at the loop's end, so the result holds whole pairs only.
            if (end == std::string_view::npos)
                return out;
            value = std::string(Content.substr(at, end - at));
            at = end + 1;
            break;
        }
        case TBinaryValue::Real: {
            if (!fits(8))
                return out;
            const double real = std::bit_cast<double>(unsignedAt(8));
            char buffer[32];
            // to_chars writes the shortest text that reads back as the same double, with a point
            // in any locale; that is at most 24 characters, so the buffer suffices.
            value.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, real).ptr);
            break;
        }
        case TBinaryValue::Int16:
            if (!fits(2))
                return out;
            // The cast restores the sign: FF FF is read as 65535 and becomes -1. Layer colours
            // depend on it, as a negative one hides the layer.
            value = std::to_string(static_cast<std::int16_t>(unsignedAt(2)));
            break;
        case TBinaryValue::Int32:
            if (!fits(4))
                return out;
            value = std::to_string(static_cast<std::int32_t>(unsignedAt(4)));
            break;
        case TBinaryValue::Int64:
            if (!fits(8))
                return out;
            value = std::to_string(static_cast<std::int64_t>(unsignedAt(8)));
            break;
        case TBinaryValue::Bool:
            if (!fits(1))
                return out;
            value = std::to_string(unsignedAt(1));
            break;
        case TBinaryValue::Chunk: {
            // The first test must pass before the length byte is read; the second covers that byte
            // and the data it announces.
            if (!fits(1) || !fits(1 + static_cast<unsigned char>(Content[at])))
                return out;
            const std::size_t size = unsignedAt(1);
            static constexpr char kHex[] = "0123456789ABCDEF";
            for (std::size_t i = 0; i < size; ++i) {
                const auto byte = static_cast<unsigned char>(Content[at + i]);
                // Two digits per byte, high half first, so 3F becomes "3F". The longest chunk, 255
                // bytes, makes a line of 510 digits, which is below kMaxDxfLine and is not cut
                // later.
                value += kHex[byte >> 4];
                value += kHex[byte & 15];
            }
            at += size;
            break;
        }
        case TBinaryValue::Unknown:
            // Without a known kind the value's length is unknown, so the next group code cannot be
            // found.
            return out;
        }
        // A line break inside a text would split its group in the text form.
        std::replace(value.begin(), value.end(), '\n', ' ');
        std::replace(value.begin(), value.end(), '\r', ' ');
        out += std::to_string(code);
        out += '\n';
        out += value;
        out += '\n';
    }
    return out;
}

} // namespace kvld::cad
