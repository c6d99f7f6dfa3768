/*
 * Keeps a sketch's drawings in order, owns them, and turns class names back into drawing objects.
 * Loading goes through CreateChild and copying through Assign; both ask the shared factory for an
 * object by class name, so RegisterParamDrawingClasses must have run first, or the drawings are
 * skipped. Undo takes another path: each drawing supplies its own memento, and that memento makes
 * the new drawing without the factory. New drawings enter FItems only through Place.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingArc.h"
#include "BusiModel/ParamShapes/unCaParamDrawingDashLine.h"
#include "BusiModel/ParamShapes/unCaParamDrawingEllipse.h"
#include "BusiModel/ParamShapes/unCaParamDrawingNote.h"
#include "BusiModel/ParamShapes/unCaParamDrawingPoint.h"
#include "BusiModel/ParamShapes/unCaParamDrawingRound.h"
// Sketch primitives of the pile caps and user-defined sections.
#include "BusiModel/ParamShapes/unCaParamDrawingDimension.h"
#include "BusiModel/ParamShapes/unCaParamDrawingPegPoint.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaParamDrawingList, TCaBaseCustomObject, kvld::NewModelObject<TCaParamDrawingList>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingListMemenTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaParamDrawingListMemenTo>, {})

// ---- Factory -----------------------------------------------------------------------------

void TCaParamDrawingFactory::RegisterClass(const kvld::TClassInfo& Class) { FClasses.Add(Class.FName, &Class); }

void TCaParamDrawingFactory::UnregisterClass(const kvld::TClassInfo& Class) { FClasses.Remove(Class.FName); }

const kvld::TClassInfo* TCaParamDrawingFactory::FindClass(std::string_view Name) { return FClasses.ValueOf(Name); }

std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingFactory::CreateByName(std::string_view Name)
{
    const kvld::TClassInfo* found = FindClass(Name);
    if (!found || !found->FFactory)
        return nullptr;
    // Held as a TObject until the cast has succeeded, so an object of a class that is no drawing
    // is destroyed on the early return.
    std::unique_ptr<TObject> made(found->FFactory());
    auto* drawing = dynamic_cast<TCaBaseParamDrawing*>(made.get());
    if (!drawing)
        return nullptr;
    // Ownership passes from made to the returned pointer; without the release both would delete
    // the same object.
    made.release();
    return std::unique_ptr<TCaBaseParamDrawing>(drawing);
}

TCaParamDrawingFactory& GetParamDrawingFactory()
{
    // A function-local static exists from the first call on, so registration does not depend on
    // the order in which source files set up their globals.
    static TCaParamDrawingFactory factory;
    return factory;
}

namespace kvld {

namespace {
// Registration and unregistration both walk this table, which keeps them matched. A drawing class
// left out of it cannot be made by name, so loading and Assign would drop its drawings.
const TClassInfo* const kDrawingClasses[] = {
    &TCaParamDrawingLine::StaticClassInfo(),
    &TCaParamDrawingCross::StaticClassInfo(),
    &TCaParamDrawingArea::StaticClassInfo(),
    &TCaParamDrawingArrow::StaticClassInfo(),
    &TCaParamDrawingDashLine::StaticClassInfo(),
    &TCaParamDrawingPoint::StaticClassInfo(),
    &TCaParamDrawingArc::StaticClassInfo(),
    &TCaParamDrawingNote::StaticClassInfo(),
    &TCaParamDrawingRound::StaticClassInfo(),
    // Sketch primitives of the pile caps and user-defined sections.
    &TCaParamDrawingDimension::StaticClassInfo(),
    &TCaParamDrawingPegPoint::StaticClassInfo(),
    // Ellipse of the further shapes' sketches
    &TCaParamDrawingEllipse::StaticClassInfo(),
};
} // namespace

void RegisterParamDrawingClasses()
{
    for (const TClassInfo* info : kDrawingClasses)
        GetParamDrawingFactory().RegisterClass(*info);
}

void UnregisterParamDrawingClasses()
{
    // Removal goes by class name, so each call should answer one earlier registration.
    for (const TClassInfo* info : kDrawingClasses)
        GetParamDrawingFactory().UnregisterClass(*info);
}

} // namespace kvld

// ---- List --------------------------------------------------------------------------------

TCaParamDrawingList::~TCaParamDrawingList() { Clear(); }

void TCaParamDrawingList::Place(int Index, std::unique_ptr<TCaBaseParamDrawing> Drawing)
{
    // An index equal to the count is valid and appends. With three drawings, -1 and 5 both become
    // 3.
    if (Index < 0 || Index > GetCount())
        Index = GetCount();
    FItems.insert(FItems.begin() + Index, std::move(Drawing));
}

// On success the list owns Item, which must be a heap object that nothing else owns and that is
// not in the list yet. On -1 it stays with the caller. The owner link is not set here; callers in
// this file set it themselves.
int TCaParamDrawingList::Add(TObject* Item)
{
    auto* drawing = dynamic_cast<TCaBaseParamDrawing*>(Item);
    if (!drawing)
        return -1;
    Place(GetCount(), std::unique_ptr<TCaBaseParamDrawing>(drawing));
    return GetCount() - 1;
}

void TCaParamDrawingList::Insert(int Index, TObject* Item)
{
    // Anything that is not a drawing is ignored and stays with the caller.
    if (auto* drawing = dynamic_cast<TCaBaseParamDrawing*>(Item))
        Place(Index, std::unique_ptr<TCaBaseParamDrawing>(drawing));
}

void TCaParamDrawingList::Delete(int Index)
{
    if (Index < 0 || Index >= GetCount())
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
    // Erasing the owning pointer destroys the drawing, so pointers to it become invalid.
    FItems.erase(FItems.begin() + Index);
}

// Destroys the drawing and answers the index it had, or -1 when it is not in the list. Extract is
// the way to take a drawing out alive.
int TCaParamDrawingList::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    if (index >= 0)
        Delete(index);
    return index;
}

TObject* TCaParamDrawingList::Extract(TObject* Item)
{
    const int index = IndexOf(Item);
    if (index < 0)
        return nullptr;
    // Released before the erase, so the erase only drops an empty pointer and the caller becomes
    // the owner.
    TObject* taken = FItems[static_cast<std::size_t>(index)].release();
    FItems.erase(FItems.begin() + index);
    return taken;
}

void TCaParamDrawingList::Move(int CurIndex, int NewIndex)
{
    // Both indexes are checked before anything changes, so a bad one leaves the order as it was.
    for (int index : {CurIndex, NewIndex})
        if (index < 0 || index >= GetCount())
            throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", index));
    auto drawing = std::move(FItems[static_cast<std::size_t>(CurIndex)]);
    FItems.erase(FItems.begin() + CurIndex);
    // NewIndex counts in the list without the moved drawing, which makes it the final position:
    // moving 0 to 2 in A, B, C, D gives B, C, A, D.
    FItems.insert(FItems.begin() + NewIndex, std::move(drawing));
}

void TCaParamDrawingList::Clear()
{
    // Destroys from the last drawing to the first, an order that clearing the vector would not
    // promise.
    while (!FItems.empty())
        FItems.pop_back();
}

int TCaParamDrawingList::IndexOf(TObject* Item) const
{
    // Compares identity, not content: an equal copy of a drawing is not found.
    const auto found = std::ranges::find_if(FItems, [Item](const auto& Drawing) { return Drawing.get() == Item; });
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

TObject* TCaParamDrawingList::GetItem(int Index) const { return GetDrawing(Index); }

TCaBaseParamDrawing* TCaParamDrawingList::GetDrawing(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

bool TCaParamDrawingList::DrawAll(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    // Later drawings paint over earlier ones; the result of a single Draw is not looked at.
    for (const auto& drawing : FItems)
        drawing->Draw(Bitmap, View);
    return true;
}

void TCaParamDrawingList::MoveAll(double DX, double DY)
{
    for (const auto& drawing : FItems)
        drawing->MoveBy(DX, DY);
}

TCaBaseParamDrawing* TCaParamDrawingList::FindDrawingAt(int A, int B, int ProbeX, int ProbeY)
{
    // Searches in drawing order, so where drawings overlap the one painted first is found.
    for (const auto& drawing : FItems)
        if (drawing->HitTestAt(A, B, ProbeX, ProbeY))
            return drawing.get();
    return nullptr;
}

void TCaParamDrawingList::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaParamDrawingList*>(Source);
    // Assigning the list to itself must stop here, since Clear would destroy the very drawings
    // about to be copied.
    if (!source || source == this)
        return;
    Clear();
    for (const auto& from : source->FItems) {
        auto drawing = GetParamDrawingFactory().CreateByName(from->ClassName());
        if (!drawing)
            continue;
        drawing->Assign(from.get());
        // Set after Assign, so that this list is the owner whatever Assign copied.
        drawing->SetOwner(this);
        Place(GetCount(), std::move(drawing));
    }
}

int TCaParamDrawingList::SaveToStream(kvld::TStream* Stream)
{
    const std::string tag = ElementNameOr("PDLIST");
    WriteText(Stream, "<" + tag + ">");
    for (const auto& drawing : FItems)
        WriteChild(Stream, drawing.get(), "PDP");
    WriteText(Stream, "</" + tag + ">");
    return 0;
}

void TCaParamDrawingList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                      TObject*& Child)
{
    if (!kvld::SameText(Name, "PDP"))
        return;
    // PDTP carries the class name that selects the kind of drawing. When none can be made, Child
    // stays as the caller passed it.
    auto drawing = GetParamDrawingFactory().CreateByName(Attributes.GetValueFromName("PDTP"));
    if (!drawing)
        return;
    drawing->SetOwner(this);
    // The plain pointer is taken before the move empties drawing; from Place on, the list owns the
    // object and Child only refers to it.
    TCaBaseParamDrawing* added = drawing.get();
    Place(GetCount(), std::move(drawing));
    TObject* none = nullptr;
    added->StartElement({}, Attributes, none);
    Child = added;
}

int TCaParamDrawingList::EndElement(std::string_view Name, int& Action)
{
    // Other end tags leave Action unchanged.
    if (kvld::SameText(Name, "PDLIST") || kvld::SameText(Name, "PDSLIST"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Memento -----------------------------------------------------------------------------

TCaParamDrawingListMemenTo::~TCaParamDrawingListMemenTo() = default;

TCaBaseParamDrawingMemenTo* TCaParamDrawingListMemenTo::AdoptChild(TObject* Item)
{
    return dynamic_cast<TCaBaseParamDrawingMemenTo*>(Item);
}

void TCaParamDrawingListMemenTo::SaveState(TObject* Object)
{
    auto* list = dynamic_cast<TCaParamDrawingList*>(Object);
    if (!list)
        return;
    TCaBaseItemMemoTo::SaveState(Object);
    // Drops mementos of an earlier save, so saving twice does not double the drawings on restore.
    Clear();
    for (int i = 0; i < list->Count(); ++i) {
        TCaBaseParamDrawing* drawing = list->GetDrawing(i);
        // The drawing chooses the memento class, and this is how its kind is remembered for
        // NewDrawing.
        auto memento = drawing->CreateMemento();
        memento->SaveState(drawing);
        memento->SetOwner(this);
        Add(memento.release());
    }
}

void TCaParamDrawingListMemenTo::RestoreState(TObject* Object)
{
    auto* list = dynamic_cast<TCaParamDrawingList*>(Object);
    if (!list)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    // The present drawings are destroyed and new objects take their place, so pointers to drawings
    // held from before a restore must not be used afterwards.
    list->Clear();
    for (const auto& memento : Children()) {
        auto drawing = memento->NewDrawing();
        // Needed here because Add does not set the owner.
        drawing->SetOwner(list);
        memento->RestoreState(drawing.get());
        list->Add(drawing.release());
    }
}
