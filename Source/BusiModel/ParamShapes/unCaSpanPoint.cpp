#include "BusiModel/ParamShapes/unCaSpanPoint.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSpanPoint, TCaDigitizerPoint, kvld::NewModelObject<TCaSpanPoint>, {})

void TCaSpanPoint::Assign(TObject* Source)
{
    TCaDigitizerPoint::Assign(Source);
    if (const auto* other = dynamic_cast<const TCaSpanPoint*>(Source)) {
        SetDPP(other->GetDPP());
        FSegmentIndex = other->FSegmentIndex;
        FDirection = other->FDirection;
    }
}

std::string TCaSpanPoint::GetXmlAttributes()
{
    std::string text;
    AppendAttr(text, "PointType", ClassName());
    AppendAttr(text, "X", XmlFloatToStr(GetX()));
    AppendAttr(text, "Y", XmlFloatToStr(GetY()));
    AppendAttr(text, "DPP", XmlFloatToStr(GetDPP()));
    return text;
}

void TCaSpanPoint::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string text;
    double value = 0;
    if (!Attributes.TryGetValue("X", text) || !kvld::TryStrToFloat(text, value))
        return;
    SetX(value);
    if (!Attributes.TryGetValue("Y", text) || !kvld::TryStrToFloat(text, value))
        return;
    SetY(value);
    if (!Attributes.TryGetValue("DPP", text) || !kvld::TryStrToFloat(text, value))
        return;
    SetDPP(value);
}

int TCaSpanPoint::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, GetElementName()))
        Action = saxActionPop;
    return saxContinue;
}
