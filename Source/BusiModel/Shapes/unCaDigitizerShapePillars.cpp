// The point a plan shape keeps for sitting on a host, how a host takes in a
// hosted point, and the construct pillars that follow the wall they sit on.
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "BusiModel/Shapes/unCaShapeRecalcIntf.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr std::uint8_t kKindGeometry = 6;
constexpr std::uint8_t kKindHosted = 16;
constexpr double kAxisTol = 0.1;
constexpr const char* kConstructPillar = "构造柱";

// The class of the shape's first vertex; a plain vertex without one.
const kvld::TClassInfo* FirstVertexClass(TCaDigitizerShape& Shape)
{
    const TCaPointList* points = Shape.GetPointList();
    if (points && points->GetCount() > 0)
        return &points->GetPoint(0)->ClassInfo();
    return &TCaDigitizerPoint::StaticClassInfo();
}

} // namespace

double NormalizedDirectionAngle(double X1, double Y1, double X2, double Y2)
{
    double dx = X2 - X1;
    double dy = Y2 - Y1;
    if (std::abs(dx) <= kAxisTol)
        dx = 0;
    if (std::abs(dy) <= kAxisTol)
        dy = 0;
    const double angle = GetVectorsAngle(dx, dy, 1, 0);
    constexpr double pi = std::numbers::pi;
    if (angle < pi)
        return angle;
    return RoundToDigit(angle < 1.5 * pi ? angle - pi : angle - 2 * pi, -2);
}

TCaBaseParasiticPoint* TCaDigitizerShape::GetParasiticPoint() const
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetShapeData());
    return data ? data->GetParaPoint() : nullptr;
}

void TCaDigitizerShape::AttachParasiticPoint(TCaBaseParasiticPoint* Point)
{
    if (!Point)
        return;
    if (auto* component = dynamic_cast<ICaRecalcComponent*>(GetPrjComponent()))
        component->IncludePendingChangeKind(kKindHosted);
    FParasiticPoints->Add(Point);
    if (auto* hosted = dynamic_cast<TCaDigitizerShape*>(Point->GetShape()))
        AddIntersectShape(hosted);
}

void TCaDigitizerShape::AddParasiticPoint(TCaBaseParasiticPoint* Point)
{
    if (!Point)
        return;
    AttachParasiticPoint(Point);
    SendChangeNotify(this, cdUpward, kKindGeometry);
}

void TCaDigitizerShape::ReplaceConstructPillars()
{
    // Where each pillar goes, taken before any rebuild: a rebuild replaces the
    // pillar's vertices and may drop points of this list. A pillar hosted by
    // several points follows its kept point, else the last one listed.
    struct TPlace {
        TCaDigitizerShape* Pillar;
        GPointF At;
    };
    std::vector<TPlace> places;
    const std::vector<TCaBaseParasiticPoint*> points = GetParasiticPoints();
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        auto* pillar = dynamic_cast<TCaDigitizerShape*>((*it)->GetShape());
        if (!pillar || pillar->GetCompSubClass() != kConstructPillar)
            continue;
        const GPointF at{(*it)->GetX(), (*it)->GetY()};
        const auto known = std::find_if(places.begin(), places.end(), [&](const TPlace& P) { return P.Pillar == pillar; });
        if (known == places.end())
            places.push_back({pillar, at});
        else if (*it == pillar->GetParasiticPoint())
            known->At = at;
    }
    const TCaPointList* own = GetPointList();
    for (const TPlace& place : places) {
        if (!own || own->GetCount() == 0)
            break;
        GPointF first = own->GetPoint(0)->GetGPointF();
        GPointF last = own->GetPoint(own->GetCount() - 1)->GetGPointF();
        SortSegmentEnds(first, last);
        const double angle = NormalizedDirectionAngle(first.X, first.Y, last.X, last.Y);
        TCaDigitizerShape& pillar = *place.Pillar;
        pillar.SetRotationAngle(0);
        pillar.SetInsertPoint(place.At.X, place.At.Y);
        pillar.RebuildPointsFromSection(FirstVertexClass(pillar), true);
        pillar.RotateAroundCenter(-angle);
    }
    if (IsParasitic() && GetCompSubClass() == kConstructPillar)
        RebuildPointsFromSection(FirstVertexClass(*this), true);
}

void TCaDigitizerShape::HangOn(TCaDigitizerShape& Host, bool Announce)
{
    TCaBaseParasiticPoint* kept = GetParasiticPoint();
    const TCaPointList* hostPoints = Host.GetPointList();
    if (!kept || !hostPoints || hostPoints->GetCount() == 0)
        return;
    kept->SetXY(FBPX, FBPY);
    if (Announce)
        Host.AddParasiticPoint(kept);
    else
        Host.AttachParasiticPoint(kept);
    auto* first = dynamic_cast<TCaDigitizerPoint*>(hostPoints->GetPoint(0));
    auto* last = dynamic_cast<TCaDigitizerPoint*>(hostPoints->GetPoint(hostPoints->GetCount() - 1));
    kept->SetFirstPoint(first);
    kept->SetSecondPoint(last);
    // The same host vertices as before keep their old ratio: the point's new
    // place must govern where the host puts it next.
    kept->UpdateRatio();
    const TCaPointList* own = GetPointList();
    for (int i = 0; own && i < own->GetCount(); ++i)
        if (auto* vertex = dynamic_cast<TCaBaseParasiticPoint*>(own->GetPoint(i))) {
            vertex->SetFirstPoint(first);
            vertex->SetSecondPoint(last);
        }
}
