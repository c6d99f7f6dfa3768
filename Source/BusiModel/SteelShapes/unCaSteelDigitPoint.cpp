#include "BusiModel/SteelShapes/unCaSteelDigitPoint.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSteelDigitPoint, TCaDigitizerPoint, kvld::NewModelObject<TCaSteelDigitPoint>, {})
KVLD_DEFINE_CLASS(TCaSteelDigitPointList, TCaSteelPointList, kvld::NewModelObject<TCaSteelDigitPointList>, {})

namespace {
constexpr std::string_view kPointTag = "SteelPoint";
constexpr std::string_view kListTag = "SteelPointList";
} // namespace

int TCaSteelDigitPoint::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SteelPoint";
    AppendAttr(text, "PointType", ClassInfo().FName);
    AppendAttr(text, "X", XmlFloatToStr(GetX()));
    AppendAttr(text, "Y", XmlFloatToStr(GetY()));
    AppendAttr(text, "ARC", XmlBoolToStr(GetArc()));
    AppendAttr(text, "DPP", XmlFloatToStr(GetDPP()));
    AppendAttr(text, "SN", XmlIntToStr(GetStoredSN()));
    AppendAttr(text, "PAS", XmlIntToStr(GetPAS()));
    WriteText(Stream, text + "></SteelPoint>");
    return 0;
}

int TCaSteelDigitPoint::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!Name.empty())
        return TCaDigitizerPoint::StartElement(Name, Attributes, Child);
    static_cast<void>(kvld::StrToFloat(Attributes.GetValueFromName("X")));
    static_cast<void>(kvld::StrToFloat(Attributes.GetValueFromName("Y")));
    ReadStoredAttributes(Attributes, false);
    return saxContinue;
}

int TCaSteelDigitPoint::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, kPointTag) || kvld::SameText(Name, kListTag))
        Action = saxActionPop;
    return saxContinue;
}

int TCaSteelDigitPointList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<SteelPointList";
    AppendAttr(head, "ID", std::to_string(GetIDValue()));
    WriteText(Stream, head + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetPoint(i), kPointTag);
    WriteText(Stream, "</SteelPointList>");
    return 0;
}

int TCaSteelDigitPointList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, kPointTag)) {
        StartPointChild(Attributes, TCaSteelDigitPoint::StaticClassInfo(), Child);
        return saxContinue;
    }
    return Name.empty() ? TCaSteelPointList::StartElement(Name, Attributes, Child) : saxContinue;
}

int TCaSteelDigitPointList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, kListTag))
        Action = saxActionPop;
    return saxContinue;
}

void kvld::RegisterSteelDigitPointClasses()
{
    GetPointFactory().RegisterPointClass(TCaSteelDigitPoint::StaticClassInfo(),
                                         &TCaDigitizerPointMemenTo::StaticClassInfo());
}
