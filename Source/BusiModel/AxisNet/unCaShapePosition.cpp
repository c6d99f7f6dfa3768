/*
 * Describes a shape's place by looking up its vertices in the axis nets and joining the texts
 * found. VertexText locates one vertex; TCaLinePosition collects such texts and has BuildRange
 * condense the halves before and after the slash into two ranges. Columns and pile caps take
 * another path and are located by a single point. The factory at the end creates the position
 * classes from their registered names.
 */
#include "BusiModel/AxisNet/unCaShapePosition.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"

#include <algorithm>

namespace {

constexpr std::string_view kAuxiliaryNet = "辅轴";

TCaPointList* VerticesOf(const TCaBasePosition& Position)
{
    TCaShapeGraphic* graphic = Position.GetGraphic();
    return graphic ? graphic->GetPointList() : nullptr;
}

// Cuts at a whole UTF-8 character, so that a multi-byte first character is compared complete.
std::string_view FirstChar(std::string_view Text) { return Text.substr(0, kvld::Utf8Next(Text, 0)); }

} // namespace

std::string TCaPointPosition::VertexText(double X, double Y)
{
    TCaAxisPositionRec position{};
    // The lookup near a net is a fallback, tried only when the one inside the nets fails.
    if (GetPositionInNets(position, 1.0, X, Y) || GetPositionNearNet(position, 1.0, X, Y))
        return FormatPosition(position);
    return {};
}

std::string TCaPointPosition::GetAxisText()
{
    TCaPointList* points = VerticesOf(*this);
    if (!points || points->GetCount() == 0)
        return {};
    return VertexText(points->GetFirst()->GetX(), points->GetFirst()->GetY());
}

std::string TCaLinePosition::PointLikeText()
{
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetBounds(minX, minY, maxX, maxY);
    double x = 0, y = 0;
    GetBoundsCenter(x, y);
    TCaAxisPositionRec position{};
    std::string text;
    // x and y enter as the centre of the bounds, and both lookups use what they hold after the
    // crossing search. When no crossing is found, or it cannot be located in the nets, the lookup
    // near a net decides.
    if (FindIntersectionInRect(minX, minY, maxX, maxY, x, y) && GetPositionInNets(position, 1.0, x, y))
        text = FormatPosition(position);
    else if (GetPositionNearNet(position, 1.0, x, y))
        text = FormatPosition(position);
    return GetNetName() == kAuxiliaryNet ? "FZ:" + text : text;
}

std::string TCaLinePosition::GetAxisText()
{
    TCaPointList* points = VerticesOf(*this);
    if (!points || points->GetCount() == 0)
        return {};
    const std::string& category = GetCategory();
    if (category == "柱" || (category == "基础工程" && GetSubClass() == "桩承台"))
        return PointLikeText();
    std::vector<std::string> texts;
    // Beams and walls count by their two ends only; other shapes use every vertex.
    if (category == "梁" || category == "墙") {
        if (points->GetCount() < 2)
            return {};
        for (const TCaPoint* p : {points->GetFirst(), points->GetLast()})
            texts.push_back(VertexText(p->GetX(), p->GetY()));
    } else {
        for (int i = 0; i < points->GetCount(); ++i)
            texts.push_back(VertexText(points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY()));
    }
    if (GetNetName() == kAuxiliaryNet)
        return "FZ:" + texts.front() + " ～ " + texts.back();
    // A beam with ends "A轴/1轴" and "A轴/3轴" gets "A轴" from the first halves and "1轴～3轴" from the
    // second, so "A轴 / 1轴～3轴". If either range is empty, the whole text is.
    const std::string second = kvld::BuildRange(texts, true);
    const std::string first = kvld::BuildRange(texts, false);
    return !first.empty() && !second.empty() ? first + " / " + second : std::string();
}

std::string kvld::BuildRange(const std::vector<std::string>& Texts, bool SecondHalves)
{
    std::vector<std::string> halves;
    for (const std::string& text : Texts) {
        const std::size_t axis = text.find("轴");
        // The separator is the first slash after "轴", so a slash within the first axis name stays
        // part of it: "1/A轴/3轴" splits into "1/A轴" and "3轴". Texts without such a slash, empty
        // ones included, are left out.
        const std::size_t slash = axis == std::string::npos ? axis : text.find('/', axis);
        if (slash == std::string::npos)
            continue;
        if (SecondHalves) {
            halves.push_back(text.substr(slash + 1));
            continue;
        }
        std::size_t start = 0;
        // A bracket before the slash moves the start behind it: "2(A轴/1轴)" gives "A轴".
        if (const std::size_t bracket = text.find('('); bracket != std::string::npos)
            start = bracket < slash ? bracket + 1 : slash;
        if (slash > start)
            halves.push_back(text.substr(start, slash - start));
    }
    // Second halves need two entries, so a line with just one located vertex ends up without a
    // text.
    if (halves.size() < (SecondHalves ? 2u : 1u))
        return {};
    std::stable_sort(halves.begin(), halves.end(),
                     [](const std::string& A, const std::string& B) { return CompareText(A, B) < 0; });
    // Hyphenated halves ("1-1轴") lead the group of their first character.
    std::string group;
    std::size_t groupStart = 0;
    for (std::size_t i = 0; i < halves.size(); ++i) {
        const std::string_view first = FirstChar(halves[i]);
        if (first != group) {
            group = first;
            groupStart = i;
        } else if (halves[i].find('-') != std::string::npos) {
            // Erasing and inserting shifts only slots up to i, so the loop skips no half. Each
            // moved half lands in front of those moved earlier in its group.
            std::string moved = std::move(halves[i]);
            halves.erase(halves.begin() + static_cast<std::ptrdiff_t>(i));
            halves.insert(halves.begin() + static_cast<std::ptrdiff_t>(groupStart), std::move(moved));
        }
    }
    // Only the two ends count; equal ends give one name instead of a range.
    return halves.front() == halves.back() ? halves.front() : halves.front() + "～" + halves.back();
}

std::unique_ptr<TCaBasePosition> TCaPositionFactory::CreateByName(std::string_view Name) const
{
    const TPositionClass* positionClass = FindClass(Name);
    return positionClass && positionClass->Create ? positionClass->Create() : nullptr;
}

TCaPositionFactory& GetPositionFactory() { return kvld::ContextCore().Part<TCaPositionFactory>(); }
