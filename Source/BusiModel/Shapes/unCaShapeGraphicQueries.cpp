// The vertex queries the shape graphic answers for all its kinds: unit
// captions, the distance to its centre, containment in a rectangle, its edges
// and the reversal of its vertex order.
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaShapeData.h"

#include <cmath>

std::string TCaShapeGraphic::GetAreaUnitCaption()
{
    // The sheet is tested first, since an empty length caption would otherwise leave a bare "2".
    return GetBluePrint() ? GetLengthUnitCaption() + "2" : std::string();
}

double TCaShapeGraphic::GetDistanceTo(double X, double Y)
{
    TCaPointList* points = GetPointList();
    // Close to the largest double, so a search for the nearest graphic does not pick one without
    // points.
    if (!points || points->GetCount() == 0)
        return 1.7e308;
    double cx = 0, cy = 0;
    GetCenter(cx, cy);
    return std::hypot(X - cx, Y - cy);
}

bool TCaShapeGraphic::CopyPointsTo(TCaPointList& List)
{
    TCaPointList* points = GetPointList();
    // Points are appended after whatever List already holds, and only X and Y are carried over.
    // The result is true even when there was nothing to copy.
    for (int i = 0; points && i < points->GetCount(); ++i)
        List.AddXYDirect(nullptr, points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY());
    return true;
}

bool TCaShapeGraphic::IsInsideRect(double MinX, double MinY, double MaxX, double MaxY)
{
    TCaPointList* points = GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i) {
        const TCaPoint* p = points->GetPoint(i);
        // The limits are inclusive, so a point on the border counts as inside. A graphic without
        // points passes as well, because no point fails.
        if (p->GetX() < MinX || p->GetX() > MaxX || p->GetY() < MinY || p->GetY() > MaxY)
            return false;
    }
    return true;
}

bool TCaShapeGraphic::GetSegment(int Index, GLineSeg& Segment)
{
    TCaPointList* points = GetPointList();
    // Open chain: 4 points give segments 0 to 2, and no edge joins the last point to the first.
    // With a single point the limit is -1, so index 0 is refused too.
    if (!points || Index < 0 || Index > points->GetCount() - 2)
        return false;
    Segment = {points->GetPoint(Index)->GetGPointF(), points->GetPoint(Index + 1)->GetGPointF()};
    return true;
}

std::vector<GLineSeg> TCaShapeGraphic::GetSegments()
{
    std::vector<GLineSeg> segments;
    GLineSeg segment;
    // The first index that GetSegment refuses ends the loop.
    for (int i = 0; GetSegment(i, segment); ++i)
        segments.push_back(segment);
    return segments;
}

void TCaShapeGraphic::ReversePoints()
{
    TCaPointList* points = GetPointList();
    const int n = points ? points->GetCount() : 0;
    // Stopping at half matters, as going on would swap the pairs back. With 5 points, 0-4 and 1-3
    // change places and the middle one stays.
    for (int i = 0; i < n / 2; ++i)
        points->ExchangePoints(i, n - 1 - i);
}

void TCaShapeGraphic::MovePolygons(double DX, double DY)
{
    TObject* list = GetData() ? GetData()->GetFloorPolygons() : nullptr;
    // Missing data or a list of another type leaves null here, and the loop below then does
    // nothing.
    auto* floors = dynamic_cast<ICaFloorMultiPolygonList*>(list);
    TCaMultiPolygonList* current = floors ? floors->GetCurrentFloorPolygons() : nullptr;
    const auto move = [&](unCaMultiPolygon::TBoLoop* Loop) {
        for (int i = 0; Loop && i < Loop->Count(); ++i) {
            (*Loop)[i].X += DX;
            (*Loop)[i].Y += DY;
        }
    };
    for (int i = 0; current && i < current->GetCount(); ++i) {
        TCaMultiPolygon* polygon = current->GetPolygon(i);
        move(&polygon->GetOuterLoop());
        // Inner loops hold their own coordinates, so they must take the same offset or they would
        // stay behind the outer loop.
        for (int j = 0; j < polygon->GetInnerLoopCount(); ++j)
            move(polygon->GetInnerLoop(j));
    }
}

void TCaShapeGraphic::GetUnscaledRegion(float& MinX, float& MinY, float& MaxX, float& MaxY)
{
    GetRegion(MinX, MinY, MaxX, MaxY);
}

void TCaShapeGraphic::GetRegion(float& MinX, float& MinY, float& MaxX, float& MaxY)
{
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetImageBounds(minX, minY, maxX, maxY);
    // Float keeps about seven digits: the starting extreme 2147483647 becomes 2147483648, so
    // detect an empty region by minimum above maximum, not by that constant.
    MinX = static_cast<float>(minX);
    MinY = static_cast<float>(minY);
    MaxX = static_cast<float>(maxX);
    MaxY = static_cast<float>(maxY);
}
