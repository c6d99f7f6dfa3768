/*
 * Builds exchange tags as text from one unclosed opening, which the empty and the start tag each
 * finish with their own ending.
 */
#include "BusiModel/Statistics/kvldExchangeXml.h"

#include "Library/Xml/unCaXmlFunc.h"

namespace kvld {

std::string XmlOpenTag(std::string_view Name, TXmlAttrs Attrs)
{
    std::string text = "<";
    // The name goes in as it stands, so callers pass valid XML names.
    text += Name;
    for (const auto& [code, value] : Attrs)
        AppendXmlAttr(text, code, value);
    return text;
}

std::string XmlEmptyTag(std::string_view Name, TXmlAttrs Attrs) { return XmlOpenTag(Name, Attrs) + "/>"; }

std::string XmlStartTag(std::string_view Name, TXmlAttrs Attrs) { return XmlOpenTag(Name, Attrs) + ">"; }

std::string XmlEndTag(std::string_view Name) { return "</" + std::string(Name) + ">"; }

void WriteExchangeText(TStream* Stream, std::string_view Text) { WriteXmlText(Stream, Text, XmlOutputEncoding()); }

} // namespace kvld
