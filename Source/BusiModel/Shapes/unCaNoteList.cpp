/*
 * Keeps a sheet's notes in drawing order and runs sheet-wide operations over them: drawing,
 * picking, selecting, turning, mirroring, copying and saving. Entry is guarded by type, so Add and
 * Insert turn away anything but a note and the base list does the rest. Loops reach items through
 * GetNote, which casts, and skip a null result. List order is also stacking order: Draw goes up
 * from index 0 and FindAt comes down from the last index. Loading runs through ReadAttributes,
 * CreateChild for each "Note" element and EndElement, mirroring what SaveToStream writes.
 */
#include "BusiModel/Shapes/unCaNoteList.h"

#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Shapes/kvldElementWriter.h"
#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaNoteList, TCaShapeList, kvld::NewModelObject<TCaNoteList>, {})

// Freed with its sheet: the items go without their removal hooks, which would
// ask the sheet being destroyed for a label's host (its shapes are gone).
TCaNoteList::~TCaNoteList() = default;

int TCaNoteList::Add(TObject* Item)
{
    // A null Item fails the cast as well and gives -1.
    if (!dynamic_cast<TCaNote*>(Item))
        return -1;
    return TCaShapeList::Add(Item);
}

void TCaNoteList::Insert(int Index, TObject* Item)
{
    // Dropped without a sign to the caller when Item is no note; a caller that hands over a new
    // object has to check the type first.
    if (dynamic_cast<TCaNote*>(Item))
        TCaShapeList::Insert(Index, Item);
}

int TCaNoteList::Remove(TObject* Item)
{
    // Only model items, under the note list's own name.
    kvld::CheckListItemClass<TCaNoteList, TCaBaseItem>(Item);
    return TCaShapeList::Remove(Item);
}

TObject* TCaNoteList::Extract(TObject* Item)
{
    // Only model items, under the note list's own name.
    kvld::CheckListItemClass<TCaNoteList, TCaBaseItem>(Item);
    return TCaShapeList::Extract(Item);
}

// Moving an item does not count as a change of the project.
void TCaNoteList::Move(int CurIndex, int NewIndex)
{
    // Works on FItems directly, so none of the list's add or remove handling runs for an item that
    // stays in the list.
    FItems.Move(CurIndex, NewIndex);
    // Still needed after a pure reorder, because whatever is kept for this list must learn of the
    // new order.
    kvld::NoteShapeListChanged(*this);
}

void TCaNoteList::Assign(TObject* Source)
{
    // Notes are not in the shape factory: the copies are plain notes made
    // here, a label becoming a note.
    auto* other = dynamic_cast<TCaNoteList*>(Source);
    // Any other source, null included, leaves this list as it is; the old notes are cleared
    // further down.
    if (!other)
        return;
    TCaBaseItemNotify::Assign(Source);
    MarkModified();
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) {
        // Held by the unique_ptr until Add has returned, so a copy whose Assign throws is freed
        // and never enters the list.
        std::unique_ptr<TCaNote> note = kvld::MakeObject<TCaNote>();
        note->SetOwner(this);
        note->Assign(other->GetItem(i));
        Add(note.get());
        note.release();
    }
}

TCaNote* TCaNoteList::GetNote(int Index) const { return dynamic_cast<TCaNote*>(GetItem(Index)); }

TCaNote* TCaNoteList::FindByIDText(std::string_view ID) const
{
    // With duplicate IDs the note lowest in the list wins.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaNote* note = GetNote(i); note && note->GetID() == ID)
            return note;
    return nullptr;
}

void TCaNoteList::Draw(kvld::IShapeCanvas& Canvas, std::vector<TCaNote*>& SelectedOut,
                       const kvld::TViewTransform& View)
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaNote* note = GetNote(i);
        if (!note)
            continue;
        // Held back so that the caller can draw the selected notes after the others and with them
        // on top; SelectedOut is appended to, not cleared.
        if (note->GetSelected())
            SelectedOut.push_back(note);
        else
            note->Draw(Canvas, false, View);
    }
}

TCaNote* TCaNoteList::FindAt(double X, double Y, double Scale) const
{
    // Runs from the end because later notes are drawn over earlier ones, so the first hit is the
    // one the user sees.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaNote* note = GetNote(i); note && note->GetVisible() && note->HitTestBody(X, Y, Scale))
            return note;
    return nullptr;
}

void TCaNoteList::UnselectAll()
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaNote* note = GetNote(i); note && note->GetSelected())
            note->SetSelected(false);
}

void TCaNoteList::RotateSelected(double CX, double CY, double Angle)
{
    // Goes over a snapshot of the selection. Auto-size is switched off first, as the next layout
    // would otherwise fit the box to its text again and undo the turned size; the general
    // RotateAndOffset below leaves the setting alone.
    for (TCaNote* note : GetSelectedNotes()) {
        note->SetAutoSize(false);
        note->RotateAndOffset(CX, CY, Angle, 0, 0);
    }
}

void TCaNoteList::RotateAndOffset(bool SelectedOnly, double CX, double CY, double Angle, double DX, double DY)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaNote* note = GetNote(i); note && (!SelectedOnly || note->GetSelected()))
            note->RotateAndOffset(CX, CY, Angle, DX, DY);
}

void TCaNoteList::MirrorAboutY(bool SelectedOnly, double V)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaNote* note = GetNote(i); note && (!SelectedOnly || note->GetSelected()))
            note->MirrorAboutY(V);
}

void TCaNoteList::MirrorAboutX(bool SelectedOnly, double V)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaNote* note = GetNote(i); note && (!SelectedOnly || note->GetSelected()))
            note->MirrorAboutX(V);
}

std::vector<TCaNote*> TCaNoteList::GetSelectedNotes() const
{
    std::vector<TCaNote*> selected;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaNote* note = GetNote(i); note && note->GetSelected())
            selected.push_back(note);
    return selected;
}

int TCaNoteList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<NoteList";
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    return kvld::WriteElementAround(*this, Stream, head, "NoteList", [&] {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, GetItem(i), {});
    });
}

void TCaNoteList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // Read as a number and stored as its text, so "007" becomes "7". The ID has to be set before
    // RegisterIDPath.
    SetID(kvld::IntToStr(kvld::RequiredIntAttr(Attributes, "ID")));
    RegisterIDPath();
}

void TCaNoteList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child)
{
    // Other element names leave Code and Child untouched.
    if (!kvld::SameText(Name, "Note"))
        return;
    // The "CS" attribute names the class to build, which lets a label come back as its own class;
    // an element without it becomes a plain TCaNote.
    const std::string className = Attributes.GetValueOr("CS", "TCaNote");
    std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem(className));
    // Covers a class name the factory gives no object for as well as one that is no note. The
    // check also makes the static_cast below valid, and the unique_ptr frees a wrong object when
    // the error is raised.
    if (!dynamic_cast<TCaNote*>(made.get()))
        kvld::RaiseListItemClassError("TCaNoteList", "TCaNote");
    // ReadNewEntry takes the note over.
    Child = kvld::ReadNewEntry(*this, this, Attributes, [&] { return static_cast<TCaNote*>(made.release()); }, &Code);
}

int TCaNoteList::EndElement(std::string_view Name, int& Action)
{
    // The closing tag of the list hands parsing back to the parent; other closing tags leave
    // Action as it came in.
    if (kvld::SameText(Name, "NoteList"))
        Action = saxActionPop;
    return saxContinue;
}
