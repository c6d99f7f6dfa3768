// Hosted shapes and their hosts: the parasitic vertices by which a door, a
// window or a lintel sits on a wall, and how they follow the wall.
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"

#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <cmath>

namespace {

// Largest distance, on X and on Y separately, between a lintel's midpoint and the point of the
// opening it belongs to.
constexpr double kMidTol = 5;

TCaDigitizerShape* ShapeOf(TCaBaseParasiticPoint* Point)
{
    return Point ? dynamic_cast<TCaDigitizerShape*>(Point->GetShape()) : nullptr;
}

} // namespace

TCaDigitizerShape* TCaDigitizerShape::GetHostShape()
{
    const TCaPointList* points = GetPointList();
    // The first parasitic vertex decides: its host is returned even if null, and later vertices
    // are not tried.
    for (int i = 0; points && i < points->GetCount(); ++i)
        if (auto* parasitic = kvld::FastCast<TCaBaseParasiticPoint>(points->GetPoint(i)))
            return parasitic->GetHostShape();
    // A construct pillar of plain vertices sits on its host by the kept point.
    if (TCaBaseParasiticPoint* kept = GetParasiticPoint(); kept && GetCompSubClass() == "构造柱")
        return kept->GetHostShape();
    return nullptr;
}

bool TCaDigitizerShape::ApplyHostWallThickness()
{
    TCaDigitizerShape* host = GetHostShape();
    if (!host || !kvld::SameText(GetCompSubClass(), "止水素砼带"))
        return false;
    double thickness = 0;
    // The thickness comes from the host's own shape parameter if it has a component drawing,
    // otherwise from its component's script variable. A failed read counts as 0, and that 0 is
    // still passed on as the section width.
    if (host->GetComponentDrawing()) {
        if (!kvld::TryStrToFloat(host->GetDigShapeParamText("墙体厚度"), thickness))
            thickness = 0;
    } else if (auto* script = dynamic_cast<ICaScript*>(host->GetPrjComponent())) {
        std::string unit;
        if (!script->GetVarValue("墙体厚度", thickness, unit))
            thickness = 0;
    }
    ICaComponentDrawing* drawing = GetComponentDrawing();
    return drawing && drawing->SetSectionWidth(thickness) != 0;
}

// Here the shape acts as host: FParasiticPoints holds the points by which other shapes sit on it,
// whereas GetHostShape looks among the shape's own vertices.
std::vector<TCaBaseParasiticPoint*> TCaDigitizerShape::GetParasiticPoints() { return FParasiticPoints->GetPoints(); }

bool TCaDigitizerShape::HasParasiticPoints() const { return FParasiticPoints->GetCount() > 0; }

void TCaDigitizerShape::RemoveParasiticPointPath(std::string_view Path) { FParasiticPoints->RemovePath(Path); }

void TCaDigitizerShape::CollectHostComponents(std::vector<TObject*>& List)
{
    // Adds to what List already holds without clearing it; a component shared by several hosted
    // shapes, or already listed by the caller, is entered once.
    for (TCaBaseParasiticPoint* point : GetParasiticPoints())
        if (TCaDigitizerShape* hosted = ShapeOf(point))
            if (TObject* component = hosted->GetPrjComponent();
                component && std::find(List.begin(), List.end(), component) == List.end())
                List.push_back(component);
}

void TCaDigitizerShape::OnHostVertexMoved(TCaPoint* Vertex) { FParasiticPoints->OnHostVertexMoved(Vertex); }

void TCaDigitizerShape::UpdateParasiticPoints() { FParasiticPoints->UpdateAll(); }

void TCaDigitizerShape::OnHostVertexDeleted(TCaPoint* Vertex) { FParasiticPoints->OnHostVertexDeleted(Vertex); }

void TCaDigitizerShape::OnHostVertexInserted(TCaPoint* Vertex) { FParasiticPoints->OnHostVertexInserted(Vertex); }

void TCaDigitizerShape::RemoveMatchingParasiticPoint(TCaBaseParasiticPoint* Point)
{
    FParasiticPoints->RemoveMatching(Point);
}

void TCaDigitizerShape::DeleteParasiticPoint(TCaBaseParasiticPoint* Point) { FParasiticPoints->DeletePoint(Point); }

// Sets the two ends of a lintel to the width of the opening it spans. The opening is found on the
// host by the lintel's midpoint, which stays where it is, and the ends go half the section width
// either way along the line to the host's first vertex.
void AdjustLintelEnds(TCaDigitizerShape* Shape)
{
    TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    TCaDigitizerShape* host = Shape ? Shape->GetHostShape() : nullptr;
    // The point count of the host is checked here because its vertex 0 is read further down
    // without another test.
    if (!points || points->GetCount() != 2 || !host || host->GetPointCount() == 0)
        return;
    const GPointF m{(points->GetPoint(0)->GetX() + points->GetPoint(1)->GetX()) / 2,
                    (points->GetPoint(0)->GetY() + points->GetPoint(1)->GetY()) / 2};
    TCaDigitizerShape* opening = nullptr;
    for (TCaBaseParasiticPoint* point : host->GetParasiticPoints())
        if (std::abs(point->GetX() - m.X) <= kMidTol && std::abs(point->GetY() - m.Y) <= kMidTol) {
            // The first point within tolerance ends the search, even if its shape is of another
            // type; the lintel is then left alone.
            opening = ShapeOf(point);
            break;
        }
    if (!opening || !opening->GetPrjComponent())
        return;
    ICaShapeParamSection* section = opening->GetParamSection();
    const double c = section ? section->GetSectionWidth() : 0;
    const TCaPoint* first = host->GetPointList()->GetPoint(0);
    const double dx = first->GetX() - m.X;
    const double dy = first->GetY() - m.Y;
    const double d = std::hypot(dx, dy);
    // The test keeps a midpoint lying exactly on the host's first vertex from causing a division
    // by zero.
    const GPointF u = d > 0 ? GPointF{dx / d, dy / d} : GPointF{};
    // With the midpoint at (1000, 0), the host's first vertex at (0, 0) and c = 600, u is (-1, 0),
    // a is (700, 0) and b is (1300, 0). Vertex 0 thus takes the end towards the host's start,
    // whichever way the lintel was drawn.
    const GPointF a{m.X + c / 2 * u.X, m.Y + c / 2 * u.Y};
    const GPointF b{m.X - c / 2 * u.X, m.Y - c / 2 * u.Y};
    // MovePointBy takes an offset, hence target minus present position. Both targets are computed
    // before the first move, since moving a vertex would shift the midpoint.
    Shape->MovePointBy(0, a.X - points->GetPoint(0)->GetX(), a.Y - points->GetPoint(0)->GetY());
    Shape->MovePointBy(1, b.X - points->GetPoint(1)->GetX(), b.Y - points->GetPoint(1)->GetY());
}
