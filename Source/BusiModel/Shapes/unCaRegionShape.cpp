/*
 * Keeps drawn regions in a list, finds the one under a position and carries them to and from
 * nested elements. On writing, the list emits each region as a child, and the region emits its
 * data and then its graphic. On reading, the list creates a region for each matching child
 * element, the region takes its own ID and children, and each matching end tag asks for a pop.
 * Position queries pass from the list through the region to its graphic, which does the geometric
 * test.
 */
#include "BusiModel/Shapes/unCaRegionShape.h"

#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/kvldElementWriter.h"
#include "BusiModel/Shapes/kvldShapeCopy.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaRegionShapeData, TCaShapeData, kvld::NewModelObject<TCaRegionShapeData>, {})
KVLD_DEFINE_CLASS(TCaRegionShape, TCaDrawingShape, kvld::NewModelObject<TCaRegionShape>, {})
KVLD_DEFINE_CLASS(TCaRegionShapeList, TCaShapeList, kvld::NewModelObject<TCaRegionShapeList>, {})

TCaRegionShapeData::TCaRegionShapeData() : TCaShapeData(kvld::NewObject<TCaDigitizerPointList>()) {}

void TCaRegionShapeData::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaRegionShapeData*>(Source);
    if (!other)
        return;
    // The contents go into this object's own point list, so the two data objects do not come to
    // share one. Apart from the points only the lock is taken over here.
    GetPoints()->Assign(other->GetPoints());
    SetLocked(other->GetLocked());
}

TCaRegionShape::TCaRegionShape() : TCaDrawingShape(kvld::NewObject<TCaRegionShapeData>()) {}

void TCaRegionShape::GetRegionText(std::string& Text) { Text = GetShapeGraphic()->GetExtraText(); }

bool TCaRegionShape::HitTestInsideAt(double X, double Y, double Scale)
{
    // The graphic answers with a number; any value other than 0 counts as a hit.
    return GetShapeGraphic()->HitTestInside(X, Y, Scale) != 0;
}

bool TCaRegionShape::HitTestReservedAt(double X, double Y, double Scale)
{
    return GetShapeGraphic()->HitTestReserved(X, Y, Scale) != 0;
}

TObject* TCaRegionShape::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject*)
{
    return kvld::CopyThroughOwner<TCaRegionShape>(*this, TargetProject, Context);
}

int TCaRegionShape::SaveToStream(kvld::TStream* Stream)
{
    // Left without its closing bracket, because the ID attribute is still to be appended.
    std::string head = "<RegionShape";
    AppendAttr(head, "ID", GetID());
    return kvld::WriteElementAround(*this, Stream, head, "RegionShape", [&] {
        WriteChild(Stream, GetShapeData(), {});
        WriteChild(Stream, GetShapeGraphic(), {});
    });
}

void TCaRegionShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The ID is set before the path is registered, so that registration sees the ID just read and
    // not an earlier one.
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
}

void TCaRegionShape::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    kvld::ReadDrawingShapeChild(*this, Name, Attributes, Child);
}

int TCaRegionShape::EndElement(std::string_view Name, int& Action)
{
    // Reacts to its own end tag only, in either letter case; for any other name Action stays as
    // the caller set it.
    if (kvld::SameText(Name, "RegionShape"))
        Action = saxActionPop;
    return saxContinue;
}

// Cleared here and not left to the base destructor, where virtual calls would no longer reach this
// class.
TCaRegionShapeList::~TCaRegionShapeList() { Clear(); }

TCaRegionShape* TCaRegionShapeList::GetShape(int Index) const { return dynamic_cast<TCaRegionShape*>(GetItem(Index)); }

void TCaRegionShapeList::SetAllVisible(bool Value)
{
    // An entry that does not offer the region interface is passed over, not treated as an error.
    for (int i = 0; i < GetCount(); ++i)
        if (auto* region = dynamic_cast<ICaRegionShape*>(GetItem(i)))
            region->SetVisible(Value);
}

TCaRegionShape* TCaRegionShapeList::FindAt(double X, double Y, double Scale) const
{
    // Runs from the last entry, so the later of two overlapping regions wins: if 0 and 2 both
    // contain the position, 2 is returned. Visibility plays no part.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaRegionShape* shape = GetShape(i); shape && shape->HitTestInsideAt(X, Y, Scale))
            return shape;
    return nullptr;
}

TCaRegionShape* TCaRegionShapeList::FindHiddenAt(double X, double Y, double Scale) const
{
    // The reserved test that the look-up was meant for answers 0 for every
    // graphic kind, so a hidden region is found by its inside test.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaRegionShape* shape = GetShape(i); shape && !shape->GetVisible() && shape->HitTestInsideAt(X, Y, Scale))
            return shape;
    // Visible regions do not block the search: with a visible region 2 over a hidden region 1, the
    // result is 1. nullptr means that no hidden region contains the position.
    return nullptr;
}

int TCaRegionShapeList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<RegionShapeList";
    AppendAttr(head, "ID", GetID());
    return kvld::WriteElementAround(*this, Stream, head, "RegionShapeList", [&] {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, GetItem(i), {});
    });
}

void TCaRegionShapeList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
}

void TCaRegionShapeList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                     TObject*& Child)
{
    // For any other element name Child and Code stay as they came in.
    if (kvld::SameText(Name, "RegionShape"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaRegionShape>(); }, &Code);
}

int TCaRegionShapeList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "RegionShapeList"))
        Action = saxActionPop;
    return saxContinue;
}
