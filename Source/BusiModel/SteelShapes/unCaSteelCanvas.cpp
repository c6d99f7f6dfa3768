/*
 * Holds a steel drawing as three owned lists (digit shapes, notes and assistant shapes) and
 * selects, draws, copies and stores their elements. SelectShapeAt, FindNoteAt and the two Add
 * methods set the current shape or note. These are plain pointers into the lists, so they are
 * reset before elements are removed or replaced. For a fitted picture, GetExtent measures the
 * lists, FitView turns that into a view and Draw paints with it. Saving writes the lists as child
 * elements, and StartElement hands those back to the same lists.
 */
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldRect.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaSteelCanvas, TCaPersistentBaseItem, kvld::NewModelObject<TCaSteelCanvas>, {})

namespace {

constexpr kvld::TColor32 kOpaqueWhite = 0xFFFFFFFF;

// The inner rectangle of a cell: one pixel inside on every side.
void InnerSize(const kvld::TRect& Rect, int& W, int& H)
{
    // A cell 100 wide gives 98, and one of 2 or less gives zero or below, which the callers must
    // test before making a bitmap.
    W = Rect.Right - Rect.Left - 2;
    H = Rect.Bottom - Rect.Top - 2;
}

// A guarded integer attribute: 0 when missing or malformed.
int IntAttribute(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::int32_t value = 0;
    return kvld::TryStrToInt(Attributes.GetValueOr(Name, ""), value) ? value : 0;
}

// The list takes its own attributes and reads what follows.
int ReadList(TCaSteelStoreShapeList& List, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // Emptied first, so an element read into a filled canvas replaces the old entries instead of
    // adding to them.
    List.Clear();
    TObject* none = nullptr;
    const int code = List.StartElement({}, Attributes, none);
    Child = &List;
    return code;
}

} // namespace

TCaSteelCanvas::TCaSteelCanvas()
    : FDigitShapes(kvld::MakeObject<TCaSteelStoreDigitShapeList>()),
      FNotes(kvld::MakeObject<TCaSteelStoreShapeNoteList>()),
      FAssistantShapes(kvld::MakeObject<TCaSteelStoreAssistantShapeList>())
{
}

TCaSteelCanvas::~TCaSteelCanvas()
{
    // The member lists are destroyed after this body, so the pointers are dropped while their
    // elements still exist.
    FCurrentShape = nullptr;
    FCurrentNote = nullptr;
}

void TCaSteelCanvas::SetOwner(TObject* Value)
{
    TCaPersistentBaseItem::SetOwner(Value);
    // The constructor does not make the canvas the owner of its lists. They get it here, when the
    // canvas itself is given an owner.
    FDigitShapes->SetOwner(this);
    FNotes->SetOwner(this);
    FAssistantShapes->SetOwner(this);
}

void TCaSteelCanvas::ClearSelection()
{
    FAssistantShapes->ClearSelection();
    FDigitShapes->ClearSelection();
    FNotes->ClearSelection();
}

const std::vector<TCaBaseSteelStoreShape*>& TCaSteelCanvas::GetSelectedShapes()
{
    // The result is a member refilled on each call, so a reference kept from an earlier call shows
    // the new selection.
    FSelectedShapes.clear();
    // Selected digit shapes go in at the front and so come out in reverse, followed by notes and
    // assistant shapes in list order. Digit shapes A and B with note N give B, A, N.
    for (int i = 0; i < FDigitShapes->GetCount(); ++i)
        if (TCaBaseSteelStoreShape* shape = FDigitShapes->Items(i); shape->GetSelected())
            FSelectedShapes.insert(FSelectedShapes.begin(), shape);
    for (int i = 0; i < FNotes->GetCount(); ++i)
        if (TCaBaseSteelStoreShape* note = FNotes->Items(i); note->GetSelected())
            FSelectedShapes.push_back(note);
    for (int i = 0; i < FAssistantShapes->GetCount(); ++i)
        if (TCaBaseSteelStoreShape* shape = FAssistantShapes->Items(i); shape->GetSelected())
            FSelectedShapes.push_back(shape);
    return FSelectedShapes;
}

const std::vector<TCaSteelStoreShapeNote*>& TCaSteelCanvas::GetSelectedNotes()
{
    FSelectedNotes = FNotes->GetSelectedNotes();
    return FSelectedNotes;
}

const std::vector<TCaSteelStoreDigitizerShape*>& TCaSteelCanvas::GetSelectedDigitizerShapes()
{
    FSelectedDigitizerShapes.clear();
    // Entries of another class are skipped, as are unselected ones. List order is kept here,
    // unlike in GetSelectedShapes.
    for (int i = 0; i < FDigitShapes->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaSteelStoreDigitizerShape*>(FDigitShapes->Items(i)); shape && shape->GetSelected())
            FSelectedDigitizerShapes.push_back(shape);
    return FSelectedDigitizerShapes;
}

const std::vector<TCaSteelStoreAssistantShape*>& TCaSteelCanvas::GetSelectedAssistantShapes()
{
    FSelectedAssistantShapes.clear();
    for (int i = 0; i < FAssistantShapes->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaSteelStoreAssistantShape*>(FAssistantShapes->Items(i));
            shape && shape->GetSelected())
            FSelectedAssistantShapes.push_back(shape);
    return FSelectedAssistantShapes;
}

TCaBaseSteelStoreShape* TCaSteelCanvas::FindShapeAt(double X, double Y, double Scale)
{
    const auto scale = static_cast<float>(Scale);
    // Digit shapes win over assistant shapes, and notes come last. This lookup leaves
    // FCurrentShape and FCurrentNote as they are, unlike SelectShapeAt and FindNoteAt.
    if (TCaBaseSteelStoreShape* shape = FDigitShapes->FindShapeHitAt(X, Y, scale))
        return shape;
    const auto x = static_cast<float>(X);
    const auto y = static_cast<float>(Y);
    if (TCaBaseSteelStoreShape* shape = FAssistantShapes->FindShapeAt(x, y, scale))
        return shape;
    return FNotes->FindShapeAt(x, y, scale);
}

TCaBaseSteelStoreShape* TCaSteelCanvas::SelectShapeAt(int ShiftState, double X, double Y, double Scale)
{
    const auto x = static_cast<float>(X);
    const auto y = static_cast<float>(Y);
    const auto scale = static_cast<float>(Scale);
    // The query runs again for every step: a hit test may change the selection.
    for (std::size_t i = 0; i < GetSelectedDigitizerShapes().size(); ++i) {
        TCaSteelStoreDigitizerShape* shape = GetSelectedDigitizerShapes()[i];
        // Without exactly this shift state the shape loses its point selection before the hit
        // test, even if it is then missed. The loop ends at the first hit, so shapes after that
        // one keep theirs.
        if (ShiftState != kCtrlLeftShiftState)
            shape->ClearPointSelection();
        if (shape->HitTest(x, y, scale) != phNone) {
            FCurrentShape = shape;
            return shape;
        }
    }
    // With no selected digitizer shape hit, assistant shapes come before digit shapes, the reverse
    // of FindShapeAt. Notes are left to FindNoteAt.
    TCaBaseSteelStoreShape* found = FAssistantShapes->FindShapeAt(x, y, scale);
    if (!found)
        found = FDigitShapes->FindShapeAt(x, y, scale);
    // A miss stores nullptr, so clicking on empty ground also drops the current shape.
    FCurrentShape = found;
    return found;
}

TCaSteelStoreShapeNote* TCaSteelCanvas::FindNoteAt(double X, double Y, double Scale)
{
    const auto x = static_cast<float>(X);
    const auto y = static_cast<float>(Y);
    const auto scale = static_cast<float>(Scale);
    TCaSteelStoreShapeNote* found = nullptr;
    // Selected notes are tried first, so one of them wins over an unselected note at the same
    // place.
    for (TCaSteelStoreShapeNote* note : GetSelectedNotes())
        if (note->HitTest(x, y, scale) != phNone) {
            found = note;
            break;
        }
    if (!found) {
        found = dynamic_cast<TCaSteelStoreShapeNote*>(FNotes->FindShapeAt(x, y, scale));
        // The current shape gives way only to a note found by this second search. A hit on a
        // selected note leaves it in place.
        if (found)
            FCurrentShape = nullptr;
    }
    // Set on a miss too, which clears the current note.
    FCurrentNote = found;
    return found;
}

TCaSteelStoreDigitizerShape* TCaSteelCanvas::AddDigitizerShape(const kvld::TClassInfo& GraphicClass)
{
    auto shape = kvld::MakeObject<TCaSteelStoreDigitizerShape>();
    shape->SetGraphicClass(GraphicClass);
    shape->SetOwner(FDigitShapes.get());
    // The local pointer owns the shape until the list has taken it. A refused shape is freed on
    // return and FCurrentShape stays as it was; after success, release leaves it to the list.
    if (FDigitShapes->Add(shape.get()) < 0)
        return nullptr;
    FCurrentShape = shape.get();
    return shape.release();
}

bool TCaSteelCanvas::RemoveElement(TCaBaseSteelStoreShape* Shape)
{
    for (TCaSteelStoreShapeList* list :
         {static_cast<TCaSteelStoreShapeList*>(FDigitShapes.get()), static_cast<TCaSteelStoreShapeList*>(FNotes.get()),
          static_cast<TCaSteelStoreShapeList*>(FAssistantShapes.get())})
        if (Shape && list->IndexOf(Shape) >= 0) {
            // Both pointers are reset before the list drops the element, so neither can name a
            // removed one. A nullptr Shape matches no list and gives false.
            if (FCurrentShape == Shape)
                FCurrentShape = nullptr;
            if (FCurrentNote == Shape)
                FCurrentNote = nullptr;
            list->Remove(Shape);
            return true;
        }
    return false;
}

TCaSteelStoreAssistantShape* TCaSteelCanvas::AddAssistantShape(const kvld::TClassInfo& GraphicClass)
{
    auto shape = kvld::MakeObject<TCaSteelStoreAssistantShape>();
    shape->SetGraphicClass(GraphicClass);
    shape->SetOwner(FAssistantShapes.get());
    // The same handover as in AddDigitizerShape: a refused shape is freed here, an accepted one
    // belongs to the list.
    if (FAssistantShapes->Add(shape.get()) < 0)
        return nullptr;
    FCurrentShape = shape.get();
    return shape.release();
}

bool TCaSteelCanvas::GetExtent(double& MaxX, double& MinX, double& MinY, double& MaxY) const
{
    FDigitShapes->GetExtent(MaxX, MinX, MinY, MaxY, true);
    FNotes->GetExtent(MaxX, MinX, MinY, MaxY, false);
    FAssistantShapes->GetExtent(MaxX, MinX, MinY, MaxY, false);
    // False means that all three lists are empty, and the four values then describe no drawing.
    // FitView gives up in that case.
    return FDigitShapes->GetCount() > 0 || FNotes->GetCount() > 0 || FAssistantShapes->GetCount() > 0;
}

void TCaSteelCanvas::Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View)
{
    std::vector<TCaBaseSteelStoreShape*> selected;
    FAssistantShapes->Draw(Bitmap, selected, Flag, View);
    FDigitShapes->Draw(Bitmap, selected, Flag, View);
    std::vector<TCaBaseSteelStoreShape*> notes;
    FNotes->Draw(Bitmap, notes, Flag, View);
    // What the lists gathered as selected is painted after all three of them, shapes before notes,
    // so it lies on top of the rest.
    for (TCaBaseSteelStoreShape* shape : selected)
        shape->Draw(Bitmap, Flag, View);
    for (TCaBaseSteelStoreShape* note : notes)
        note->Draw(Bitmap, Flag, View);
}

bool TCaSteelCanvas::FitView(int W, int H, double Spare, kvld::TViewTransform& View) const
{
    double maxX = 0, minX = 0, minY = 0, maxY = 0;
    if (!GetExtent(maxX, minX, minY, maxY))
        return false;
    const double left = std::trunc(minX);
    const double top = std::trunc(minY);
    // The added 1 keeps the size at one unit or more while the maximum is not below the minimum,
    // so a drawing of a single point does not divide by zero.
    const double unitsW = std::trunc(maxX) + 1 - left;
    const double unitsH = std::trunc(maxY) + 1 - top;
    // The smaller ratio makes both directions fit. For X from 0.5 to 99.2 and Y from 0 to 49 in
    // 200 by 200 pixels, the units are 100 and 50, and with Spare 1 the scale is 2.
    const double scale = std::min(W / unitsW, H / unitsH) * Spare;
    // Centres the figure with 4 pixels added to its size. In that example the X offset would be -2
    // and is held at 0, while the Y offset is 48.
    const double offX = std::max(0.0, std::trunc((W - (unitsW * scale + 4)) / 2));
    const double offY = std::max(0.0, std::trunc((H - (unitsH * scale + 4)) / 2));
    View = kvld::TViewTransform{0, 0, left * scale - offX, top * scale - offY, scale, 1, 1};
    return true;
}

void TCaSteelCanvas::DrawFitted(kvld::TBitmap32& Target, const kvld::TRect& Rect)
{
    int w = 0, h = 0;
    InnerSize(Rect, w, h);
    kvld::TViewTransform view;
    if (w <= 0 || h <= 0 || !FitView(w, h, 1, view))
        return;
    // Drawn on a bitmap of its own, so that Target's pixels can be left alone wherever the figure
    // is blank.
    kvld::TBitmap32 figure(w, h);
    figure.Clear(kOpaqueWhite);
    Draw(figure, false, view);
    // The white background stays transparent.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const kvld::TColor32 pixel = figure.PixelS(x, y); pixel != kOpaqueWhite)
                Target.SetPixelS(Rect.Left + 1 + x, Rect.Top + 1 + y, pixel);
}

bool TCaSteelCanvas::RenderFitted(kvld::TBitmap32& Bitmap, const kvld::TRect& Rect)
{
    int w = 0, h = 0;
    InnerSize(Rect, w, h);
    if (w <= 0 || h <= 0)
        return false;
    // Sized and cleared before the extent is known, so an empty canvas returns false but leaves a
    // white bitmap of the cell's inner size.
    Bitmap.SetSize(w, h);
    Bitmap.Clear(kOpaqueWhite);
    kvld::TViewTransform view;
    // Nine tenths of the fitting scale leaves a margin around the figure, where DrawFitted fills
    // the cell.
    if (!FitView(w, h, 0.9, view))
        return false;
    Draw(Bitmap, false, view);
    return true;
}

void TCaSteelCanvas::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelCanvas*>(Source);
    // A nullptr, an object of another class or the canvas itself changes nothing.
    if (!source || source == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    FWidth = source->FWidth;
    FHeight = source->FHeight;
    // The elements they named are freed with the lists' old entries.
    FCurrentShape = nullptr;
    FCurrentNote = nullptr;
    // The lists stay the same objects and take over the source's content, so pointers to the lists
    // remain valid.
    FDigitShapes->Assign(source->FDigitShapes.get());
    FNotes->Assign(source->FNotes.get());
    FAssistantShapes->Assign(source->FAssistantShapes.get());
}

int TCaSteelCanvas::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SteelCanvas";
    AppendAttr(text, "ID", kvld::IntToStr(GetIDValue()));
    AppendAttr(text, "NM", GetName());
    AppendAttr(text, "Width", kvld::IntToStr(FWidth));
    AppendAttr(text, "Height", kvld::IntToStr(FHeight));
    WriteText(Stream, text + ">");
    // The order of the lists is free for reading, since StartElement picks them by name.
    WriteChild(Stream, FDigitShapes.get(), {});
    WriteChild(Stream, FNotes.get(), {});
    WriteChild(Stream, FAssistantShapes.get(), {});
    WriteText(Stream, "</SteelCanvas>");
    return 0;
}

int TCaSteelCanvas::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name stands for the canvas's own element, for a caller that passes on just the
    // attributes, as ReadList does for the lists.
    if (Name.empty() || kvld::SameText(Name, "SteelCanvas")) {
        SetIDValue(static_cast<std::uint32_t>(IntAttribute(Attributes, "ID")));
        SetName(Attributes.GetValueOr("NM", ""));
        FWidth = IntAttribute(Attributes, "Width");
        FHeight = IntAttribute(Attributes, "Height");
        return saxContinue;
    }
    // The names are asked from the lists themselves, so a renamed list element is still recognised
    // here.
    if (kvld::SameText(Name, FDigitShapes->GetElementName()))
        return ReadList(*FDigitShapes, Attributes, Child);
    if (kvld::SameText(Name, FNotes->GetElementName()))
        return ReadList(*FNotes, Attributes, Child);
    if (kvld::SameText(Name, FAssistantShapes->GetElementName()))
        return ReadList(*FAssistantShapes, Attributes, Child);
    // An unknown element is passed over without an error, and Child stays as the caller set it.
    return saxContinue;
}

int TCaSteelCanvas::EndElement(std::string_view Name, int& Action)
{
    // Other end tags leave Action alone, so the canvas goes on reading until its own element
    // closes.
    if (kvld::SameText(Name, "SteelCanvas"))
        Action = saxActionPop;
    return saxContinue;
}
