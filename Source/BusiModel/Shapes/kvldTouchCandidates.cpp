#include "BusiModel/Shapes/kvldTouchCandidates.h"

#include "BusiModel/Cad/kvldCadGridIndex.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <unordered_map>

namespace kvld {
namespace {

using cad::TCadBox;

// The box of the shape's vertices and outlines, widened by 1 mm and a hundredth
// of its size (arcs stand a little outside their vertices); none when it has no
// geometry, nullopt when its geometry cannot be read.
std::optional<TCadBox> BoxOf(TCaDigitizerShape& Shape)
{
    TCadBox box;
    bool finite = true;
    const auto include = [&](double X, double Y) {
        finite = finite && std::isfinite(X) && std::isfinite(Y);
        box.Include(cad::TCadPoint{X, Y});
    };
    try {
        if (const TCaPointList* points = Shape.GetPointList())
            for (int i = 0; i < points->GetCount(); ++i)
                include(points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY());
        // A footing clicked at a point reaches as far as its section.
        if (const TCaPointList* points = Shape.GetPointList(); points && points->GetCount() == 1)
            for (const GPointF& p : Shape.GetPlanOutline())
                include(p.X, p.Y);
        if (const TCaMultiPolygonList* polygons = Shape.GetMultiPolygonList())
            for (int i = 0; i < polygons->GetCount(); ++i) {
                const TCaMultiPolygon* polygon = polygons->GetPolygon(i);
                if (!polygon || polygon->GetOuterLoop().Count() == 0)
                    continue;
                // The bounds widen what they are given.
                double left = std::numeric_limits<double>::max();
                double bottom = left;
                double right = std::numeric_limits<double>::lowest();
                double top = right;
                polygon->GetBounds(left, bottom, right, top);
                include(left, bottom);
                include(right, top);
            }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!finite)
        return std::nullopt;
    if (box.IsEmpty())
        return box;
    const double margin = 1 + 0.01 * std::max(box.Width(), box.Height())
        + 1e-9 * std::max({std::abs(box.Left), std::abs(box.Right), std::abs(box.Bottom), std::abs(box.Top)});
    return TCadBox{box.Left - margin, box.Bottom - margin, box.Right + margin, box.Top + margin};
}

// The shape's host; nullopt when it cannot be read.
std::optional<TCaDigitizerShape*> HostOf(TCaDigitizerShape& Shape)
{
    try {
        return Shape.GetHostShape();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The host of an opening: that of its first hung vertex, as GetHostShape
// finds it (the kept point it reads besides belongs to construct pillars,
// which are no openings, and costs the kind's lookup). nullopt when the
// vertices cannot be read.
std::optional<TCaDigitizerShape*> OpeningHostOf(TCaDigitizerShape& Shape)
{
    try {
        const TCaPointList* points = Shape.GetPointList();
        for (int i = 0; points && i < points->GetCount(); ++i)
            if (auto* hung = FastCast<TCaBaseParasiticPoint>(points->GetPoint(i)))
                return hung->GetHostShape();
        return nullptr;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

TTouchFilter::TTouchFilter(TCaDigitizerShape& Shape) : FShape(&Shape), FBox(BoxOf(Shape))
{
    const std::optional<TCaDigitizerShape*> host = OpeningHostOf(Shape);
    FHost = host.value_or(nullptr);
    FHostUnknown = !host;
}

bool TTouchFilter::MayTouch(TCaDigitizerShape& Other) const
{
    if (!FBox || FHostUnknown || FHost == &Other)
        return true;
    const std::optional<TCadBox> box = BoxOf(Other);
    if (!box || FBox->Meets(*box))
        return true;
    // Apart, they touch only where one is an opening hung on the other.
    return HungOnShape(Other).value_or(true);
}

std::optional<bool> TTouchFilter::HungOnShape(TCaDigitizerShape& Other) const
{
    // An opening's host is the shape of the vertex its first hung point's
    // path names. Resolving that path for every opening of a large sheet
    // costs a lookup each; a vertex is found only under its own path, so an
    // opening whose path names none of this shape's vertices hangs elsewhere.
    try {
        const TCaPointList* points = Other.GetPointList();
        TCaBaseParasiticPoint* hung = nullptr;
        for (int i = 0; points && !hung && i < points->GetCount(); ++i)
            hung = FastCast<TCaBaseParasiticPoint>(points->GetPoint(i));
        if (!hung)
            return false;
        if (!FVertexPaths) {
            FVertexPaths.emplace();
            if (const TCaPointList* own = FShape->GetPointList())
                for (int i = 0; i < own->GetCount(); ++i)
                    FVertexPaths->push_back(own->GetPoint(i)->GetIDPath());
        }
        const std::string path = hung->GetFirstPath();
        if (std::find(FVertexPaths->begin(), FVertexPaths->end(), path) == FVertexPaths->end())
            return false;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::optional<TCaDigitizerShape*> host = OpeningHostOf(Other);
    return !host || *host == FShape;
}

std::vector<std::vector<std::size_t>> TouchCandidates(const std::vector<TCaDigitizerShape*>& Shapes)
{
    const std::size_t count = Shapes.size();
    std::vector<std::vector<std::size_t>> candidates(count);
    std::vector<TCadBox> boxes(count);
    std::vector<std::size_t> unbounded;
    TCadBox extents;
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::optional<TCadBox> box = BoxOf(*Shapes[i])) {
            boxes[i] = *box;
            if (!box->IsEmpty())
                extents.Include(*box);
        } else {
            unbounded.push_back(i);
        }
    }
    cad::TCadGridIndex grid;
    grid.Build(boxes, extents);
    const auto pair = [&](std::size_t A, std::size_t B) {
        if (A != B)
            candidates[std::min(A, B)].push_back(std::max(A, B));
    };
    for (std::size_t i = 0; i < count; ++i)
        if (!boxes[i].IsEmpty())
            for (const int j : grid.Query(boxes[i]))
                if (static_cast<std::size_t>(j) > i)
                    candidates[i].push_back(static_cast<std::size_t>(j));
    for (const std::size_t i : unbounded)
        for (std::size_t j = 0; j < count; ++j)
            pair(i, j);
    // An opening touches its host whatever their outlines.
    std::unordered_map<const TCaDigitizerShape*, std::size_t> indexOf;
    for (std::size_t i = 0; i < count; ++i)
        indexOf.emplace(Shapes[i], i);
    for (std::size_t i = 0; i < count; ++i) {
        TCaDigitizerShape* host = HostOf(*Shapes[i]).value_or(nullptr);
        if (const auto found = host ? indexOf.find(host) : indexOf.end(); found != indexOf.end())
            pair(i, found->second);
    }
    for (std::vector<std::size_t>& list : candidates) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return candidates;
}

} // namespace kvld
