#include "BusiModel/BluePrint/kvldPlanShapeIndex.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/kvldCadGridIndex.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace kvld {
namespace {

using TIndexes = std::unordered_map<const TCaBluePrint*, std::unique_ptr<TPlanShapeIndex>>;

// The indexes of the outermost scope standing on this thread.
thread_local TIndexes* tIndexes = nullptr;

cad::TCadBox CadBoxOf(const std::array<double, 4>& Box) { return {Box[0], Box[1], Box[2], Box[3]}; }

} // namespace

std::optional<std::array<double, 4>> VertexBox(TCaDigitizerShape& Shape)
{
    const TCaPointList* points = Shape.GetPointList();
    if (!points || points->GetCount() == 0)
        return std::nullopt;
    std::array<double, 4> box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (int i = 0; i < points->GetCount(); ++i) {
        const double x = points->GetPoint(i)->GetX();
        const double y = points->GetPoint(i)->GetY();
        if (!std::isfinite(x) || !std::isfinite(y))
            return std::nullopt;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    }
    return box;
}

struct TPlanShapeIndex::TGrid {
    cad::TCadGridIndex FIndex;
};

TPlanShapeIndex::TPlanShapeIndex(TCaBluePrint& Sheet) : FGrid(std::make_unique<TGrid>())
{
    Sheet.CollectPlanShapes(FShapes);
    std::vector<cad::TCadBox> boxes(FShapes.size());
    cad::TCadBox extents;
    for (std::size_t i = 0; i < FShapes.size(); ++i) {
        if (const std::optional<std::array<double, 4>> box = VertexBox(*FShapes[i])) {
            boxes[i] = CadBoxOf(*box);
            extents.Include(boxes[i]);
        } else {
            FUnboxed.push_back(i);
        }
    }
    FGrid->FIndex.Build(boxes, extents);
}

TPlanShapeIndex::~TPlanShapeIndex() = default;

std::vector<std::size_t> TPlanShapeIndex::Near(const std::array<double, 4>& Box, double Margin) const
{
    // One more millimetre than asked: the caller's own test decides at the
    // edge, this one only must not leave a shape out.
    const double widen = Margin + 1;
    const std::vector<int> found =
        FGrid->FIndex.Query({Box[0] - widen, Box[1] - widen, Box[2] + widen, Box[3] + widen});
    std::vector<std::size_t> near(found.begin(), found.end());
    if (!FUnboxed.empty()) {
        near.insert(near.end(), FUnboxed.begin(), FUnboxed.end());
        std::sort(near.begin(), near.end());
    }
    return near;
}

struct TPlanShapeIndexScope::TKept {
    TIndexes FIndexes;
};

TPlanShapeIndexScope::TPlanShapeIndexScope()
{
    if (tIndexes)
        return;
    FKept = std::make_unique<TKept>();
    tIndexes = &FKept->FIndexes;
}

TPlanShapeIndexScope::~TPlanShapeIndexScope()
{
    if (FKept)
        tIndexes = nullptr;
}

const TPlanShapeIndex* PlanShapeIndexOf(TCaBluePrint& Sheet)
{
    if (!tIndexes)
        return nullptr;
    std::unique_ptr<TPlanShapeIndex>& index = (*tIndexes)[&Sheet];
    if (!index)
        index = std::make_unique<TPlanShapeIndex>(Sheet);
    return index.get();
}

} // namespace kvld
