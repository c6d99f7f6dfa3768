/*
 * Reads an attribute that must be present and checks its text strictly, handing back a number or,
 * for the ID, the text itself. The attribute lookup comes first in each reader, so its error for a
 * missing attribute reaches the caller before any conversion is tried.
 */
#include "BusiModel/Foundation/kvldRequiredAttrs.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

std::int32_t RequiredIntAttr(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    return StrToInt(Attributes.GetViewFromName(Name));
}

std::int64_t RequiredInt64Attr(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    const std::string_view text = Attributes.GetViewFromName(Name);
    std::int64_t value = 0;
    if (!TryStrToInt64(text, value))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

std::string RequiredIDAttr(const TCaSAXAttributes& Attributes)
{
    // The number is parsed only as a check and then dropped; the caller gets the text exactly as
    // the attribute holds it.
    std::string text = Attributes.GetValueFromName("ID");
    std::uint32_t value = 0;
    if (!TryStrToUInt32(text, value))
        throw EConvertError("'" + text + "' is not a valid integer value");
    return text;
}

double RequiredFloatAttr(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    const std::string_view text = Attributes.GetViewFromName(Name);
    // These three texts match in any ASCII case, so "nan" also takes the XML reader; any other
    // text goes to StrToFloat.
    if (SameText(text, "NAN") || SameText(text, "INF") || SameText(text, "-INF"))
        return XmlStrToFloat(text);
    return StrToFloat(text);
}

} // namespace kvld
