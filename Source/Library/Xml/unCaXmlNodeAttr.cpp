/*
 * Reads and writes attributes and child texts of XML nodes that may be missing. Present guards the
 * access, so a write to a missing node does nothing and a read reports -1 or gives an empty
 * result.
 */
#include "Library/Xml/unCaXmlNodeAttr.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

namespace {

bool Present(const kvld::TXmlNode* Node) { return Node && !Node->IsNull(); }

} // namespace

void WriteXmlNodeAttrText(kvld::TXmlNode* Node, std::string_view Name, std::string_view Text)
{
    if (Present(Node))
        Node->SetAttribute(Name, Text);
}

void WriteXmlNodeAttrBool(kvld::TXmlNode* Node, std::string_view Name, bool Flag)
{
    WriteXmlNodeAttrText(Node, Name, XmlBoolToStr(Flag));
}

int ReadXmlNodeAttrText(kvld::TXmlNode* Node, std::string_view Name, std::string& Text)
{
    if (!Present(Node))
        return -1;
    if (!Node->GetAttribute(Name, Text)) {
        Text.clear();
        return -1;
    }
    return 0;
}

int ReadXmlNodeAttrBool(kvld::TXmlNode* Node, std::string_view Name, bool& Flag)
{
    std::string text;
    if (!Present(Node) || !Node->GetAttribute(Name, text))
        return -1;
    // The first-letter rule at the end takes what these words leave: "Tx" gives true, "1" and an
    // empty text give false, and the result is 0 for them all.
    if (kvld::SameText(text, "false") || kvld::SameText(text, "No"))
        Flag = false;
    else if (kvld::SameText(text, "true") || kvld::SameText(text, "Yes"))
        Flag = true;
    else
        Flag = !text.empty() && (kvld::AsciiUpper(text.front()) == 'T' || kvld::AsciiUpper(text.front()) == 'Y');
    return 0;
}

int ReadXmlNodeAttrFloat(kvld::TXmlNode* Node, std::string_view Name, double& Value)
{
    std::string text;
    if (!Present(Node) || !Node->GetAttribute(Name, text))
        return -1;
    // The assignment is not reached when the conversion raises, so Value then keeps its old
    // content.
    Value = kvld::StrToFloat(text);
    return 0;
}

kvld::TXmlNode FindChildNode(kvld::TXmlNode* Node, std::string_view Name)
{
    // Upper and lower case differ here, and later children of the same name are not reached.
    if (Present(Node))
        for (const kvld::TXmlNode& child : Node->Children())
            if (child.Name() == Name)
                return child;
    return {};
}

std::string ReadChildNodeText(kvld::TXmlNode* Node, std::string_view Name)
{
    return FindChildNode(Node, Name).Text();
}
