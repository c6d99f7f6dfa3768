/*
 * Holds a pair of coordinates, tests hits around them and converts them to and from one XML
 * element. Copying and reading go through the setters, so coordinates equal to the present ones
 * never reach the base class's setters. A reader starts the point with an empty element name, and
 * the point's own end tag then asks for the pop.
 */
#include "BusiModel/SteelShapes/unCaSteelPoint.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSteelPoint, TCaDigitizerPoint, kvld::NewModelObject<TCaSteelPoint>, {})

void TCaSteelPoint::SetX(double Value)
{
    if (GetX() != Value)
        TCaDigitizerPoint::SetX(Value);
}

void TCaSteelPoint::SetY(double Value)
{
    if (GetY() != Value)
        TCaDigitizerPoint::SetY(Value);
}

bool TCaSteelPoint::HitTest(double X, double Y, float Scale) const
{
    // Dividing by the scale keeps the hit area the same size on screen at any zoom: a node size of
    // 6 at scale 2 gives 3 units, so a point at X 10 is hit from 7 to 13. Scale must not be 0.
    const double tolerance = kvld::ShapeDrawSettings().NodeSize / static_cast<double>(Scale);
    return GetX() - tolerance <= X && X <= GetX() + tolerance && GetY() - tolerance <= Y && Y <= GetY() + tolerance;
}

void TCaSteelPoint::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelPoint*>(Source);
    if (!source || source == this)
        return;
    SetX(source->GetX());
    SetY(source->GetY());
}

bool TCaSteelPoint::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaSteelPoint*>(Other);
    return other && other->GetX() == GetX() && other->GetY() == GetY();
}

int TCaSteelPoint::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SteelPoint";
    // Written for information only as far as StartElement goes, which reads just X and Y.
    AppendAttr(text, "PointType", ClassInfo().FName);
    AppendAttr(text, "X", XmlFloatToStr(GetX()));
    AppendAttr(text, "Y", XmlFloatToStr(GetY()));
    WriteText(Stream, text + "></SteelPoint>");
    return 0;
}

int TCaSteelPoint::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (!Name.empty())
        return -1;
    SetX(kvld::StrToFloat(Attributes.GetValueFromName("X")));
    SetY(kvld::StrToFloat(Attributes.GetValueFromName("Y")));
    return saxContinue;
}

int TCaSteelPoint::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SteelPoint"))
        Action = saxActionPop;
    return saxContinue;
}
