/*
 * Narrows a general point list to steel points: creation is fixed to one class, adding from
 * outside checks the class, and the lookups cast the stored item and may give null. Reading and
 * copying get their points from CreatePoint and hand them over with AppendOwned, so they do not
 * need the check in AddPoint.
 */
#include "BusiModel/SteelShapes/unCaSteelPointList.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/SteelShapes/unCaSteelPoint.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaSteelPointList, TCaDigitizerPointList, kvld::NewModelObject<TCaSteelPointList>, {})

TCaPoint* TCaSteelPointList::CreatePoint(const kvld::TClassInfo*)
{
    // Ignoring the requested class is what makes the static cast in StartElement valid.
    return TCaDigitizerPointList::CreatePoint(&TCaSteelPoint::StaticClassInfo());
}

int TCaSteelPointList::AddPoint(TObject* Point)
{
    return dynamic_cast<TCaSteelPoint*>(Point) ? TCaDigitizerPointList::AddPoint(Point) : -1;
}

TCaSteelPoint* TCaSteelPointList::Points(int Index) const { return dynamic_cast<TCaSteelPoint*>(GetPoint(Index)); }

TCaSteelPoint* TCaSteelPointList::GetLastPickPoint() const
{
    return dynamic_cast<TCaSteelPoint*>(GetCurrentPoint());
}

TCaSteelPoint* TCaSteelPointList::GetPointAt(float X, float Y, float Scale) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSteelPoint* point = Points(i); point && point->HitTest(X, Y, Scale))
            return point;
    return nullptr;
}

void TCaSteelPointList::GetCenter(double& CenterX, double& CenterY) const
{
    // Qualified because the two-argument GetCenter of this class hides the base's version without
    // arguments.
    const GPointF centre = TCaPointList::GetCenter();
    CenterX = centre.X;
    CenterY = centre.Y;
}

void TCaSteelPointList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelPointList*>(Source);
    if (!source || source == this)
        return;
    // The test for the same list has to come before this, or a list assigned to itself would be
    // emptied before it was read.
    Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        // Held here until the list takes it, so the point is freed if copying its coordinates
        // raises.
        std::unique_ptr<TCaPoint> point(CreatePoint(nullptr));
        point->Assign(source->GetPoint(i));
        AppendOwned(point.release());
    }
}

int TCaSteelPointList::SaveToStream(kvld::TStream* Stream)
{
    const std::string tag = GetElementName();
    WriteText(Stream, "<" + tag + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetPoint(i), "SteelPoint");
    WriteText(Stream, "</" + tag + ">");
    return 0;
}

int TCaSteelPointList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    const bool steelPoint = kvld::SameText(Name, "SteelPoint");
    if (!steelPoint && !kvld::SameText(Name, "Point"))
        return saxContinue;
    auto* point = static_cast<TCaSteelPoint*>(CreatePoint(nullptr));
    // Appended before its attributes are read, so the list already owns the point if reading a
    // coordinate raises.
    AppendOwned(point);
    TObject* none = nullptr;
    point->StartElement({}, Attributes, none);
    // A steel point ends at its own end tag; a vertex written before keeps
    // the list reading.
    if (steelPoint)
        Child = point;
    return saxContinue;
}

int TCaSteelPointList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SteelPointList") || kvld::SameText(Name, "APL"))
        Action = saxActionPop;
    return saxContinue;
}
