// What the sheet does with its content as a whole: mirrors of the picture and
// everything drawn on it, change notices and rebuilt vertices of the placed
// shapes, the hit tests of editing, which selected items may move, and the
// visibility of placed shapes and notes.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Shapes/unCaShapeList.h"

#include <algorithm>

namespace {

// The kind of change a placed shape hears when its data changed as a whole.
constexpr int kShapeDataChanged = 18;

template <class TAction> void ForEachPlanShape(TCaShapeList* List, TAction Action)
{
    for (int i = 0; List && i < List->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(List->GetItem(i)))
            Action(*shape);
}

TCaDrawingShape* HitIfHeld(TCaShapeList* List, TCaBaseShape* Shape, double X, double Y, double Scale)
{
    auto* shape = dynamic_cast<TCaDrawingShape*>(Shape);
    if (!List || !shape || List->IndexOf(shape) < 0)
        return nullptr;
    return shape->HitTest(X, Y, Scale) != 0 ? shape : nullptr;
}

// Every item of the placed, assistant and region shapes and the notes mirrors
// about the line at V, by the lists' mirror of that direction.
void MirrorAll(TCaBluePrint& Sheet, double V, void (TCaShapeList::*MirrorShapes)(double),
               void (TCaNoteList::*MirrorNotes)(bool, double))
{
    for (TCaShapeList* list : {Sheet.GetShapeList(), static_cast<TCaShapeList*>(&Sheet.GetAssistantShapeList()),
                               static_cast<TCaShapeList*>(&Sheet.GetRegionShapeList())})
        if (list)
            (list->*MirrorShapes)(V);
    (Sheet.GetNoteList().*MirrorNotes)(false, V);
}

} // namespace

void TCaBluePrint::MirrorAllTopBottom(double Y)
{
    MirrorAll(*this, Y, &TCaShapeList::MirrorAllAboutY, &TCaNoteList::MirrorAboutY);
}

void TCaBluePrint::MirrorAllLeftRight(double X)
{
    MirrorAll(*this, X, &TCaShapeList::MirrorAllAboutX, &TCaNoteList::MirrorAboutX);
}

void TCaBluePrint::MirrorTopBottom(TCaBaseImage& Image)
{
    // A CAD drawing keeps its entities; only what is drawn over it mirrors.
    if (FImageKind != 3)
        Image.FlipVertical();
    MirrorAllTopBottom(Image.GetHeight() / 2);
}

void TCaBluePrint::MirrorLeftRight(TCaBaseImage& Image)
{
    if (FImageKind != 3)
        Image.FlipHorizontal();
    MirrorAllLeftRight(Image.GetWidth() / 2);
}

void TCaBluePrint::NotifyShapesChanged()
{
    ForEachPlanShape(FShapeList.get(),
                     [](TCaDigitizerShape& Shape) { SendChangeNotify(&Shape, cdUpward, kShapeDataChanged); });
}

void TCaBluePrint::RebuildShapePoints()
{
    NotifyShapesChanged();
    ForEachPlanShape(FShapeList.get(), [](TCaDigitizerShape& Shape) {
        Shape.RebuildPointsFromSection(&TCaDigitizerPoint::StaticClassInfo(), false);
    });
    NotifyShapesChanged();
}

TCaBaseShape* TCaBluePrint::FindShapeForEdit(double X, double Y, double Scale)
{
    TCaBaseShape* current = GetCurrentShape();
    if (TCaDrawingShape* held = HitIfHeld(FShapeList.get(), current, X, Y, Scale))
        return held;
    if (TCaDrawingShape* held = HitIfHeld(&FAssistantShapes, current, X, Y, Scale))
        return held;
    TCaBaseShape* hit = FAssistantShapes.FindShapeAt(X, Y, Scale);
    if (!hit && FShapeList)
        hit = FShapeList->FindShapeAt(X, Y, Scale);
    if (hit)
        SetCurrentShape(hit);
    return hit;
}

TCaBaseShape* TCaBluePrint::FindAnyShapeAt(double X, double Y, double Scale)
{
    if (FShapeList)
        if (TCaBaseShape* hit = FShapeList->PickAt(X, Y, Scale))
            return hit;
    if (TCaBaseShape* hit = FAssistantShapes.FindShapeAt(X, Y, Scale))
        return hit;
    return FindRegionAt(X, Y, Scale);
}

TCaRegionShape* TCaBluePrint::FindRegionAt(double X, double Y, double Scale)
{
    return FRegionShapes.FindAt(X, Y, Scale);
}

bool TCaBluePrint::IsMovable(TCaBaseShape* Item)
{
    if (!Item)
        return false;
    if (dynamic_cast<TCaNote*>(Item))
        return true;
    if (auto* assistant = dynamic_cast<TCaAssistantShape*>(Item))
        return assistant->GetGraphicClass() == kvld::GraphicClassOf<TCaShapeDimension>();
    return !Item->GetLocked() && Item->GetIsAdded();
}

void TCaBluePrint::CollectMovableSelected(std::vector<TCaBaseShape*>& List)
{
    for (TCaBaseShape* item : GetAllSelected())
        if (IsMovable(item))
            List.push_back(item);
}

bool TCaBluePrint::HasPlanShapes() const { return HasShape(); }

bool TCaBluePrint::HasVisiblePlanShapes()
{
    bool visible = false;
    ForEachPlanShape(FShapeList.get(), [&visible](TCaDigitizerShape& Shape) { visible = visible || Shape.GetVisible(); });
    return visible;
}

void TCaBluePrint::SetPlanShapesVisible(bool Visible)
{
    ForEachPlanShape(FShapeList.get(), [Visible](TCaDigitizerShape& Shape) { Shape.SetVisible(Visible); });
}

bool TCaBluePrint::HasVisibleNotes()
{
    for (int i = 0; i < FNoteList.GetCount(); ++i)
        if (auto* note = dynamic_cast<TCaBaseShape*>(FNoteList.GetItem(i)); note && note->GetVisible())
            return true;
    return false;
}

void TCaBluePrint::SetNotesVisible(bool Visible)
{
    for (int i = 0; i < FNoteList.GetCount(); ++i)
        if (auto* note = dynamic_cast<TCaBaseShape*>(FNoteList.GetItem(i)))
            note->SetVisible(Visible);
}
