/*
 * Keeps shapes in drawing order and passes sheet-wide operations on to them: drawing and snapping
 * go from first to last, the hit searches from last to first, so that what is drawn later is found
 * earlier. Add, Insert, Delete, Remove and Extract surround the change to FItems with the item's
 * own hooks and a note to kvld, which a direct change to FItems would bypass. An entry may be a
 * shape that is not a TCaDrawingShape; the drawing, hit and transform loops pass over it.
 */
#include "BusiModel/Shapes/unCaShapeList.h"

#include "BusiModel/Foundation/kvldListEntryCheck.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaShapeFactory.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaShapeList, TCaBaseItemNotify, kvld::NewModelObject<TCaShapeList>, {})
KVLD_DEFINE_CLASS(TCaShapeListMemento, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaShapeListMemento>, {})

namespace {

// RaiseListItemClassError has to leave by an exception, since the return below dereferences the
// pointer. A null Item ends there too.
TCaBaseItem& CheckedItem(TObject* Item)
{
    auto* item = dynamic_cast<TCaBaseItem*>(Item);
    if (!item)
        kvld::RaiseListItemClassError("TCaShapeList", "TCaBaseItem");
    return *item;
}

// Casting null gives null, so Add and Insert refuse null just as they refuse other objects.
bool IsShape(TObject* Item) { return dynamic_cast<TCaBaseShape*>(Item) != nullptr; }

} // namespace

TCaShapeList::TCaShapeList() { FItems.MarkEntriesFor(this); }

TCaShapeList::~TCaShapeList()
{
    // The shapes leave while the list is still whole.
    FItems.Clear();
    kvld::NoteShapeListFreed(*this);
}

// Walks by index, so an action that removed a shape would make the next one be skipped; actions
// must leave the list's contents and order alone.
template <class TAction> void TCaShapeList::ForEachShape(bool SelectedOnly, TAction Action) const
{
    for (int i = 0; i < FItems.Count(); ++i)
        if (auto* shape = dynamic_cast<TCaDrawingShape*>(FItems.Get(i)); shape && (!SelectedOnly || shape->GetSelected()))
            Action(*shape);
}

TCaDrawingShape* TCaShapeList::FindByIDText(std::string_view Text)
{
    for (int i = 0; i < FItems.Count(); ++i)
        if (auto* shape = dynamic_cast<TCaDrawingShape*>(FItems.Get(i)); shape && shape->GetID() == Text)
            return shape;
    return nullptr;
}

void TCaShapeList::DrawAll(kvld::TBitmap32& Bitmap, std::vector<TCaDrawingShape*>* Selected, bool Plain,
                           const kvld::TViewTransform& View)
{
    ForEachShape(false, [&](TCaDrawingShape& Shape) {
        if (Selected && Shape.GetSelected())
            Selected->push_back(&Shape);
        else
            Shape.Draw(Bitmap, Plain, View);
    });
}

TCaDrawingShape* TCaShapeList::FindShapeAtVertex(double X, double Y, double Scale, std::uint8_t& Hit)
{
    Hit = 0;
    for (int i = FItems.Count() - 1; i >= 0; --i) {
        auto* shape = dynamic_cast<TCaDrawingShape*>(FItems.Get(i));
        // Hit is assigned inside the test, so a miss puts it back to 0 and it is nonzero exactly
        // when a shape is returned.
        if (shape && shape->GetVisible() && (Hit = shape->HitTestVertex(X, Y, Scale)) != 0)
            return shape;
    }
    return nullptr;
}

TCaDrawingShape* TCaShapeList::FindShapeAt(double X, double Y, double Scale)
{
    for (int i = FItems.Count() - 1; i >= 0; --i) {
        auto* shape = dynamic_cast<TCaDrawingShape*>(FItems.Get(i));
        if (shape && shape->GetVisible() && shape->HitTest(X, Y, Scale) != 0)
            return shape;
    }
    return nullptr;
}

TCaDrawingShape* TCaShapeList::PickAt(double X, double Y, double Scale) { return FindShapeAt(X, Y, Scale); }

std::vector<TCaDrawingShape*> TCaShapeList::CollectShapesAt(TCaDrawingShape* Except, double X, double Y, double Scale)
{
    std::vector<TCaDrawingShape*> shapes;
    for (int i = FItems.Count() - 1; i >= 0; --i) {
        auto* shape = dynamic_cast<TCaDrawingShape*>(FItems.Get(i));
        if (shape && shape != Except && shape->HitTest(X, Y, Scale) != 0)
            shapes.push_back(shape);
    }
    return shapes;
}

void TCaShapeList::UnselectAll()
{
    for (int i = FItems.Count() - 1; i >= 0; --i)
        if (auto* shape = dynamic_cast<TCaDrawingShape*>(FItems.Get(i)); shape && shape->GetSelected())
            shape->SetSelected(false);
}

TCaDrawingShape* TCaShapeList::GetLastSelected()
{
    for (int i = FItems.Count() - 1; i >= 0; --i)
        if (auto* shape = dynamic_cast<TCaDrawingShape*>(FItems.Get(i)); shape && shape->GetSelected())
            return shape;
    return nullptr;
}

bool TCaShapeList::SnapAll(double& Tolerance, double& X, double& Y, std::string& SnapName, double CursorX,
                           double CursorY, const kvld::TShapeSnapSettings& Settings)
{
    bool snapped = false;
    ForEachShape(false, [&](TCaDrawingShape& Shape) {
        if (Shape.GetVisible() && Shape.SnapPoint(Tolerance, X, Y, SnapName, CursorX, CursorY, Settings))
            snapped = true;
    });
    return snapped;
}

bool TCaShapeList::SnapAllToEdge(double& Tolerance, double& X, double& Y, const GPointF* Reference,
                                 std::string& Kind, double CursorX, double CursorY)
{
    bool snapped = false;
    // Does not stop at the first snap: Tolerance is shared by reference, so a shape that narrows
    // it, as TCaShapeLine does, leaves later shapes to win only if they are at least as close.
    ForEachShape(false, [&](TCaDrawingShape& Shape) {
        if (Shape.GetVisible() && Shape.SnapToEdge(Tolerance, X, Y, Reference, Kind, CursorX, CursorY))
            snapped = true;
    });
    return snapped;
}

void TCaShapeList::RotateAndOffsetAll(double CX, double CY, double Angle, double DX, double DY)
{
    ForEachShape(false, [&](TCaDrawingShape& Shape) { Shape.RotateAndOffset(CX, CY, Angle, DX, DY); });
}

void TCaShapeList::RotateAndOffsetSelected(double CX, double CY, double Angle, double DX, double DY)
{
    ForEachShape(true, [&](TCaDrawingShape& Shape) { Shape.RotateAndOffset(CX, CY, Angle, DX, DY); });
}

void TCaShapeList::RotateSelectedAbout(float CX, float CY, double Angle)
{
    if (CX == 0 && CY == 0)
        return;
    RotateAndOffsetSelected(CX, CY, Angle, 0, 0);
}

void TCaShapeList::MoveSelectedBy(double DX, double DY)
{
    if (DX == 0 && DY == 0)
        return;
    ForEachShape(true, [&](TCaDrawingShape& Shape) { Shape.MoveBy(DX, DY); });
}

void TCaShapeList::MirrorSelectedAboutY(double V)
{
    ForEachShape(true, [&](TCaDrawingShape& Shape) { Shape.MirrorAboutY(V); });
}

void TCaShapeList::MirrorSelectedAboutX(double V)
{
    ForEachShape(true, [&](TCaDrawingShape& Shape) { Shape.MirrorAboutX(V); });
}

void TCaShapeList::MirrorAllAboutY(double V)
{
    ForEachShape(false, [&](TCaDrawingShape& Shape) { Shape.MirrorAboutY(V); });
}

void TCaShapeList::MirrorAllAboutX(double V)
{
    ForEachShape(false, [&](TCaDrawingShape& Shape) { Shape.MirrorAboutX(V); });
}

// The index is taken before the add, so it is the place announced to BeforeInsert and also where
// the item ends up, provided that hook leaves the list alone. A refused object returns before a
// hook has run.
int TCaShapeList::Add(TObject* Item)
{
    if (!IsShape(Item))
        return -1;
    kvld::CheckNewEntry(*this, Item);
    TCaBaseItem& item = CheckedItem(Item);
    const int index = FItems.Count();
    item.BeforeInsert(this, index);
    FItems.Add(Item);
    kvld::NoteShapeAppended(*this, Item);
    item.AfterInsert(this, index);
    MarkModified();
    return index;
}

void TCaShapeList::Insert(int Index, TObject* Item)
{
    if (!IsShape(Item))
        return;
    kvld::CheckNewEntry(*this, Item);
    TCaBaseItem& item = CheckedItem(Item);
    // An Index equal to the count is not an append here: with 3 entries, -1 and 4 append at 3,
    // while 3 goes to FItems.Insert and is noted as a change. The hooks get the resolved place in
    // both cases.
    const bool append = Index < 0 || Index > FItems.Count();
    const int at = append ? FItems.Count() : Index;
    item.BeforeInsert(this, at);
    if (append) {
        FItems.Add(Item);
        kvld::NoteShapeAppended(*this, Item);
    } else {
        FItems.Insert(Index, Item);
        kvld::NoteShapeListChanged(*this);
    }
    item.AfterInsert(this, at);
    MarkModified();
}

void TCaShapeList::Delete(int Index)
{
    // The removal hook may take other shapes out of this list (a host its
    // hosted shapes), so the item is found again afterwards.
    if (auto* item = dynamic_cast<TCaBaseItem*>(FItems.Get(Index))) {
        item->BeforeRemove(this);
        // By object, not by Index: if a host at 3 takes out its hosted shape at 1, the host itself
        // is at 2 by now.
        FItems.Remove(item);
    } else {
        FItems.Delete(Index);
    }
    kvld::NoteShapeListChanged(*this);
    MarkModified();
}

// Item should be in this list, because BeforeRemove runs before FItems is asked for it.
int TCaShapeList::Remove(TObject* Item)
{
    CheckedItem(Item).BeforeRemove(this);
    kvld::NoteShapeListChanged(*this);
    return FItems.Remove(Item);
}

// Takes the same steps as Remove, but ends in FItems.Extract and gives back the object instead of
// an index.
TObject* TCaShapeList::Extract(TObject* Item)
{
    CheckedItem(Item).BeforeRemove(this);
    kvld::NoteShapeListChanged(*this);
    return FItems.Extract(Item);
}

void TCaShapeList::Move(int CurIndex, int NewIndex)
{
    FItems.Move(CurIndex, NewIndex);
    kvld::NoteShapeListChanged(*this);
    MarkModified();
}

// Goes through Delete so that BeforeRemove and the change note run, which emptying FItems directly
// would skip.
void TCaShapeList::Clear()
{
    for (int i = FItems.Count() - 1; i >= 0; --i)
        Delete(i);
}

void TCaShapeList::SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending)
{
    // The open-array method only takes copies of its arguments.
    [[maybe_unused]] const std::vector<std::string> names = PropNames;
    [[maybe_unused]] const std::vector<bool> flags = Descending;
}

void TCaShapeList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaShapeList*>(Source);
    if (!other)
        return;
    TCaBaseItemNotify::Assign(Source);
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) {
        TObject* from = other->GetItem(i);
        std::unique_ptr<TCaBaseItem> copy = GetShapeFactory().CreateByName(from->ClassName());
        // Later copies can sit at lower indices than their originals: if number 1 of 0, 1, 2 is
        // passed over, number 2 is copied to 1.
        if (!copy)
            continue;
        // The owner is set before Add, so the insert hooks already find it.
        copy->SetOwner(this);
        // The unique_ptr keeps the copy until Add has taken it, so a refused copy is freed here.
        if (Add(copy.get()) < 0)
            continue;
        // The list holds the object now, so the pointer is let go; the fields are copied last,
        // with the shape already in its place.
        copy.release()->Assign(from);
    }
}
