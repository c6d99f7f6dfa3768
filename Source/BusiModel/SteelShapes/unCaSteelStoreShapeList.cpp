/*
 * Keeps the elements of a figure in drawing order and passes rotation, hit tests, drawing, extents
 * and XML on to them. A higher index is drawn later, so hit searches run from the end of the list.
 * Loading gets an element from NewEntry and lets it read its attributes before adding it, while
 * Assign creates elements by the class name of their source. In both, a unique_ptr holds the new
 * element until Add accepts it. The digitizer list differs in its hit search, where points go
 * ahead of lines.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeFactory.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaSteelStoreShapeList, TCaPersistentBaseItem, kvld::NewModelObject<TCaSteelStoreShapeList>, {})
KVLD_DEFINE_CLASS(TCaSteelStoreDigitShapeList, TCaSteelStoreShapeList, kvld::NewModelObject<TCaSteelStoreDigitShapeList>,
                  {})
KVLD_DEFINE_CLASS(TCaSteelStoreAssistantShapeList, TCaSteelStoreShapeList,
                  kvld::NewModelObject<TCaSteelStoreAssistantShapeList>, {})

void TCaSteelStoreShapeList::RotateAndOffsetAll(double CX, double CY, double Angle, double DX, double DY)
{
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->RotateAndOffset(CX, CY, Angle, DX, DY);
}

void TCaSteelStoreShapeList::RotateSelected(kvld::TGPointF Center, double Angle)
{
    if (Center.X == 0 && Center.Y == 0)
        return;
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->GetSelected())
            EntryAt(i)->RotateAndOffset(Center.X, Center.Y, Angle, 0, 0);
}

TCaBaseSteelStoreShape* TCaSteelStoreShapeList::FindShapeAt(float X, float Y, float Scale)
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (EntryAt(i)->HitTest(X, Y, Scale) != phNone)
            return EntryAt(i);
    return nullptr;
}

// Same walk as FindShapeAt, but through GetHitStateAt, which a note, for one, answers without
// storing a hit state or changing its point selection.
TCaBaseSteelStoreShape* TCaSteelStoreShapeList::FindShapeHitAt(double X, double Y, float Scale)
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (EntryAt(i)->GetHitStateAt(static_cast<float>(X), static_cast<float>(Y), Scale) != phNone)
            return EntryAt(i);
    return nullptr;
}

void TCaSteelStoreShapeList::ClearSelection()
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (EntryAt(i)->GetSelected())
            EntryAt(i)->SetSelected(false);
}

int TCaSteelStoreShapeList::Remove(TObject* Item)
{
    // The qualified name reaches the inherited removal; a plain call would recurse into this
    // method.
    THookedEntryList::Remove(Item);
    return GetCount();
}

void TCaSteelStoreShapeList::Draw(kvld::TBitmap32& Bitmap, std::vector<TCaBaseSteelStoreShape*>& Deferred, bool Flag,
                                  const kvld::TViewTransform& View)
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseSteelStoreShape* shape = EntryAt(i);
        // Deferred is added to and not cleared, so one vector can gather the selected elements of
        // several lists. The pointers stay owned by the list.
        if (shape->GetSelected())
            Deferred.push_back(shape);
        else
            shape->Draw(Bitmap, Flag, View);
    }
}

void TCaSteelStoreShapeList::GetExtent(double& MaxX, double& MinX, double& MinY, double& MaxY, bool Initialise) const
{
    // Starting from reversed extremes makes the first element set all four values. The elements
    // get false so that they widen the running box instead of restarting it: X ranges 3 to 8 and 5
    // to 12 end as 3 to 12. An empty list leaves the maxima below the minima.
    if (Initialise) {
        constexpr double kWide = 1.7e308;
        MaxX = -kWide;
        MinX = kWide;
        MinY = kWide;
        MaxY = -kWide;
    }
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->GetExtent(MaxX, MinX, MinY, MaxY, false);
}

void TCaSteelStoreShapeList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelStoreShapeList*>(Source);
    // The self test matters because Clear below would destroy the elements about to be copied.
    if (!source || source == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        std::unique_ptr<TCaBaseSteelStoreShape> shape =
            GetSteelStoreShapeFactory().CreateByName(source->EntryAt(i)->ClassInfo().FName);
        // A class name the factory doesn't know is skipped, so the copy can end up shorter than
        // its source.
        if (!shape)
            continue;
        shape->SetOwner(this);
        // If Add refuses the element, the unique_ptr still owns it and frees it; release follows
        // once the list has taken it over.
        if (Add(shape.get()) < 0)
            continue;
        shape.release()->Assign(source->EntryAt(i));
    }
}

int TCaSteelStoreShapeList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "ID", kvld::IntToStr(GetIDValue()));
    WriteText(Stream, text + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), EntryElementName());
    WriteText(Stream, "</" + name + ">");
    return 0;
}

int TCaSteelStoreShapeList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name means the caller has already matched the tag and is passing just the
    // attributes, as this list does for its own entries below.
    if (Name.empty() || kvld::SameText(Name, GetElementName())) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        return saxContinue;
    }
    if (EntryElementName().empty() || !kvld::SameText(Name, EntryElementName()))
        return saxContinue;
    std::unique_ptr<TCaBaseSteelStoreShape> shape(NewEntry());
    if (!shape)
        return saxContinue;
    shape->SetOwner(this);
    TObject* none = nullptr;
    // The element reads its attributes before it is added. After a successful Add, Child hands it
    // to the reader for the content nested in it; a refused one is freed and Child stays as it
    // was, though its code is still returned.
    const int code = shape->StartElement({}, Attributes, none);
    if (Add(shape.get()) >= 0)
        Child = shape.release();
    return code;
}

int TCaSteelStoreShapeList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, GetElementName()))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Digitizer and assistant lists ---------------------------------------------------------

TCaBaseSteelStoreShape* TCaSteelStoreDigitShapeList::FindShapeAt(float X, float Y, float Scale)
{
    // With a line at index 2 and a point at index 1 both hit, the line is remembered and the
    // search goes on to return the point. HitTest therefore also runs on elements that are not
    // returned, and it may change their stored hit state.
    TCaBaseSteelStoreShape* topmost = nullptr;
    for (int i = GetCount() - 1; i >= 0; --i) {
        TCaBaseSteelStoreShape* shape = EntryAt(i);
        if (shape->HitTest(X, Y, Scale) == phNone)
            continue;
        auto* drawn = dynamic_cast<TCaSteelStoreDrawingShape*>(shape);
        // Points are found under the lines drawn through them.
        if (drawn && std::string_view(drawn->GetGraphicClass()->FName) == "TCaSteelStoreShapePoint")
            return shape;
        if (!topmost)
            topmost = shape;
    }
    return topmost;
}

TCaBaseSteelStoreShape* TCaSteelStoreDigitShapeList::NewEntry()
{
    // Ownership passes to the caller as a raw pointer; StartElement puts it back into a unique_ptr
    // at once.
    return kvld::MakeObject<TCaSteelStoreDigitizerShape>().release();
}

TCaBaseSteelStoreShape* TCaSteelStoreAssistantShapeList::NewEntry()
{
    return kvld::MakeObject<TCaSteelStoreAssistantShape>().release();
}
