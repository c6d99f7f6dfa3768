#include "BusiModel/Cad/kvldDxfInput.h"

#include <charconv>
#include <climits>
#include <cmath>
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
        FAt = HadBreak ? end + 1 : FContent.size();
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
    const std::string text(Line);
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// A width group read locale-free; 0 for a text that is no finite number.
double DxfWidth(std::string_view Line);

std::string_view Trimmed(std::string_view Line)
{
    constexpr std::string_view kSpace = " \t\r\v\f";
    const std::size_t first = Line.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return Line.substr(first, Line.find_last_not_of(kSpace) - first + 1);
}

// Whether Code is a count dxflib allocates for in an entity of type Type.
bool IsAllocatedCount(std::string_view Type, int Code)
{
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
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

} // namespace

std::string TextsForAttdefs(std::string_view Content, TDxfRecordKinds& Kinds)
{
    Kinds = {};
    std::string out;
    out.reserve(Content.size());
    TLineCursor cursor(Content);
    bool inLwPolyline = false;
    // A full polyline's default start and end widths (40, 41), read up to its
    // first vertex: when they agree the polyline has that global width.
    bool inPolyline = false;
    double startWidth = 0;
    double endWidth = 0;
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
        if (code == 43 && inLwPolyline && !Kinds.PolylineWidths.empty())
            Kinds.PolylineWidths.back() = DxfWidth(value);
        if (inPolyline && (code == 40 || code == 41))
            (code == 40 ? startWidth : endWidth) = DxfWidth(value);
        if (code == 0) {
            endPolyline();
            const std::string_view type = Trimmed(value.substr(0, value.find('\0')));
            inLwPolyline = type == "LWPOLYLINE";
            inPolyline = type == "POLYLINE";
            startWidth = endWidth = 0;
            if (type == "POLYLINE" || type == "LWPOLYLINE") {
                Kinds.LwPolylines.push_back(type == "LWPOLYLINE");
                Kinds.PolylineWidths.push_back(0);
            }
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

} // namespace kvld::cad
