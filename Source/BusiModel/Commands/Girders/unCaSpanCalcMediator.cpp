/*
 * Adds supports to a girder, deletes them and keeps its spans in step on every floor. The free
 * functions test whether two shapes overlap, find the point where a support meets the girder and
 * turn a click into a model point. AddSupport and DeleteSelectedSupport change the support lists
 * of the floor items first, then flag the girder's component and let RecalcSpans rebuild the spans
 * from the new lists.
 */
#include "BusiModel/Commands/Girders/unCaSpanCalcMediator.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

bool kvld::IntersectsShape(TCaDigitizerShape& A, TCaDigitizerShape& B)
{
    TCaMultiPolygonList* a = A.GetMultiPolygonList();
    TCaMultiPolygonList* b = B.GetMultiPolygonList();
    return a && b && a->IsOverlapping(b);
}

// Index and OnArc are reset up front, so shapes that do not overlap leave -1 and false behind,
// with P untouched.
bool kvld::GetCrossPoint(TCaDigitizerShape& Girder, TCaDigitizerShape& Support, GPointF& P, int& Index, bool& OnArc)
{
    Index = -1;
    OnArc = false;
    // The join point alone is found for any area: its centre's foot on the
    // girder line, however far away the area lies.
    return IntersectsShape(Girder, Support) && Girder.GetSupportPoint(&Support, {}, P, Index, OnArc);
}

// Model is written only when the result is true. A missing sheet is reported to the user; the
// other refusals are silent.
bool kvld::SupportClickPoint(TCaImageMediator* Mediator, TCaMouseButton Button, const TCaImagePoint& ImagePoint,
                             GPointF& Model)
{
    if (Button != TCaMouseButton::Left || !TCaBaseImageMediator::GetProject() || !Mediator)
        return false;
    TCaBluePrint* sheet = Mediator->GetBluePrint();
    if (!sheet) {
        kvld::ShowInformation("请加载图纸！");
        return false;
    }
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, Model.X, Model.Y);
    return true;
}

TCaBluePrintComponent* TCaSpanCalcMediator::Component() const
{
    return FGirder ? dynamic_cast<TCaBluePrintComponent*>(FGirder->GetPrjComponent()) : nullptr;
}

// The crossing is found once and stored on each floor of the girder. Example: for a girder on
// floors 1 to 3 and a pillar on 1 and 2, floors 1 and 2 get the pillar and its areas, while floor
// 3 gets a support at the same point with no shape and zero areas.
bool TCaSpanCalcMediator::AddSupport(TCaDigitizerShape* Support, std::uint8_t Kind, double LeftArea,
                                     double RightArea)
{
    GPointF p;
    int index = -1;
    bool onArc = false;
    if (!FGirder || !Support || !kvld::GetCrossPoint(*FGirder, *Support, p, index, onArc))
        return false;
    TCaFloorMultiPolygonList* floors = FGirder->GetFloorMultiPolygonList();
    TCaFloorMultiPolygonList* supportFloors = Support->GetFloorMultiPolygonList();
    for (int i = 0; floors && i < floors->GetCount(); ++i) {
        TCaFloorMultiPolygonItem* item = floors->GetFloorItem(i);
        if (!item)
            continue;
        const bool sameFloor = supportFloors && supportFloors->FindByFloor(item->GetFloor());
        item->GetUpHoldList()->AddSupport(onArc, index, p.X, p.Y, sameFloor ? Support : nullptr,
                                          sameFloor ? LeftArea : 0, sameFloor ? RightArea : 0, Kind);
    }
    FlagChangedAndRecalc();
    return true;
}

void TCaSpanCalcMediator::FlagChangedAndRecalc()
{
    if (TCaBluePrintComponent* component = Component())
        component->SetIURE(true);
    RecalcSpans();
}

// The component receives the highest span count of any floor: 2, 3 and 1 spans give 3. The result
// is true even without a girder.
bool TCaSpanCalcMediator::RecalcSpans()
{
    TCaFloorMultiPolygonList* floors = FGirder ? FGirder->GetFloorMultiPolygonList() : nullptr;
    int spans = 0;
    for (int i = 0; floors && i < floors->GetCount(); ++i)
        if (TCaFloorMultiPolygonItem* item = floors->GetFloorItem(i)) {
            item->RebuildSpans();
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
    // FGirder needs no check here, since Component returns null without one.
    TCaFloorMultiPolygonList* floors = FGirder->GetFloorMultiPolygonList();
    TCaFloorMultiPolygonItem* current = floors ? floors->GetCurrentItem() : nullptr;
    if (!current)
        return false;
    int first = -1;
    int second = -1;
    // Asked before the deletion, while the support is still in the list; both stay -1 if nothing
    // is found.
    current->GetSpanIndexesOfSupport(current->GetUpHoldList()->GetFirstSelected(), first, second);

    TCaUpHoldSeat* selected = nullptr;
    for (int i = 0; !selected && i < floors->GetCount(); ++i)
        if (TCaFloorMultiPolygonItem* item = floors->GetFloorItem(i))
            selected = item->GetUpHoldList()->GetFirstSelected();
    if (!selected)
        return false;
    // The position is copied out because the loop below finds the support on each floor by its
    // point and may remove the selected one.
    const double x = selected->GetPoint()->GetX();
    const double y = selected->GetPoint()->GetY();
    bool changed = false;
    for (int i = 0; i < floors->GetCount(); ++i)
        if (TCaFloorMultiPolygonItem* item = floors->GetFloorItem(i)) {
            TCaUpHoldSeatList* supports = item->GetUpHoldList();
            // The call stands apart from the "or" below, which would otherwise skip the remaining
            // floors after the first success. Kind matters only when the support is kept as
            // deleted.
            const bool done = KeepAsDeleted ? supports->ResetAt(Kind, x, y) : supports->RemoveAt(x, y);
            changed = changed || done;
        }
    if (!changed)
        return false;
    component->SetIURE(true);
    // Spans are rebuilt only if the support had a span index on both sides; with 0 and -1 the
    // component is merely flagged.
    if (first >= 0 && second >= 0)
        RecalcSpans();
    return true;
}
