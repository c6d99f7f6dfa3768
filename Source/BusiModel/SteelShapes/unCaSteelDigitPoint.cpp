/*
 * Stores the points of a steel symbol as XML and builds them again on reading. The list writes its
 * own tag and has each point write itself, with its class name in PointType. On reading, an empty
 * element name stands for an object's own start tag and any other name for a child's, and a
 * matching end tag asks for a pop. CreatePoint looks classes up by name in the steel point
 * factory, so the registration at the end has to run before that lookup can succeed.
 */
#include "BusiModel/SteelShapes/unCaSteelDigitPoint.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/SteelShapes/unCaSteelPointFactory.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSteelDigitPoint, TCaSteelPoint, kvld::NewModelObject<TCaSteelDigitPoint>, {})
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
        return TCaSteelPoint::StartElement(Name, Attributes, Child);
    // Both conversions run only for the exception that a missing or malformed number raises; their
    // values are dropped. Standing first, they raise before any attribute has changed this point.
    static_cast<void>(kvld::StrToFloat(Attributes.GetValueFromName("X")));
    static_cast<void>(kvld::StrToFloat(Attributes.GetValueFromName("Y")));
    ReadStoredAttributes(Attributes, false);
    return saxContinue;
}

int TCaSteelDigitPoint::EndElement(std::string_view Name, int& Action)
{
    // The list's end tag pops a point as well as the point's own end tag does.
    if (kvld::SameText(Name, kPointTag) || kvld::SameText(Name, kListTag))
        Action = saxActionPop;
    return saxContinue;
}

TCaPoint* TCaSteelDigitPointList::CreatePoint(const kvld::TClassInfo* Class)
{
    // A null class skips the factory and takes the same fallback as an unknown name. The
    // unique_ptr frees the point should SetOwner raise; after release the caller holds it, and
    // nothing here has added it to the list.
    if (Class)
        if (std::unique_ptr<TCaSteelPoint> point = GetSteelPointFactory().CreateByName(Class->FName)) {
            point->SetOwner(this);
            return point.release();
        }
    return TCaDigitizerPointList::CreatePoint(&TCaSteelDigitPoint::StaticClassInfo());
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
    // A child with any other name is passed over: Child stays as it was and reading goes on.
    if (kvld::SameText(Name, kPointTag)) {
        StartPointChild(Attributes, TCaSteelDigitPoint::StaticClassInfo(), Child);
        return saxContinue;
    }
    // The own element reads the ID as a vertex list does.
    return Name.empty() ? TCaDigitizerPointList::StartElement(Name, Attributes, Child) : saxContinue;
}

int TCaSteelDigitPointList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, kListTag))
        Action = saxActionPop;
    return saxContinue;
}

void kvld::RegisterSteelDigitPointClasses()
{
    // Without the first registration, CreatePoint asked for a TCaSteelPoint would fall back to a
    // TCaSteelDigitPoint.
    for (const kvld::TClassInfo* point : {&TCaSteelPoint::StaticClassInfo(), &TCaSteelDigitPoint::StaticClassInfo()}) {
        GetSteelPointFactory().RegisterClass(*point);
        GetPointFactory().RegisterPointClass(*point, &TCaDigitizerPointMemenTo::StaticClassInfo());
    }
}
