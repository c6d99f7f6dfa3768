#include "BusiModel/SteelCalcKinds/kvldTTJJoints.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

bool Near(const GPointF& A, const GPointF& B, double Reach)
{
    return std::abs(A.X - B.X) <= Reach && std::abs(A.Y - B.Y) <= Reach;
}

double FoldedAngle(const GPointF& A, const GPointF& B)
{
    const double angle = GetLineAngle(GLineSeg{A, B});
    return angle >= 180 ? 0 : angle;
}

bool InterruptedAtCross(std::string_view Direction, const TStripAxis& Footing, const TStripAxis& Other,
                        std::string_view Setting)
{
    if (Footing.Category != Other.Category)
        return Footing.Category == "次条基";
    if (Setting == kLongThrough)
        return Direction == "纵向";
    if (Setting == kCrossThrough)
        return Direction == "横向";
    return false;
}

// A foundation beam drawn over a strip the footing meets there is that
// strip's beam: the strip's joint stands for both.
void DropBeamsOverStrips(std::vector<TInterRecord>& Records)
{
    std::erase_if(Records, [&Records](const TInterRecord& Beam) {
        return Beam.Beam && std::ranges::any_of(Records, [&Beam](const TInterRecord& Strip) {
                   const bool joint = !Strip.JointKind.empty() && Strip.JointKind != "无";
                   return joint && !Strip.Beam && Near(Strip.Point, Beam.Point, Strip.Width);
               });
    });
}

} // namespace

void SortJointRecords(std::vector<TInterRecord>& Records)
{
    // Pairwise exchange, so records equal in order keep the order found.
    for (std::size_t i = 0; i < Records.size(); ++i)
        for (std::size_t j = i + 1; j < Records.size(); ++j) {
            const GPointF& a = Records[i].Point;
            const GPointF& b = Records[j].Point;
            const bool sameX = std::abs(a.X - b.X) <= 0.1;
            if ((!sameX && b.X < a.X) || (sameX && b.Y > a.Y))
                std::swap(Records[i], Records[j]);
        }
}

std::vector<TInterRecord> CollectStressJoints(const TStripAxis& Footing, const std::vector<TStripAxis>& Neighbours,
                                              std::string_view Setting)
{
    std::vector<TInterRecord> records;
    const double halfC = Footing.Width / 2;
    bool startFree = true;
    bool endFree = true;
    for (const TStripAxis& other : Neighbours) {
        if (other.Component && other.Component == Footing.Component)
            continue;
        GPointF x;
        if (!GetLinesIntersection(GetLineEquation(Footing.P0, Footing.P1), GetLineEquation(other.P0, other.P1), x,
                                  1e-6))
            continue;
        const bool a0 = Near(Footing.P0, x, other.Width / 2 + 1);
        const bool a1 = Near(Footing.P1, x, other.Width / 2 + 1);
        const bool b0 = Near(other.P0, x, halfC + 1);
        const bool b1 = Near(other.P1, x, halfC + 1);
        if (a0 || a1) {
            // A foundation beam is no strip the footing's bars could run on
            // through: at a corner as at a T they stop in it.
            records.push_back({other.Component, b0 || b1 ? (other.IsBeam ? "T型" : "L型") : "T型", other.Width, false, x,
                               other.IsBeam});
            (a0 ? startFree : endFree) = false;
        } else if (!b0 && !b1 && !other.IsBeam) {
            const std::string_view direction =
                FoldedAngle(Footing.P0, Footing.P1) >= FoldedAngle(other.P0, other.P1) ? "纵向" : "横向";
            if (InterruptedAtCross(direction, Footing, other, Setting))
                records.push_back({other.Component, "十字", other.Width, false, x});
        }
    }
    DropBeamsOverStrips(records);
    if (startFree)
        records.push_back({nullptr, "", 0, false, Footing.P0});
    if (endFree)
        records.push_back({nullptr, "", 0, false, Footing.P1});
    return records;
}

TStressJointSummary SummarizeJoints(std::vector<TInterRecord>& Records, std::string_view Setting)
{
    SortJointRecords(Records);
    TStressJointSummary summary;
    int freeEnds = 0;
    const auto breaks = [Setting](const TInterRecord& Record) {
        return Record.JointKind == "T型" && (Record.Beam || Setting != kAllThrough);
    };
    for (const TInterRecord& record : Records) {
        if (record.JointKind.empty())
            ++freeEnds;
        else if (record.JointKind == "十字") {
            ++summary.CrossCount;
            summary.CrossWidthSum += record.Width;
        }
    }
    if (!Records.empty()) {
        summary.StartPoint = Records.front().Point;
        summary.StartWidth = Records.front().Width;
        summary.StartBreak = breaks(Records.front());
    }
    if (Records.size() >= 2) {
        summary.EndPoint = Records.back().Point;
        summary.EndWidth = Records.back().Width;
        summary.EndBreak = breaks(Records.back());
    }
    summary.FreeEndCount = std::min(freeEnds, 2);
    return summary;
}

namespace {

bool Outside(const std::vector<GPointF>& Polygon, const GPointF& Point)
{
    return Polygon.size() < 3 ||
           PointInPolygon(Polygon.data(), static_cast<int>(Polygon.size()), Point) == 2;
}

bool Within(const GPointF& A, const GPointF& B, double Reach)
{
    return Near(A, B, Reach) || GetPointDistance(A, B) <= Reach;
}

// Whether the joint gives a record, and its through flag.
bool ClassifyJoint(const TDistFooting& Footing, const TDistNeighbour& Other, std::string_view Direction,
                   std::string_view Kind, bool Crossing, std::string_view Cross, std::string_view AllOpenAtL,
                   bool& Through)
{
    Through = false;
    // The distribution bars of a footing ending on a foundation beam stop in
    // it; a beam it crosses leaves them running.
    if (Other.IsBeam)
        return Kind != "十字";
    if (!Other.IsStrip)
        return Other.CutIsJoint;
    if (Footing.Category != Other.Category) {
        Through = !(Footing.Category == "次条基" && Direction != "横向");
        return true;
    }
    if (Kind == "十字")
        return Crossing && ((Cross == kLongThrough && Direction == "纵向") ||
                            (Cross == kCrossThrough && Direction == "横向"));
    if (Kind == "T形") {
        Through = Cross == kAllThrough;
        return true;
    }
    if (AllOpenAtL == "是")
        Through = false;
    else if (Cross == kLongThrough)
        Through = Direction == "横向";
    else if (Cross == kCrossThrough)
        Through = Direction == "纵向";
    else
        Through = true;
    return true;
}

} // namespace

std::vector<TInterRecord> CollectDistJoints(const TDistFooting& Footing, const std::vector<TDistNeighbour>& Neighbours,
                                            std::string_view Cross, std::string_view AllOpenAtL)
{
    const double halfC = Footing.Width / 2;
    std::vector<TInterRecord> records{{nullptr, "无", 0, false, Footing.S}, {nullptr, "无", 0, false, Footing.E}};
    for (const TDistNeighbour& other : Neighbours) {
        if (other.Outer.empty())
            continue;
        std::string_view direction = "横向";
        GPointF x;
        if (other.IsStrip) {
            direction = FoldedAngle(Footing.S, Footing.E) >= FoldedAngle(other.C, other.G) ? "纵向" : "横向";
            if (!GetLinesIntersection(GetLineEquation(Footing.S, Footing.E), GetLineEquation(other.C, other.G), x,
                                      1e-6))
                continue;
        } else {
            const auto [minX, maxX] = std::minmax_element(other.Outer.begin(), other.Outer.end(),
                                                          [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
            const auto [minY, maxY] = std::minmax_element(other.Outer.begin(), other.Outer.end(),
                                                          [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
            x = {(minX->X + maxX->X) / 2, (minY->Y + maxY->Y) / 2};
        }
        std::string_view kind = "十字";
        bool crossing = false;
        if (Outside(other.Outer, Footing.S) && Outside(other.Outer, Footing.E) &&
            GetPointDistance(x, Footing.S) > halfC && GetPointDistance(x, Footing.E) > halfC) {
            crossing = other.HasAxis && Outside(Footing.Outline, other.C) && Outside(Footing.Outline, other.G);
        } else {
            kind = "T形";
            if (other.HasAxis)
                for (const GPointF& end : {Footing.S, Footing.E})
                    if (Within(end, other.C, halfC) || Within(end, other.G, halfC))
                        kind = "L形";
        }
        bool through = false;
        if (ClassifyJoint(Footing, other, direction, kind, crossing, Cross, AllOpenAtL, through))
            records.push_back({other.Component, std::string(kind), other.Width / 2, through, x, other.IsBeam});
    }
    DropBeamsOverStrips(records);
    return records;
}

std::vector<TInterRecord> DistSegmentRecords(std::vector<TInterRecord> Records)
{
    SortJointRecords(Records);
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < Records.size() && ends.size() < 2; ++i)
        if (Records[i].JointKind == "无")
            ends.push_back(i);
    if (ends.size() == 2) {
        // Marked, then taken out together, so that the indexes hold.
        bool dropA = false;
        bool dropB = false;
        for (std::size_t i = Records.size(); i-- > 0;) {
            const TInterRecord& joint = Records[i];
            if (joint.JointKind != "L形" && joint.JointKind != "T形")
                continue;
            if (!dropA && Near(Records[ends[0]].Point, joint.Point, joint.Width))
                dropA = true;
            else if (!dropB)
                dropB = true;
        }
        if (dropB)
            Records.erase(Records.begin() + static_cast<std::ptrdiff_t>(ends[1]));
        if (dropA)
            Records.erase(Records.begin() + static_cast<std::ptrdiff_t>(ends[0]));
    }
    return Records;
}

} // namespace kvld
