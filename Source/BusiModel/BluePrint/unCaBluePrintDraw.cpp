// The sheet's contents painted on a view: the lists in their fixed order, the
// selected items held back and drawn on top.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaSheetSteelShapesIntf.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Library/BaseItem/unListIntf.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaNoteList.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>

void TCaBluePrint::Draw(kvld::TBitmap32& Bitmap, const std::vector<kvld::TGPointF>& /*Clip*/, bool Plain,
                        const kvld::TViewTransform& View)
{
    // Shapes cache values while they draw; none of that is an edit.
    const kvld::TUndoSuspendScope suspended;
    // One collection serves all three lists, so a selected region is painted after every
    // unselected shape, and even after the notes.
    std::vector<TCaDrawingShape*> selected;
    FRegionShapes.DrawAll(Bitmap, &selected, Plain, View);
    FAssistantShapes.DrawAll(Bitmap, &selected, Plain, View);
    if (FShapeList)
        FShapeList->DrawAll(Bitmap, &selected, Plain, View);
    // Null when ShowHangSteel is off or there is no steel list, which skips both steel steps
    // below.
    auto* steel = ShowHangSteel ? dynamic_cast<ICaSheetSteelShapes*>(FSteelShapes.get()) : nullptr;
    if (steel)
        steel->DrawShapes(Bitmap, false, Plain, View);
    // Shapes of other sheets are painted before the notes and this sheet's selected shapes, so
    // those stay on top of them.
    if (HasAxisNet())
        DrawUpperAndSharedShapes(Bitmap, Plain, View);

    kvld::TBitmapShapeCanvas canvas(Bitmap);
    std::vector<TCaNote*> selectedNotes;
    FNoteList.Draw(canvas, selectedNotes, View);

    for (TCaDrawingShape* shape : selected)
        shape->Draw(Bitmap, Plain, View);
    // The second steel call, with true, must follow the selected shapes to lie over them; selected
    // notes still come last.
    if (steel)
        steel->DrawShapes(Bitmap, true, Plain, View);
    for (TCaNote* note : selectedNotes)
        note->Draw(canvas, false, View);
}

void TCaBluePrint::DrawAssistantShapes(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    const kvld::TUndoSuspendScope suspended;
    FAssistantShapes.DrawAll(Bitmap, nullptr, true, View);
}

// Not symmetric: this sheet's one floor is looked up among the floors Other maps to. Floor "3"
// against "2" and "3" gives true. A sheet without a floor shares only with one that maps to none.
// The comparison is exact, case included.
bool TCaBluePrint::SharesFloorWith(TCaBluePrint& Other)
{
    const std::vector<std::string> mapped = Other.GetMappedFloorNames();
    TCaBaseFloor* floor = GetFloor();
    if (!floor)
        return mapped.empty();
    return std::find(mapped.begin(), mapped.end(), floor->GetFloorNo()) != mapped.end();
}

// Does nothing when the owner is not a list. Shapes are painted at once in sheet and list order,
// with no holding back of selected ones.
void TCaBluePrint::DrawUpperAndSharedShapes(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View)
{
    auto* sheets = dynamic_cast<IList*>(GetOwner());
    if (!sheets)
        return;
    const kvld::TUndoSuspendScope suspended;
    kvld::TBitmapShapeCanvas canvas(Bitmap);
    for (int i = 0; i < sheets->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaBluePrint*>(sheets->GetItem(i));
        TCaShapeList* shapes = other && other != this ? other->GetShapeList() : nullptr;
        // A sheet found in FSameFloorView by its ID path is skipped even when it shares the floor.
        if (!shapes || FSameFloorView.FindItemByIDPath(other->GetIDPath()) || !SharesFloorWith(*other))
            continue;
        for (int k = 0; k < shapes->GetCount(); ++k) {
            auto* shape = dynamic_cast<TCaDrawingShape*>(shapes->GetItem(k));
            TCaShapeGraphic* graphic = shape ? shape->GetShapeGraphic() : nullptr;
            // Shapes without a graphic are skipped, as are those whose graphic is a TCaShapeNote
            // or derives from it.
            if (graphic && !graphic->ClassInfo().InheritsFrom("TCaShapeNote"))
                shape->DrawOnSheet(this, canvas, Plain, View);
        }
    }
}
