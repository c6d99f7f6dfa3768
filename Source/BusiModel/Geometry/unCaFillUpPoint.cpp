/*
 * Adds the HFU flag to the digitizer vertices and carries it through copying, comparison, XML and
 * undo. Each override runs the inherited step for the common fields and then handles the flag. Z
 * is left out of the XML in both directions, and the list makes sure that the points it reads are
 * fill-up points.
 */
#include "BusiModel/Geometry/unCaFillUpPoint.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaFillUpPoint, TCaDigitizerPoint, kvld::NewModelObject<TCaFillUpPoint>, {})
KVLD_DEFINE_CLASS(TCaFillUpPointMemoTo, TCaDigitizerPointMemenTo, kvld::NewOnHeap<TCaFillUpPointMemoTo>, {})
KVLD_DEFINE_CLASS(TCaFillUpPointList, TCaDigitizerPointList, kvld::NewModelObject<TCaFillUpPointList>, {})

// ---- Point ------------------------------------------------------------------

void TCaFillUpPoint::Assign(TObject* Source)
{
    TCaDigitizerPoint::Assign(Source);
    // A plain digitizer point is a valid source too: its fields are copied and the flag keeps its
    // value.
    if (auto* source = dynamic_cast<TCaFillUpPoint*>(Source))
        FHFU = source->FHFU;
}

bool TCaFillUpPoint::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaFillUpPoint*>(Other);
    return other && TCaDigitizerPoint::Equals(Other) && other->FHFU == FHFU;
}

int TCaFillUpPoint::SaveToStream(kvld::TStream* Stream)
{
    const std::string tag = GetXmlTag();
    if (tag.empty())
        return -1;
    // Passing false drops Z, matching the read in StartElement; HFU follows the common attributes.
    std::string text = "<" + XmlEscape(tag) + StoredAttributes(false);
    AppendAttr(text, "HFU", XmlBoolToStr(FHFU));
    text += "></" + XmlEscape(tag) + ">";
    WriteText(Stream, text);
    return 0;
}

int TCaFillUpPoint::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (!Name.empty())
        return -1;
    std::string text;
    // Z is not looked for, so a vertex keeps the one it has; a missing HFU likewise leaves the
    // flag alone.
    ReadStoredAttributes(Attributes, false);
    if (Attributes.TryGetValue("HFU", text))
        FHFU = XmlStrToBool(text);
    return saxContinue;
}

// ---- Memento ----------------------------------------------------------------

void TCaFillUpPointMemoTo::SaveState(TObject* Object)
{
    TCaDigitizerPointMemenTo::SaveState(Object);
    if (auto* point = dynamic_cast<TCaFillUpPoint*>(Object))
        FHFU = point->FHFU;
}

void TCaFillUpPointMemoTo::RestoreState(TObject* Object)
{
    TCaDigitizerPointMemenTo::RestoreState(Object);
    // The flag is written after the common state and only to a fill-up point.
    if (auto* point = dynamic_cast<TCaFillUpPoint*>(Object))
        point->FHFU = FHFU;
}

// ---- List -------------------------------------------------------------------

void TCaFillUpPointList::SetPointXY(int Index, double X, double Y)
{
    auto* point = dynamic_cast<TCaFillUpPoint*>(GetPoint(Index));
    if (!point)
        return;
    point->SetX(X);
    point->SetY(Y);
    // Coordinates set from here are not the result of a calculation, so the mark of one is
    // withdrawn.
    point->SetHFU(false);
}

int TCaFillUpPointList::SaveToStream(kvld::TStream* Stream)
{
    if (GetXmlTag().empty())
        return -1;
    WriteElement(Stream);
    return 0;
}

int TCaFillUpPointList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // Caught before the inherited method, which would ask for TCaDigitizerPoint and so accept
    // vertices without HFU. The list's own element and other children still go there.
    if (!Name.empty() && kvld::SameText(Name, "Point")) {
        StartPointChild(Attributes, TCaFillUpPoint::StaticClassInfo(), Child);
        return saxContinue;
    }
    return TCaDigitizerPointList::StartElement(Name, Attributes, Child);
}
