// The components of a floor that lie over or under a drawn component: the
// neighbour lists of pillars and walls and the slab thickness over a pillar
// are filled from this query.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaShapeBluePrintComponent.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <exception>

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
    for (TCaBluePrint* sheet : SheetsOfFloorNoThenOwn(*this, FloorNo)) {
        std::vector<TCaDigitizerShape*> shapes;
        sheet->CollectPlanShapes(shapes);
        for (TCaDigitizerShape* other : shapes) {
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
