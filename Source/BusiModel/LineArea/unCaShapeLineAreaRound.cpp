/*
 * Measures, stores and snaps to a line-area shape that follows a circle. Length and area are
 * computed from the radius in the extend data, which the constructor makes sure is of the round
 * kind, while the outline is still built from the expanded vertices. Saving writes only the floor
 * polygon list as a child, and reading accepts only that child. Snapping tries the calculated
 * floor polygons, or the built outline when there are none, and then the line through the drawn
 * vertices.
 */
#include "BusiModel/LineArea/unCaShapeLineAreaRound.h"

#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaRoundData.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <numbers>

KVLD_DEFINE_CLASS(TCaShapeLineAreaRound, TCaShapeLineArea, nullptr, {})

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
// The distance within which the drawn vertices themselves are snapped to.
constexpr double kVertexSnap = 16;
} // namespace

TCaShapeLineAreaRound::TCaShapeLineAreaRound(TCaShapeData* Data) : TCaShapeLineArea(Data)
{
    // Existing round data is kept with its radius; any other kind, or none, is replaced. Shape
    // data that is not digitizer data is left alone, and GetRadius then returns 0.
    if (auto* data = dynamic_cast<TCaDigitizerShapeData*>(Data))
        if (!dynamic_cast<TCaLineAreaRoundData*>(data->GetExtendShapeData()))
            data->SetExtendShapeData(TCaShapeLineAreaRound::CreateExtendData());
}

std::unique_ptr<TCaExtendShapeData> TCaShapeLineAreaRound::CreateExtendData()
{
    return kvld::MakeObject<TCaLineAreaRoundData>();
}

double TCaShapeLineAreaRound::GetRadius()
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetData());
    auto* round = data ? dynamic_cast<TCaLineAreaRoundData*>(data->GetExtendShapeData()) : nullptr;
    return round ? round->GetRD() : 0;
}

// Goes straight to TCaShapeGraphic, past the line-area version; ReadAttributes takes the same
// shortcut, so the two must be changed together.
std::string TCaShapeLineAreaRound::GetXmlAttributes() { return TCaShapeGraphic::GetXmlAttributes(); }

void TCaShapeLineAreaRound::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaShapeGraphic::ReadAttributes(Attributes);
}

int TCaShapeLineAreaRound::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<ShapeGraphic" + GetXmlAttributes() + '>');
    // The closing tag is written even when the child fails, so the element is still closed before
    // the exception goes on to the caller.
    try {
        if (TCaPersistentBaseItem* floors = GetData() ? GetData()->GetFloorPolygons() : nullptr)
            WriteChild(Stream, floors, "FMPList");
    } catch (...) {
        WriteText(Stream, "</ShapeGraphic>");
        throw;
    }
    WriteText(Stream, "</ShapeGraphic>");
    return 0;
}

void TCaShapeLineAreaRound::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                        TObject*& Child)
{
    // Other child names leave Code and Child as the caller set them.
    if (kvld::SameText(Name, "FMPList"))
        TCaShapeLineArea::CreateChild(Name, Attributes, Code, Child);
}

double TCaShapeLineAreaRound::GetLength() { return kTwoPi * GetRadius(); }

double TCaShapeLineAreaRound::GetArea()
{
    // The outline only decides whether there is an area at all. The product is the exact ring
    // area: for radius 10 and width 2 it is 40 pi, the same as pi times (121 - 81).
    return BuildOutlinePolygon().empty() ? 0 : kTwoPi * GetRadius() * GetLineWidth();
}

// The band is joined into a ring only if more than three vertices are drawn and the last equals
// the first; a triangle closed by a fourth point is the smallest such case.
TArrayGPointF TCaShapeLineAreaRound::BuildOutlinePolygon()
{
    TCaPointList* drawn = GetPointList();
    if (!drawn || drawn->GetCount() < 2)
        return {};
    // The circle closes on its first drawn vertex.
    return JoinOutline(GetVertexArray(false), drawn->GetCount() > 3 && drawn->GetFirst()->Equals(drawn->GetLast()));
}

bool TCaShapeLineAreaRound::SnapToEdge(double& Tolerance, double& OutX, double& OutY, const GPointF*,
                                       std::string& Kind, double X, double Y)
{
    const GPointF cursor{X, Y};
    bool found = false;
    // Tests one ring, closing it by repeating its first point. A hit lowers Tolerance to its own
    // distance when Tolerance was the limit, so a later ring must be at least as near to replace
    // it.
    const auto take = [&](TArrayGPointF Line, double Limit) {
        if (Line.size() < 2)
            return;
        Line.push_back(Line.front());
        GPointF nearest;
        const double d = GetPointPolylineDistance(Line.data(), static_cast<int>(Line.size()), cursor, nearest);
        if (d <= Limit) {
            OutX = nearest.X;
            OutY = nearest.Y;
            Tolerance = d;
            Kind = "TCaSnapDrawingfiller";
            found = true;
        }
    };
    TCaFloorMultiPolygonList* list = GetFloorList();
    TCaMultiPolygonList* current = list ? list->GetCurrentPolygons() : nullptr;
    if (!current || current->GetCount() == 0) {
        TCaPointList* drawn = GetPointList();
        if (!drawn || drawn->GetCount() < 2)
            return false;
        take(BuildOutlinePolygon(), Tolerance);
    } else {
        for (int i = 0; i < current->GetCount(); ++i) {
            const unCaMultiPolygon::TBoLoop& loop = current->GetPolygon(i)->GetOuterLoop();
            if (loop.Count() <= 1)
                continue;
            TArrayGPointF points;
            for (int k = 0; k < loop.Count(); ++k)
                points.push_back({loop[k].X, loop[k].Y});
            take(points, Tolerance);
        }
    }
    TArrayGPointF vertices;
    if (TCaPointList* drawn = GetPointList())
        for (int i = 0; i < drawn->GetCount(); ++i)
            vertices.push_back(drawn->GetPoint(i)->GetGPointF());
    // Runs last and against its own limit, not Tolerance, so it overrides an earlier hit that was
    // nearer: with an edge at 2 and this line at 10, the result and Tolerance come from this line.
    take(vertices, kVertexSnap);
    return found;
}
