// What a section shape answers of its drawn plan shape's place: its position
// among the axis nets, the centre of its image, its selection on a sheet, and
// the spans and supports of its current floor.
#include "BusiModel/Params/unCaSectionShape.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Foundation/kvldModelOwnerCheck.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

std::string TCaSectionShape::GetAxisPositionText()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    TCaShapeGraphic* graphic = shape ? shape->GetShapeGraphic() : nullptr;
    return graphic ? graphic->GetLocationText() : std::string();
}

void TCaSectionShape::GetImageCentre(double& X, double& Y)
{
    // Set before the lookup, so a section without a graphic answers (0, 0) and not the caller's
    // old values.
    X = 0;
    Y = 0;
    TCaDigitizerShape* shape = GetDrawnShape();
    TCaShapeGraphic* graphic = shape ? shape->GetShapeGraphic() : nullptr;
    if (!graphic)
        return;
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    graphic->GetImageBounds(minX, minY, maxX, maxY);
    // The middle of the bounds, not of the outline: bounds from (2, 1) to (10, 5) give (6, 3).
    X = (minX + maxX) / 2;
    Y = (minY + maxY) / 2;
}

void TCaSectionShape::SelectDrawnShapeOn(TObject* Sheet)
{
    TCaDigitizerShape* shape = GetDrawnShape();
    TCaShapeGraphic* graphic = shape ? shape->GetShapeGraphic() : nullptr;
    // A graphic can only come from a found shape, so this test also covers the use of shape below.
    if (!graphic || !Sheet || !graphic->GetVisible())
        return;
    // Climbs the owner chain from the shape's direct owner, so Sheet may stand at any height above
    // it. When the chain ends without a match the selection is left as it was, not cleared.
    for (TObject* owner = shape->GetOwner(); owner; owner = kvld::ModelOwnerOf(owner))
        if (owner == Sheet) {
            shape->SetSelected(true);
            return;
        }
}

namespace {
// Shared start of both counts; a missing shape, polygon list or current item all come out as
// nullptr, which the callers count as 0.
TCaFloorMultiPolygonItem* CurrentItem(TCaDigitizerShape* Shape)
{
    TCaFloorMultiPolygonList* list = Shape ? Shape->GetFloorMultiPolygonList() : nullptr;
    return list ? list->GetCurrentItem() : nullptr;
}
} // namespace

int TCaSectionShape::GetSpanCount()
{
    TCaFloorMultiPolygonItem* item = CurrentItem(GetDrawnShape());
    return item && item->GetSpanList() ? item->GetSpanList()->GetCount() : 0;
}

int TCaSectionShape::GetActiveSupportCount()
{
    TCaFloorMultiPolygonItem* item = CurrentItem(GetDrawnShape());
    TCaUpHoldSeatList* supports = item ? item->GetUpHoldList() : nullptr;
    int count = 0;
    // Empty seats and those of end type 3 are passed over: seats of types 1, 3 and 2 count as 2.
    for (int i = 0; supports && i < supports->GetCount(); ++i)
        if (TCaUpHoldSeat* seat = supports->GetSeat(i); seat && seat->GetEndType() != 3)
            ++count;
    return count;
}
