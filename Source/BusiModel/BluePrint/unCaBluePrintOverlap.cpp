// The components of a floor that lie over or under a drawn component: the
// neighbour lists of pillars and walls and the slab thickness over a pillar
// are filled from this query.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/kvldPlanShapeIndex.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaShapeBluePrintComponent.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <array>
#include <exception>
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

// Whether the boxes lie further apart than the widest margin the overlap test
// allows between two shapes (800 between slabs, on either box): such shapes
// cannot overlap, and the costlier questions about them are skipped.
constexpr double kWidestMargins = 2 * 800 + 1;

bool FarApart(const std::array<double, 4>& A, const std::array<double, 4>& B)
{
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
    auto* own = kvld::FastCast<ICaBluePrintComponent>(Component);
    auto* shape = own ? kvld::FastCast<TCaDigitizerShape>(own->GetAddedDigitizerShape()) : nullptr;
    if (!shape)
        return !List.empty();
    const std::optional<std::array<double, 4>> box = kvld::VertexBox(*shape);
    for (TCaBluePrint* sheet : SheetsOfFloorNoThenOwn(*this, FloorNo)) {
        const auto consider = [&](TCaDigitizerShape* Other, const std::optional<std::array<double, 4>>& OtherBox) {
            if (Other == shape || (OtherBox && FarApart(*box, *OtherBox)))
                return;
            auto* candidate = GetBluePrintCompIntf(Other);
            if (!candidate || candidate == own || !IsOfKind(*candidate, Category, SubClass))
                return;
            // The overlap test reads the second outline as an area: a line
            // shape (a wall, a beam) overlaps an area only when asked second.
            if (!Other->OverlapsShape(shape) && !shape->OverlapsShape(Other))
                return;
            if (TObject* floorComponent = candidate->GetFloorComponent(FloorNo))
                List.push_back(floorComponent);
        };
        // While the pillars of a floor ask in turn, the sheet's shapes are
        // looked up near the shape; else each shape of the sheet is asked.
        if (const kvld::TPlanShapeIndex* index = box ? kvld::PlanShapeIndexOf(*sheet) : nullptr) {
            for (const std::size_t i : index->Near(*box, kWidestMargins))
                if (TCaDigitizerShape* other = index->Shapes()[i]; other != shape)
                    consider(other, kvld::VertexBox(*other));
            continue;
        }
        std::vector<TCaDigitizerShape*> shapes;
        sheet->CollectPlanShapes(shapes);
        for (TCaDigitizerShape* other : shapes)
            consider(other, box && other != shape ? kvld::VertexBox(*other) : std::nullopt);
    }
    return !List.empty();
}
