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
            records.push_back({other.Component, b0 || b1 ? "L型" : "T型", other.Width, false, x});
            (a0 ? startFree : endFree) = false;
        } else if (!b0 && !b1) {
            const std::string_view direction =
                FoldedAngle(Footing.P0, Footing.P1) >= FoldedAngle(other.P0, other.P1) ? "纵向" : "横向";
            if (InterruptedAtCross(direction, Footing, other, Setting))
                records.push_back({other.Component, "十字", other.Width, false, x});
        }
    }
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
        return Record.JointKind == "T型" && Setting != kAllThrough;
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

} // namespace kvld
