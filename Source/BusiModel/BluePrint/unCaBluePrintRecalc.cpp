// What the recalculation of neighbours asks of a drawing sheet: its related
// sheets across storeys and its plan shapes.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintCompCalcIntf.h"

#include "BusiModel/Floors/unCaBuildingStoreysIntf.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace {

std::string FloorNoOf(TCaBluePrint& Sheet) { return Sheet.GetMapToFloor()->GetFloorNo(); }

// The index of the first building storey the range holds; past every storey
// when it holds none.
int FirstStoreyOf(const TStrings& Storeys, std::string_view Range)
{
    for (int i = 0; i < Storeys.Count(); ++i)
        if (kvld::FloorTextsOverlap(Range, Storeys.Get(i)))
            return i;
    return std::numeric_limits<int>::max();
}

} // namespace

bool kvld::FloorTextsOverlap(std::string_view A, std::string_view B)
{
    try {
        return FloorRangesOverlap(A, B);
    } catch (const std::exception&) {
        return false;
    }
}

void TCaBluePrint::CollectRelatedSheets(std::vector<TObject*>& Sheets)
{
    Sheets.clear();
    auto* list = kvld::FastCast<IList>(GetOwner());
    const std::string floors = FloorNoOf(*this);
    if (!list || floors.empty())
        return;
    TStringList storeys;
    if (auto* building = kvld::FastCast<ICaBuildingStoreys>(GetRoot()))
        for (int i = 0; i < building->GetStoreyCount(); ++i)
            storeys.Add(building->GetStoreyFloorNo(i));
    std::vector<std::pair<int, TObject*>> related;
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* other = kvld::FastCast<TCaBluePrint>(list->GetItem(i));
        if (!other)
            continue;
        const std::string otherFloors = FloorNoOf(*other);
        if (otherFloors.empty())
            continue;
        if (kvld::SameText(otherFloors, floors) || FloorRangesAdjoin(storeys, floors, otherFloors))
            related.emplace_back(FirstStoreyOf(storeys, otherFloors), other);
    }
    std::stable_sort(related.begin(), related.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    for (const auto& entry : related)
        Sheets.push_back(entry.second);
}

void TCaBluePrint::CollectPlanShapes(std::vector<TCaDigitizerShape*>& Shapes)
{
    for (int i = 0; i < GetDigitizerShapeCount(); ++i)
        if (auto* shape = kvld::FastCast<TCaDigitizerShape>(FShapeList->GetItem(i)))
            Shapes.push_back(shape);
}

// ---- The sheet's part of the project's calculation ---------------------------------

void TCaBluePrint::UpdateShapeData()
{
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    // Hosts first: a hung shape's outline follows the points its host placed.
    for (TCaDigitizerShape* shape : shapes)
        shape->UpdateParasiticPoints();
    // Only outlines the pass cuts again are built anew: a calculated
    // component's cuts are not made again (an automatic calculation after a
    // drawing step), and a fresh outline would leave its shape uncut.
    for (TCaDigitizerShape* shape : shapes) {
        auto* calc = kvld::FastCast<ICaBluePrintCompCalc>(shape->GetPrjComponent());
        if (!calc || !calc->GetComponentCalculated() || !calc->GetDeductCalculated())
            shape->RebuildPolygons();
    }
}

void TCaBluePrint::CollectRelatedComponents(std::vector<TCaBaseItem*>& Components)
{
    std::vector<TObject*> sheets;
    CollectRelatedSheets(sheets);
    if (std::find(sheets.begin(), sheets.end(), this) == sheets.end())
        sheets.insert(sheets.begin(), this);
    for (TObject* entry : sheets) {
        auto* sheet = kvld::FastCast<TCaBluePrint>(entry);
        std::vector<TCaDigitizerShape*> shapes;
        if (sheet)
            sheet->CollectPlanShapes(shapes);
        for (TCaDigitizerShape* shape : shapes) {
            auto* component = kvld::FastCast<TCaBaseItem>(shape->GetPrjComponent());
            if (component && kvld::FastCast<ICaBluePrintComponent>(component)
                && std::find(Components.begin(), Components.end(), component) == Components.end())
                Components.push_back(component);
        }
    }
}
