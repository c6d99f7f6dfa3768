/*
 * Answers the measures of a circle from a radius kept in the shape data instead of from the
 * polygon that approximates it. The constructor makes sure the extend data is of the round kind,
 * and GetRadius reads it afresh for each measure, giving 0 when it is absent. The vertices only
 * decide whether there is an area at all and supply the centre for snapping. Once the shape data
 * holds floor polygons, the area is left to the base class.
 */
#include "BusiModel/LineArea/unCaShapeAreaRound.h"

#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaPointMid.h"
#include "BusiModel/LineArea/unCaAreaRoundData.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaShapeData.h"

#include <numbers>

KVLD_DEFINE_CLASS(TCaShapeAreaRound, TCaShapeArea, nullptr, {})

namespace {
constexpr double kPi = std::numbers::pi;
} // namespace

TCaShapeAreaRound::TCaShapeAreaRound(TCaShapeData* Data) : TCaShapeArea(Data, false)
{
    // Round data that is already there is kept, and its radius with it; only missing data or data
    // of another kind is replaced. The qualified call spells out that a constructor runs this
    // class's version, not an override further down.
    if (auto* data = dynamic_cast<TCaDigitizerShapeData*>(Data))
        if (!dynamic_cast<TCaAreaRoundData*>(data->GetExtendShapeData()))
            data->SetExtendShapeData(TCaShapeAreaRound::CreateExtendData());
}

std::unique_ptr<TCaExtendShapeData> TCaShapeAreaRound::CreateExtendData()
{
    return kvld::MakeObject<TCaAreaRoundData>();
}

double TCaShapeAreaRound::GetRadius()
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetData());
    auto* round = data ? dynamic_cast<TCaAreaRoundData*>(data->GetExtendShapeData()) : nullptr;
    return round ? round->GetRD() : 0;
}

bool TCaShapeAreaRound::SnapToVertex(double& Tolerance, double& OutX, double& OutY, std::string& Kind, double X,
                                     double Y)
{
    double cx = 0;
    double cy = 0;
    GetCenter(cx, cy);
    const double d = GetPointDistance({X, Y}, {cx, cy});
    // Tolerance is both limit and result: on a hit it shrinks to the distance found, so a later
    // candidate tested with it has to be at least as near. With a tolerance of 50 and a distance
    // of 30 it leaves as 30; on a miss no output is touched.
    if (d > Tolerance)
        return false;
    OutX = cx;
    OutY = cy;
    Tolerance = d;
    Kind = "TCaSnapDrawingRect";
    return true;
}

double TCaShapeAreaRound::GetLength() { return 2 * kPi * GetRadius(); }

double TCaShapeAreaRound::GetArea()
{
    // The vertex check comes before the radius, so a shape with two points or fewer has no area
    // even if a radius is already stored.
    const TCaPointList* points = GetPointList();
    if (!points || points->GetCount() <= 2)
        return 0;
    TCaShapeData* data = GetData();
    auto* floors = data ? dynamic_cast<ICaFloorMultiPolygonList*>(data->GetFloorPolygons()) : nullptr;
    TCaFloorMultiPolygonList* list = floors ? floors->GetFloorList() : nullptr;
    if (!list || list->GetCount() == 0) {
        const double r = GetRadius();
        return kPi * r * r;
    }
    return TCaShapeArea::GetArea();
}

double TCaShapeAreaRound::GetDrawingArea() { return IsDrawing() ? 0 : GetArea(); }

void TCaShapeAreaRound::RebuildMidPoints()
{
    if (TCaPointList* mids = GetMidPoints())
        kvld::AssignMidPoints(*mids, {});
}

double TCaShapeAreaRound::GetPolygonPerimeter(const TArrayGPointF& Points, int High, int Digits)
{
    // High is the last index, not the count: High = 1 means two points. From three points on, the
    // coordinates and Digits no longer matter and the unrounded circumference is returned.
    if (High + 1 < 2)
        return 0;
    if (High + 1 == 2)
        return RoundToDigit(GetPointDistance(Points[0], Points[1]), static_cast<std::int8_t>(Digits));
    return 2 * kPi * GetRadius();
}
