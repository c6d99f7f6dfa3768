/*
 * Keeps outlines, each with a number EL, for a plan shape: an area owns its point list, and the
 * area list owns its areas. Writing puts EL into the DEA tag and the outline into a child element;
 * reading goes the same way back, with CreateChild handing the reader the object that takes the
 * next element. Copying builds new areas instead of sharing them, and comparison runs in list
 * order, area by area and vertex by vertex.
 */
#include "BusiModel/Shapes/unCaDigitizerExtendArea.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaDigitizerExtendArea, TCaPersistentBaseItem, kvld::NewModelObject<TCaDigitizerExtendArea>, {})
KVLD_DEFINE_CLASS(TCaDigitizerExtendAreaList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaDigitizerExtendAreaList>,
                  {})

namespace {

// Vertices are compared index by index, so A B C and B C A differ although they outline the same
// triangle.
bool SameOutline(const TCaPointList& A, const TCaPointList& B)
{
    if (A.GetCount() != B.GetCount())
        return false;
    for (int i = 0; i < A.GetCount(); ++i)
        if (!A.GetPoint(i)->Equals(B.GetPoint(i)))
            return false;
    return true;
}

} // namespace

TCaDigitizerExtendArea::TCaDigitizerExtendArea() : FPoints(kvld::NewObject<TCaPointList>())
{
    FPoints->SetOwner(this);
}

TCaDigitizerExtendArea::~TCaDigitizerExtendArea()
{
    TCaPointList* points = FPoints;
    // Cleared before the delete, so that anything reaching back to this area while its points go
    // finds no half-destroyed list.
    FPoints = nullptr;
    delete points;
}

void TCaDigitizerExtendArea::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaDigitizerExtendArea*>(Source);
    if (!other || other == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    FPoints->Assign(other->FPoints);
    FEL = other->FEL;
}

bool TCaDigitizerExtendArea::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaDigitizerExtendArea*>(Other);
    return other && TCaPersistentBaseItem::Equals(Other) && SameOutline(*FPoints, *other->FPoints) &&
           FEL == other->FEL;
}

int TCaDigitizerExtendArea::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<DEA";
    AppendAttr(head, "EL", XmlFloatToStr(FEL));
    WriteText(Stream, head + ">");
    try {
        WriteChild(Stream, FPoints, "PointList");
    } catch (...) {
        // The element is closed even when the outline fails to write, then the error goes on to
        // the caller.
        WriteText(Stream, "</DEA>");
        throw;
    }
    WriteText(Stream, "</DEA>");
    return 0;
}

void TCaDigitizerExtendArea::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FEL = kvld::RequiredFloatAttr(Attributes, "EL");
}

void TCaDigitizerExtendArea::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "PointList"))
        return;
    FPoints->Clear();
    TObject* none = nullptr;
    FPoints->StartElement({}, Attributes, none);
    Child = FPoints;
}

// ---- List ---------------------------------------------------------------------

TCaDigitizerExtendArea* TCaDigitizerExtendAreaList::GetArea(int Index) const
{
    return dynamic_cast<TCaDigitizerExtendArea*>(Index >= 0 && Index < GetCount() ? GetItem(Index) : nullptr);
}

int TCaDigitizerExtendAreaList::AddExtendArea(const TCaPointList* Points, double EL)
{
    if (!Points)
        return -1;
    auto* area = kvld::NewObject<TCaDigitizerExtendArea>();
    area->SetOwner(this);
    // The points are copied into the area's own list, so the caller keeps Points; the cast is
    // needed only because Assign takes a non-const source.
    area->GetPoints()->Assign(const_cast<TCaPointList*>(Points));
    area->SetEL(EL);
    return Add(area);
}

void TCaDigitizerExtendAreaList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaDigitizerExtendAreaList*>(Source);
    if (!other || other == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    // Whatever the base copy left in the list goes; the areas are then made anew, with this list
    // as their owner.
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) {
        auto* area = kvld::NewObject<TCaDigitizerExtendArea>();
        area->SetOwner(this);
        Add(area);
        area->Assign(other->GetArea(i));
    }
}

bool TCaDigitizerExtendAreaList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaDigitizerExtendAreaList*>(Other);
    if (!other || !TCaDefaultBaseItemList::Equals(Other) || other->GetCount() != GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (!GetArea(i)->Equals(other->GetArea(i)))
            return false;
    return true;
}

int TCaDigitizerExtendAreaList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<DEAL>");
    try {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, GetItem(i), {});
    } catch (...) {
        WriteText(Stream, "</DEAL>");
        throw;
    }
    WriteText(Stream, "</DEAL>");
    return 0;
}

void TCaDigitizerExtendAreaList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                             TObject*& Child)
{
    if (!kvld::SameText(Name, "DEA"))
        return;
    // Held by the smart pointer while its attributes are read: if that throws, the half-read area
    // is freed and the list has not changed.
    auto area = kvld::MakeObject<TCaDigitizerExtendArea>();
    TObject* none = nullptr;
    area->StartElement({}, Attributes, none);
    area->SetOwner(this);
    // Taken before release(), which empties the pointer.
    Child = area.get();
    Add(area.release());
}
