/*
 * Decides where ring girders go on a wall and traces the centre line of a wall body, on plain
 * numbers and points alone. The model is reached only through callbacks: PlanRingGirders hands
 * each position to Create and uses the height it answers to find the next one, while
 * BodyCentreLine asks Corners for the body of each segment. Nothing is kept between calls.
 */
#include "BusiModel/Commands/Generation/kvldRingGirderPlan.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>

namespace kvld {

double OpeningTopLevel(const TRingGirderWall& Wall, double Spacing)
{
    const double capped = Wall.Bottom + Spacing * 1000;
    // A door top above 0 wins even when a window reaches higher. With bottom 0, spacing 4, door
    // 2100 and window 2400 the level is 2100; a door top of 4500 would be capped at 4000.
    const double top = Wall.DoorTop > 0 ? Wall.DoorTop : Wall.WindowTop;
    return top != 0 ? std::min(top, capped) : capped;
}

TRingGirderCounts PlanRingGirders(const TRingGirderWall& Wall, const TRingGirderRules& Rules,
                                  const TCreateRingGirder& Create)
{
    TRingGirderCounts counts;
    if (Rules.TopOn && Wall.NetHeight > Rules.TopHeight) {
        Create(rgkTop, 0);
        ++counts.Top;
    }
    if (Rules.MiddleOn) {
        // Without openings, wall 0 to 10000 and spacing 4: 8000 < 10000 puts a girder at 4000. If
        // it is 240 high, level becomes 4240 and rest 5760; the loop stops, and as 4000 < 5760 a
        // last one goes halfway, at 7120.
        const double spacing = Rules.Spacing * 1000;
        double rest = Wall.NetHeight * 1000;
        double level = Wall.Bottom;
        if (Wall.HasOpenings) {
            const double opening = OpeningTopLevel(Wall, Rules.Spacing);
            level = opening + Create(rgkMiddle, opening - Wall.Bottom);
            rest = Wall.Top - level;
            ++counts.Middle;
        }
        // A spacing of 0 or less never leaves the rest, so it places no
        // girder by spacing.
        while (spacing > 0 && spacing * 2 < rest) {
            const double offset = level + spacing - Wall.Bottom;
            level = level + spacing + Create(rgkMiddle, offset);
            rest = Wall.Top - level;
            ++counts.Middle;
        }
        if (spacing < rest) {
            Create(rgkMiddle, level + rest / 2 - Wall.Bottom);
            ++counts.Middle;
        }
    }
    // The mid-height girder is passed offset 0 and is counted among the middle ones.
    if (Rules.SlenderOn && Wall.NetHeight > 2 * Wall.NetLength) {
        Create(rgkMidHeight, 0);
        ++counts.Middle;
    }
    return counts;
}

std::vector<GPointF> BodyCentreLine(std::span<const GPointF> Vertices, const TSegmentCorners& Corners)
{
    const size_t n = Vertices.size();
    if (n < 2)
        return {};
    const auto mid = [](const GPointF& A, const GPointF& B) { return GPointF{(A.X + B.X) / 2, (A.Y + B.Y) / 2}; };
    // The centre line of each segment, start and end.
    std::vector<std::pair<GPointF, GPointF>> centres;
    for (size_t i = 0; i + 1 < n; ++i) {
        const std::vector<GPointF> c = Corners(Vertices[i], Vertices[i + 1]);
        // With fewer than four corners the segment's own vertices stand in for its centre line.
        if (c.size() < 4)
            centres.emplace_back(Vertices[i], Vertices[i + 1]);
        else
            centres.emplace_back(mid(c[0], c[1]), mid(c[2], c[3]));
    }
    std::vector<GPointF> path(n);
    path.front() = centres.front().first;
    path.back() = centres.back().second;
    for (size_t i = 1; i + 1 < n; ++i) {
        const auto& [a0, a1] = centres[i - 1];
        const auto& [b0, b1] = centres[i];
        GPointF crossing;
        // Whole lines are intersected, not segments, so the corner may lie off both centre lines.
        // Centres (0,100)-(1000,100) and (900,0)-(900,1000) meet at (900,100).
        if (GetLinesIntersection(GetLineEquation(a0, a1), GetLineEquation(b0, b1), crossing, 1e-6))
            path[i] = crossing;
        else
            path[i] = a1;
    }
    return path;
}

} // namespace kvld
