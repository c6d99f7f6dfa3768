#include "BusiModel/Commands/PillarConversion/unCaWallSegLineList.h"

#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kSameStart = 10;
constexpr double kSameDirection = 5;

double DirectionOf(const TCaWallSegLine& Line)
{
    return std::atan2(Line.End.Y - Line.Start.Y, Line.End.X - Line.Start.X) * 180 / std::numbers::pi;
}

bool SameArm(const TCaWallSegLine& A, const TCaWallSegLine& B)
{
    if (std::hypot(A.Start.X - B.Start.X, A.Start.Y - B.Start.Y) > kSameStart)
        return false;
    double turn = std::fabs(DirectionOf(A) - DirectionOf(B));
    turn = std::min(turn, 360 - turn);
    return turn <= kSameDirection;
}

// The arm's band, reaching Back beyond its start.
TArrayGPointF Band(const TCaWallSegLine& Line, double Back)
{
    const double dx = Line.End.X - Line.Start.X, dy = Line.End.Y - Line.Start.Y;
    const double length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length;
    const double nx = -uy * Line.Width / 2, ny = ux * Line.Width / 2;
    const GPointF from{Line.Start.X - ux * Back, Line.Start.Y - uy * Back};
    return {{from.X + nx, from.Y + ny}, {Line.End.X + nx, Line.End.Y + ny}, {Line.End.X - nx, Line.End.Y - ny},
            {from.X - nx, from.Y - ny}};
}

} // namespace

void TCaWallSegLineList::AddSegLine(const GPointF& Start, const GPointF& End, double Width, double Length)
{
    const double dx = End.X - Start.X, dy = End.Y - Start.Y;
    const double distance = std::hypot(dx, dy);
    if (distance <= 0 || Length <= 0 || Width <= 0)
        return;
    const TCaWallSegLine line{Start, {Start.X + dx / distance * Length, Start.Y + dy / distance * Length}, Width,
                              Length};
    const auto same = std::find_if(FLines.begin(), FLines.end(), [&](const TCaWallSegLine& L) { return SameArm(L, line); });
    if (same != FLines.end())
        *same = line;
    else
        FLines.push_back(line);
    BuildOutline();
}

void TCaWallSegLineList::Clear()
{
    FLines.clear();
    FOutline.clear();
}

void TCaWallSegLineList::BuildOutline()
{
    FOutline.clear();
    if (FLines.empty())
        return;
    TCaMultiPolygonList arms;
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        double back = 0;
        for (std::size_t j = 0; j < FLines.size(); ++j)
            if (j != i)
                back = std::max(back, FLines[j].Width / 2);
        const TArrayGPointF band = Band(FLines[i], back);
        arms.AddNew().GetOuterLoop().SetPoints(band.data(), static_cast<int>(band.size()));
    }
    TCaMultiPolygonList merged;
    merged.AddCopy(arms.GetPolygon(0));
    TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
    for (int i = 1; i < arms.GetCount(); ++i) {
        boolean.Execute(TCa2DBoolOperManage::opUnion, &merged, arms.GetPolygon(i));
        TCaMultiPolygonList* result = boolean.GetResult();
        TCaMultiPolygonList next;
        for (int k = 0; result && k < result->GetCount(); ++k)
            next.AddCopy(result->GetPolygon(k));
        merged.ClearAndMoveFrom(next);
    }
    if (merged.GetCount() != 1)
        return;
    const auto& loop = merged.GetPolygon(0)->GetOuterLoop();
    for (int k = 0; k < loop.Count(); ++k)
        FOutline.push_back({loop[k].X, loop[k].Y});
}
