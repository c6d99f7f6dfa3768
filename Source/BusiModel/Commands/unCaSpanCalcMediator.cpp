/*
 * Recomputes the spans of one girder on its floor entries and hands the largest count to the
 * girder's component. Deleting a support finds the selected one, changes the support at the same
 * point on each floor entry and then flags the component. Without a girder there is nothing to
 * work on.
 */
#include "BusiModel/Commands/unCaSpanCalcMediator.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>

TCaBluePrintComponent* TCaSpanCalcMediator::Component() const
{
    return FGirder ? dynamic_cast<TCaBluePrintComponent*>(FGirder->GetPrjComponent()) : nullptr;
}

void TCaSpanCalcMediator::FlagChangedAndRecalc()
{
    if (TCaBluePrintComponent* component = Component())
        component->SetIURE(true);
    RecalcSpans();
}

bool TCaSpanCalcMediator::RecalcSpans()
{
    TCaFloorMultiPolygonList* floors = FGirder ? FGirder->GetFloorMultiPolygonList() : nullptr;
    int spans = 0;
    for (int i = 0; floors && i < floors->GetCount(); ++i)
        if (TCaFloorMultiPolygonItem* item = floors->GetFloorItem(i)) {
            item->RebuildSpans();
            // One component serves all floor entries, so counts of 2, 3 and 1 are passed on as 3.
            spans = std::max(spans, item->GetSpanCount());
        }
    if (TCaBluePrintComponent* component = Component())
        component->SetSpanShapeCount(spans, false);
    return true;
}

bool TCaSpanCalcMediator::DeleteSelectedSupport(bool KeepAsDeleted, std::uint8_t Kind)
{
    TCaBluePrintComponent* component = Component();
    if (!component ||
        (component->GetCompSpec() != "梁" && component->GetCompCategory() != "梁" &&
         component->GetCompSubClass() != "基础梁"))
        return false;
    // Component() found a component, which implies a girder, so FGirder needs no test here.
    TCaFloorMultiPolygonList* floors = FGirder->GetFloorMultiPolygonList();
    TCaFloorMultiPolygonItem* current = floors ? floors->GetCurrentItem() : nullptr;
    if (!current)
        return false;
    int first = -1;
    int second = -1;
    // Asked before the supports change, because the selected one may be gone after the loop below.
    current->GetSpanIndexesOfSupport(current->GetUpHoldList()->GetFirstSelected(), first, second);

    TCaUpHoldSeat* selected = nullptr;
    for (int i = 0; !selected && i < floors->GetCount(); ++i)
        if (TCaFloorMultiPolygonItem* item = floors->GetFloorItem(i))
            selected = item->GetUpHoldList()->GetFirstSelected();
    if (!selected)
        return false;
    // The point is copied as numbers, since the loop that searches by it may remove this very
    // support.
    const double x = selected->GetPoint()->GetX();
    const double y = selected->GetPoint()->GetY();
    bool changed = false;
    for (int i = 0; i < floors->GetCount(); ++i)
        if (TCaFloorMultiPolygonItem* item = floors->GetFloorItem(i)) {
            TCaUpHoldSeatList* supports = item->GetUpHoldList();
            // Called before the results are combined, so that a success on one floor entry does
            // not short-circuit the call for the next.
            const bool done = KeepAsDeleted ? supports->ResetAt(Kind, x, y) : supports->RemoveAt(x, y);
            changed = changed || done;
        }
    if (!changed)
        return false;
    component->SetIURE(true);
    if (first >= 0 && second >= 0)
        RecalcSpans();
    return true;
}
