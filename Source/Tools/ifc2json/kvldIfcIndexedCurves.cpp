#include "kvldIfcIndexedCurves.h"

#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/IFC4/include/IfcArbitraryClosedProfileDef.h>
#include <ifcpp/IFC4/include/IfcArbitraryProfileDefWithVoids.h>
#include <ifcpp/IFC4/include/IfcArcIndex.h>
#include <ifcpp/IFC4/include/IfcCartesianPoint.h>
#include <ifcpp/IFC4/include/IfcCartesianPointList.h>
#include <ifcpp/IFC4/include/IfcCartesianPointList2D.h>
#include <ifcpp/IFC4/include/IfcCartesianPointList3D.h>
#include <ifcpp/IFC4/include/IfcIndexedPolyCurve.h>
#include <ifcpp/IFC4/include/IfcLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcLineIndex.h>
#include <ifcpp/IFC4/include/IfcPositiveInteger.h>
#include <ifcpp/IFC4/include/IfcPolyline.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace kvld {
namespace {

struct TPoint {
    double X = 0;
    double Y = 0;
};

// One segment: a line through its indices (1-based) or an arc through three.
struct TSegment {
    bool Arc = false;
    std::vector<std::size_t> Indices;
};

// What the file's text says of an indexed curve: the entity of its points
// and its segments.
struct TCurveText {
    int Points = 0;
    std::vector<TSegment> Segments;
};
using TSegmentMap = std::map<int, TCurveText>;

// The integers of a parenthesised list from At ("((1,2,3))"), At moved past it.
std::vector<std::size_t> IndexList(std::string_view Text, std::size_t& At)
{
    std::vector<std::size_t> indices;
    int depth = 0;
    std::size_t value = 0;
    bool digits = false;
    for (; At < Text.size(); ++At) {
        const char c = Text[At];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            value = std::min<std::size_t>(value * 10 + static_cast<std::size_t>(c - '0'), 1u << 30);
            digits = true;
            continue;
        }
        if (digits)
            indices.push_back(value);
        value = 0;
        digits = false;
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth <= 0)
            break;
    }
    return indices;
}

// The text of every record of the keyword ("IFCINDEXEDPOLYCURVE("), from the
// keyword to its ";", by entity number ("#12=" before it, blanks allowed).
std::map<int, std::string_view> RecordsOf(std::string_view Step, std::string_view Keyword)
{
    std::map<int, std::string_view> records;
    const auto blank = [](char C) { return std::isspace(static_cast<unsigned char>(C)) != 0; };
    const auto digit = [](char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; };
    for (std::size_t at = Step.find(Keyword); at != std::string_view::npos; at = Step.find(Keyword, at + 1)) {
        std::size_t k = at;
        while (k > 0 && blank(Step[k - 1]))
            --k;
        if (k == 0 || Step[k - 1] != '=')
            continue;
        --k;
        while (k > 0 && blank(Step[k - 1]))
            --k;
        std::size_t begin = k;
        while (begin > 0 && digit(Step[begin - 1]))
            --begin;
        if (begin == k || begin == 0 || Step[begin - 1] != '#' || k - begin > 9)
            continue;
        const std::size_t end = std::min(Step.find(';', at), Step.size());
        records.emplace(std::stoi(std::string(Step.substr(begin, k - begin))), Step.substr(at, end - at));
    }
    return records;
}

// An indexed curve's record: the entity of its points and its segments.
TCurveText CurveText(std::string_view Body)
{
    TCurveText curve;
    if (const std::size_t hash = Body.find('#'); hash != std::string_view::npos) {
        std::size_t digits = hash + 1;
        while (digits < Body.size() && digits - hash <= 9 && std::isdigit(static_cast<unsigned char>(Body[digits])))
            ++digits;
        if (digits > hash + 1)
            curve.Points = std::stoi(std::string(Body.substr(hash + 1, digits - hash - 1)));
    }
    for (std::size_t i = 0; i < Body.size(); ++i) {
        const bool line = Body.compare(i, 13, "IFCLINEINDEX(") == 0;
        const bool arc = Body.compare(i, 12, "IFCARCINDEX(") == 0;
        if (!line && !arc)
            continue;
        i += line ? 12 : 11;
        curve.Segments.push_back({arc, IndexList(Body, i)});
    }
    return curve;
}

// A point list's record: the points of its first argument, "((x,y),(x,y,z))".
std::vector<TPoint> PointListText(std::string_view Body)
{
    std::vector<TPoint> points;
    const std::size_t open = Body.find('(');
    if (open == std::string_view::npos)
        return points;
    int depth = 0;
    std::vector<double> values;
    std::string number;
    for (std::size_t i = open; i < Body.size(); ++i) {
        const char c = Body[i];
        if (c == '(') {
            ++depth;
            values.clear();
            number.clear();
            continue;
        }
        if (c == ',' || c == ')') {
            if (!number.empty()) {
                char* end = nullptr;
                const double value = std::strtod(number.c_str(), &end);
                // A coordinate that is no number makes the list none.
                if (end != number.c_str() + number.size() || !std::isfinite(value))
                    return {};
                values.push_back(value);
            }
            number.clear();
            if (c == ')') {
                if (depth == 3 && values.size() >= 2)
                    points.push_back({values[0], values[1]});
                if (--depth <= 1)
                    break;
            }
            continue;
        }
        if (depth == 3 && !std::isspace(static_cast<unsigned char>(c)) && number.size() < 64)
            number.push_back(c);
    }
    return points;
}

std::vector<TPoint> PointsOf(const IfcCartesianPointList* List)
{
    std::vector<TPoint> points;
    const auto read = [&](const auto& List) {
        for (const auto& coordinate : List) {
            TPoint p;
            if (coordinate.size() > 0 && coordinate[0])
                p.X = coordinate[0]->m_value;
            if (coordinate.size() > 1 && coordinate[1])
                p.Y = coordinate[1]->m_value;
            points.push_back(p);
        }
    };
    if (const auto* plane = dynamic_cast<const IfcCartesianPointList2D*>(List))
        read(plane->m_CoordList);
    else if (const auto* space = dynamic_cast<const IfcCartesianPointList3D*>(List))
        read(space->m_CoordList);
    return points;
}

// The arc from A through B to C, A left out; a straight run when the three
// points are in line.
void AppendArc(std::vector<TPoint>& Out, TPoint A, TPoint B, TPoint C, int VerticesPerCircle)
{
    const double d = 2 * (A.X * (B.Y - C.Y) + B.X * (C.Y - A.Y) + C.X * (A.Y - B.Y));
    const double scale = std::max({std::abs(A.X), std::abs(A.Y), std::abs(C.X), std::abs(C.Y), 1.0});
    if (std::abs(d) <= 1e-12 * scale * scale) {
        Out.push_back(B);
        Out.push_back(C);
        return;
    }
    const auto square = [](TPoint P) { return P.X * P.X + P.Y * P.Y; };
    const TPoint centre{(square(A) * (B.Y - C.Y) + square(B) * (C.Y - A.Y) + square(C) * (A.Y - B.Y)) / d,
                        (square(A) * (C.X - B.X) + square(B) * (A.X - C.X) + square(C) * (B.X - A.X)) / d};
    const double radius = std::hypot(A.X - centre.X, A.Y - centre.Y);
    const auto angle = [&](TPoint P) { return std::atan2(P.Y - centre.Y, P.X - centre.X); };
    constexpr double kTurn = 2 * std::numbers::pi;
    const auto ccwFrom = [&](double From, double To) {
        double sweep = std::fmod(To - From, kTurn);
        return sweep < 0 ? sweep + kTurn : sweep;
    };
    const double start = angle(A);
    // Counter-clockwise when B lies on the way from A to C that way round.
    const bool ccw = ccwFrom(start, angle(B)) <= ccwFrom(start, angle(C));
    const double sweep = ccw ? ccwFrom(start, angle(C)) : -ccwFrom(angle(C), start);
    const int steps = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / kTurn * VerticesPerCircle)), 2, 4096);
    for (int i = 1; i < steps; ++i) {
        const double t = start + sweep * i / steps;
        Out.push_back({centre.X + radius * std::cos(t), centre.Y + radius * std::sin(t)});
    }
    Out.push_back(C);
}

std::vector<TPoint> Drawn(const std::vector<TPoint>& Points, const std::vector<TSegment>& Segments,
                          int VerticesPerCircle)
{
    if (Segments.empty())
        return Points;
    const auto at = [&](std::size_t Index, TPoint& P) {
        if (Index < 1 || Index > Points.size())
            return false;
        P = Points[Index - 1];
        return true;
    };
    std::vector<TPoint> out;
    for (const TSegment& segment : Segments) {
        if (segment.Arc) {
            TPoint a, b, c;
            if (segment.Indices.size() != 3 || !at(segment.Indices[0], a) || !at(segment.Indices[1], b) ||
                !at(segment.Indices[2], c))
                return {};
            if (out.empty())
                out.push_back(a);
            AppendArc(out, a, b, c, VerticesPerCircle);
            continue;
        }
        for (std::size_t k = 0; k < segment.Indices.size(); ++k) {
            TPoint p;
            if (!at(segment.Indices[k], p))
                return {};
            if (k > 0 || out.empty())
                out.push_back(p);
        }
    }
    return out;
}

// Whether two edges of the closed outline that are not neighbours meet: the
// converter's triangulation is given no such outline.
bool SelfIntersecting(const std::vector<TPoint>& Points)
{
    const std::size_t n = Points.size();
    const auto cross = [](TPoint O, TPoint A, TPoint B) {
        return (A.X - O.X) * (B.Y - O.Y) - (A.Y - O.Y) * (B.X - O.X);
    };
    const auto sign = [](double V) { return (V > 0) - (V < 0); };
    const auto within = [](TPoint A, TPoint B, TPoint P) {
        return std::min(A.X, B.X) <= P.X && P.X <= std::max(A.X, B.X) && std::min(A.Y, B.Y) <= P.Y &&
               P.Y <= std::max(A.Y, B.Y);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint a = Points[i];
        const TPoint b = Points[(i + 1) % n];
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j + 1 == n)
                continue; // the closing edge is the first one's neighbour
            const TPoint c = Points[j];
            const TPoint d = Points[(j + 1) % n];
            const int d1 = sign(cross(c, d, a));
            const int d2 = sign(cross(c, d, b));
            const int d3 = sign(cross(a, b, c));
            const int d4 = sign(cross(a, b, d));
            if (d1 * d2 < 0 && d3 * d4 < 0)
                return true;
            if ((d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
                (d4 == 0 && within(a, b, d)))
                return true;
        }
    }
    return false;
}

// Outlines beyond this many points are left to the converter as they are.
constexpr std::size_t kMaxOutlinePoints = 4096;

class TReplacer {
public:
    TReplacer(BuildingModel& Model, std::string_view Step, int VerticesPerCircle)
        : FStep(Step), FVertices(VerticesPerCircle), FNextId(Model.getMaxUsedEntityId() + 1)
    {
    }

    void Replace(shared_ptr<IfcCurve>& Curve)
    {
        const auto indexed = std::dynamic_pointer_cast<IfcIndexedPolyCurve>(Curve);
        if (!indexed)
            return;
        std::vector<TPoint> points = Drawn(PointsOf(*indexed), SegmentsOf(*indexed), FVertices);
        const auto same = [](TPoint A, TPoint B) { return A.X == B.X && A.Y == B.Y; };
        points.erase(std::unique(points.begin(), points.end(), same), points.end());
        // Closed once, at the end, after the check.
        while (points.size() > 1 && points.front().X == points.back().X && points.front().Y == points.back().Y)
            points.pop_back();
        if (points.size() < 3 || points.size() > kMaxOutlinePoints || SelfIntersecting(points))
            return;
        points.push_back(points.front());
        auto polyline = std::make_shared<IfcPolyline>(FNextId++);
        for (const TPoint& p : points) {
            auto point = std::make_shared<IfcCartesianPoint>(FNextId++);
            point->m_Coordinates = {std::make_shared<IfcLengthMeasure>(p.X), std::make_shared<IfcLengthMeasure>(p.Y)};
            polyline->m_Points.push_back(std::move(point));
        }
        Curve = std::move(polyline);
    }

private:
    // The segments the reader kept, else those of the file's text.
    std::vector<TSegment> SegmentsOf(const IfcIndexedPolyCurve& Curve)
    {
        std::vector<TSegment> segments;
        for (const auto& select : Curve.m_Segments) {
            const auto* line = dynamic_cast<const IfcLineIndex*>(select.get());
            const auto* arc = dynamic_cast<const IfcArcIndex*>(select.get());
            const std::vector<IfcPositiveInteger>* indices = line ? &line->m_vec : arc ? &arc->m_vec : nullptr;
            if (!indices)
                return {};
            TSegment segment{arc != nullptr, {}};
            for (const IfcPositiveInteger& index : *indices)
                segment.Indices.push_back(index.m_value > 0 ? static_cast<std::size_t>(index.m_value) : 0);
            segments.push_back(std::move(segment));
        }
        if (!segments.empty())
            return segments;
        const TCurveText* text = TextOf(Curve);
        return text ? text->Segments : std::vector<TSegment>();
    }

    // The points the reader kept, else those of the point list's own record:
    // the reader reads no point list that carries its tags' argument.
    std::vector<TPoint> PointsOf(const IfcIndexedPolyCurve& Curve)
    {
        std::vector<TPoint> points = kvld::PointsOf(Curve.m_Points.get());
        if (!points.empty())
            return points;
        const TCurveText* text = TextOf(Curve);
        const int id = Curve.m_Points ? Curve.m_Points->m_entity_id : text ? text->Points : 0;
        if (!FPointLists) {
            FPointLists = RecordsOf(FStep, "IFCCARTESIANPOINTLIST2D(");
            FPointLists->merge(RecordsOf(FStep, "IFCCARTESIANPOINTLIST3D("));
        }
        const auto found = FPointLists->find(id);
        return found == FPointLists->end() ? points : PointListText(found->second);
    }

    const TCurveText* TextOf(const IfcIndexedPolyCurve& Curve)
    {
        if (!FCurves) {
            FCurves.emplace();
            for (const auto& [id, body] : RecordsOf(FStep, "IFCINDEXEDPOLYCURVE("))
                FCurves->emplace(id, CurveText(body));
        }
        const auto found = FCurves->find(Curve.m_entity_id);
        return found == FCurves->end() ? nullptr : &found->second;
    }

    std::string_view FStep;
    int FVertices;
    int FNextId;
    std::optional<TSegmentMap> FCurves;
    std::optional<std::map<int, std::string_view>> FPointLists;
};

} // namespace

void ReplaceIndexedProfileCurves(BuildingModel& Model, std::string_view StepText, int VerticesPerCircle)
{
    TReplacer replacer(Model, StepText, VerticesPerCircle);
    for (const auto& [id, entity] : Model.getMapIfcEntities()) {
        if (auto voids = std::dynamic_pointer_cast<IfcArbitraryProfileDefWithVoids>(entity))
            for (auto& inner : voids->m_InnerCurves)
                replacer.Replace(inner);
        if (auto profile = std::dynamic_pointer_cast<IfcArbitraryClosedProfileDef>(entity))
            replacer.Replace(profile->m_OuterCurve);
    }
}

} // namespace kvld
