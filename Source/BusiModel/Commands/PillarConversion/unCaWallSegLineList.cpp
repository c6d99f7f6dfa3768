#include "BusiModel/Commands/PillarConversion/unCaWallSegLineList.h"

#include "BusiModel/Geometry/kvldJoinLineAreaEnds.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSameStart = 10;
constexpr double kSameDirection = 5;

bool SameValue(double A, double B, double Tolerance) { return std::abs(A - B) <= Tolerance; }

void Fill(unCaMultiPolygon::TBoLoop& Loop, const TArrayGPointF& Points)
{
    Loop.SetPoints(Points.data(), static_cast<int>(Points.size()));
}

GPointF Plus(const GPointF& P, const GPointF& D) { return {P.X + D.X, P.Y + D.Y}; }
GPointF Minus(const GPointF& P, const GPointF& D) { return {P.X - D.X, P.Y - D.Y}; }

} // namespace

TCaWallSegLine::TCaWallSegLine() = default;

TCaWallSegLine::TCaWallSegLine(const GPointF& Start, const GPointF& End, double Thickness, double Length)
    : Start(Start), End(End), Thickness(Thickness), Length(Length)
{
}

TCaWallSegLine::~TCaWallSegLine() = default;

void TCaWallSegLine::Frame(GPointF& Unit, GPointF& Half) const
{
    const double length = GetPointDistance(Start, End);
    Unit = length == 0 ? GPointF{-1, 0} : GPointF{(End.X - Start.X) / length, (End.Y - Start.Y) / length};
    Half = {-Unit.Y * Thickness / 2, Unit.X * Thickness / 2};
}

void TCaWallSegLine::ApplyLength()
{
    GPointF unit, half;
    Frame(unit, half);
    End = {Start.X + Length * unit.X, Start.Y + Length * unit.Y};
}

TArrayGPointF TCaWallSegLine::GetOutline() const
{
    GPointF unit, half;
    Frame(unit, half);
    return {Plus(Start, half), Minus(Start, half), Minus(End, half), Plus(End, half)};
}

TArrayGPointF TCaWallSegLine::GetCentreLine() const { return {Start, End}; }

TArrayGPointF TCaWallSegLine::GetSideA() const
{
    GPointF unit, half;
    Frame(unit, half);
    return {Plus(Start, half), Plus(End, half)};
}

TArrayGPointF TCaWallSegLine::GetSideB() const
{
    GPointF unit, half;
    Frame(unit, half);
    return {Minus(Start, half), Minus(End, half)};
}

void TCaWallSegLine::BuildPolygon()
{
    Fill(FPolygon.GetOuterLoop(), GetOutline());
    Fill(FPolygon.GetMidLoop(), GetCentreLine());
    Fill(FPolygon.GetSideLoop1(), GetSideB());
    Fill(FPolygon.GetSideLoop2(), GetSideA());
}

TCaWallSegLineList::TCaWallSegLineList() = default;

TCaWallSegLineList::~TCaWallSegLineList() = default;

bool TCaWallSegLineList::AddSegLine(const GPointF& Start, const GPointF& End, double Thickness, double Length)
{
    return AddSegLine(std::make_unique<TCaWallSegLine>(Start, End, Thickness, Length));
}

bool TCaWallSegLineList::AddSegLine(std::unique_ptr<TCaWallSegLine> Stub)
{
    const double direction = GetSegmentAngle({Stub->Start, Stub->End});
    bool replaced = false;
    FReplaced.reset();
    for (std::size_t k = 0; k < FLines.size() && !replaced; ++k) {
        const TCaWallSegLine& a = *FLines[k];
        if (SameValue(a.Start.X, Stub->Start.X, kSameStart) && SameValue(a.Start.Y, Stub->Start.Y, kSameStart) &&
            SameValue(GetSegmentAngle({a.Start, a.End}), direction, kSameDirection)) {
            // Kept until the next stub, so that a replacement that does not
            // merge can be undone.
            FReplaced = std::move(FLines[k]);
            FReplacedAt = k;
            FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(k));
            FLines.push_back(std::move(Stub));
            UnionOutlines();
            replaced = true;
        }
    }
    if (!replaced)
        FLines.push_back(std::move(Stub));
    UnionOutlines();
    return true;
}

bool TCaWallSegLineList::UnionOutlines()
{
    for (const auto& line : FLines)
        line->ApplyLength();
    for (const auto& line : FLines)
        line->BuildPolygon();
    for (std::size_t i = 0; i < FLines.size(); ++i)
        for (std::size_t j = i + 1; j < FLines.size(); ++j) {
            bool joined = false;
            const double distance = FLines[i]->Thickness > FLines[j]->Thickness ? FLines[i]->Thickness : FLines[j]->Thickness;
            kvld::JoinLineAreaEnds(FLines[i]->GetPolygon(), FLines[j]->GetPolygon(), joined, distance);
        }
    // UniteAll: the first polygon takes in, from the last down, each one whose
    // union with it is a single polygon, until a pass takes none.
    TCaMultiPolygonList polygons;
    for (const auto& line : FLines)
        polygons.AddCopy(&line->GetPolygon());
    TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
    bool united = true;
    while (polygons.GetCount() >= 2 && united) {
        united = false;
        for (int k = polygons.GetCount() - 1; k >= 1 && !united; --k) {
            boolean.Execute(TCa2DBoolOperManage::opUnion, polygons.GetPolygon(0), polygons.GetPolygon(k));
            TCaMultiPolygonList* result = boolean.GetResult();
            if (!result || result->GetCount() != 1)
                continue;
            TCaMultiPolygonList next;
            next.AddCopy(result->GetPolygon(0));
            for (int m = 1; m < polygons.GetCount(); ++m)
                if (m != k)
                    next.AddCopy(polygons.GetPolygon(m));
            polygons.ClearAndMoveFrom(next);
            united = true;
        }
    }
    FOutline.clear();
    if (polygons.GetCount() != 1)
        return false;
    const auto& loop = polygons.GetPolygon(0)->GetOuterLoop();
    for (int k = 0; k < loop.Count(); ++k)
        FOutline.push_back({loop[k].X, loop[k].Y});
    return true;
}

void TCaWallSegLineList::RemoveLast()
{
    if (FLines.empty())
        return;
    FLines.pop_back();
    if (FReplaced)
        FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(std::min(FReplacedAt, FLines.size())),
                      std::move(FReplaced));
    UnionOutlines();
}

void TCaWallSegLineList::Clear()
{
    FLines.clear();
    FOutline.clear();
    FReplaced.reset();
}
