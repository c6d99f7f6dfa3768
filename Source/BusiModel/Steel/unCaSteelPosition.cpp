/*
 * Writes two drawing offsets as attributes of an element without content and reads them back; the
 * attribute names must stay the same in both directions.
 */
#include "BusiModel/Steel/unCaSteelPosition.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"

KVLD_DEFINE_CLASS(TCaSteelPosition, TCaBaseItemNotify, kvld::NewModelObject<TCaSteelPosition>, {})

namespace {

double OffsetAttr(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string text;
    double value = 0;
    // The fallback is an explicit 0.0, so whatever a failed conversion leaves in value is not
    // returned.
    return Attributes.TryGetValue(Name, text) && TryXmlStrToFloat(text, value) ? value : 0.0;
}

} // namespace

int TCaSteelPosition::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string head = "<" + name;
    AppendAttr(head, "DX", XmlFloatToStr(FDX));
    AppendAttr(head, "DY", XmlFloatToStr(FDY));
    WriteText(Stream, head + "></" + name + ">");
    return 0;
}

void TCaSteelPosition::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FDX = OffsetAttr(Attributes, "DX");
    FDY = OffsetAttr(Attributes, "DY");
}
