// The components of a floor that lie over or under a drawn component: the
// neighbour lists of pillars and walls and the slab thickness over a pillar
// are filled from this query.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaShapeBluePrintComponent.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

namespace {

bool SheetStandsFor(TCaBluePrint& Sheet, std::string_view FloorNo)
{
    const std::string own = Sheet.GetMapToFloor()->GetFloorNo();
    if (own.empty())
        return false;
    if (kvld::SameText(own, FloorNo))
        return true;
    try {
        return FloorRangesOverlap(own, FloorNo);
    } catch (const std::exception&) {
        return false;
    }
}

// The other sheets of the owning list that stand for the floor, in list order,
// then this sheet: a sheet of a floor range holds the floor next to its own.
std::vector<TCaBluePrint*> SheetsOfFloorNoThenOwn(TCaBluePrint& Sheet, std::string_view FloorNo)
{
    std::vector<TCaBluePrint*> sheets;
    if (auto* list = dynamic_cast<IList*>(Sheet.GetOwner()))
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* other = dynamic_cast<TCaBluePrint*>(list->GetItem(i));
                other && other != &Sheet && SheetStandsFor(*other, FloorNo))
                sheets.push_back(other);
    sheets.push_back(&Sheet);
    return sheets;
}

// The box of the shape's vertices, from which the overlap test takes its
// bounds; none without vertices or with a coordinate that is no number.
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

// Whether the boxes lie further apart than the widest margin the overlap test
// allows between two shapes (800 between slabs, on either box): such shapes
// cannot overlap, and the costlier questions about them are skipped.
bool FarApart(const std::array<double, 4>& A, const std::array<double, 4>& B)
{
    constexpr double kWidestMargins = 2 * 800 + 1;
    return std::min(A[2], B[2]) + kWidestMargins < std::max(A[0], B[0])
        || std::min(A[3], B[3]) + kWidestMargins < std::max(A[1], B[1]);
}

bool IsOfKind(ICaBluePrintComponent& Candidate, std::string_view Category, std::string_view SubClass)
{
    return Candidate.GetCompCategory() == Category && (SubClass.empty() || Candidate.GetCompSubClass() == SubClass);
}

} // namespace

bool TCaBluePrint::CollectOverlappingOnFloor(TObject* Component, std::string_view Category,
                                             std::string_view SubClass, std::vector<TObject*>& List,
                                             std::string_view FloorNo)
{
    auto* own = dynamic_cast<ICaBluePrintComponent*>(Component);
    auto* shape = own ? dynamic_cast<TCaDigitizerShape*>(own->GetAddedDigitizerShape()) : nullptr;
    if (!shape)
        return !List.empty();
    const std::optional<std::array<double, 4>> box = VertexBox(*shape);
    for (TCaBluePrint* sheet : SheetsOfFloorNoThenOwn(*this, FloorNo)) {
        std::vector<TCaDigitizerShape*> shapes;
        sheet->CollectPlanShapes(shapes);
        for (TCaDigitizerShape* other : shapes) {
            if (other == shape)
                continue;
            if (const std::optional<std::array<double, 4>> otherBox = box ? VertexBox(*other) : std::nullopt;
                otherBox && FarApart(*box, *otherBox))
                continue;
            auto* candidate = other == shape ? nullptr : GetBluePrintCompIntf(other);
            if (!candidate || candidate == own || !IsOfKind(*candidate, Category, SubClass))
                continue;
            // The overlap test reads the second outline as an area: a line
            // shape (a wall, a beam) overlaps an area only when asked second.
            if (!other->OverlapsShape(shape) && !shape->OverlapsShape(other))
                continue;
            if (TObject* floorComponent = candidate->GetFloorComponent(FloorNo))
                List.push_back(floorComponent);
        }
    }
    return !List.empty();
}
