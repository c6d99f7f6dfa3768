#pragma once
// Attribute and child access on settings-document elements, shared by the
// settings tables and the other settings classes. A null pointer and a null node
// both mean "no node".
#include <string>
#include <string_view>

namespace kvld {
class TXmlNode;
}

void WriteXmlNodeAttrText(kvld::TXmlNode* Node, std::string_view Name, std::string_view Text);
// "T" or "F".
void WriteXmlNodeAttrBool(kvld::TXmlNode* Node, std::string_view Name, bool Flag);

// 0 and the text; -1 when the node is missing (Text untouched) or the attribute
// is missing (Text empty).
int ReadXmlNodeAttrText(kvld::TXmlNode* Node, std::string_view Name, std::string& Text);
// 0 and the flag; -1 with Flag untouched when the node or attribute is missing.
// "false"/"No" are false and "true"/"Yes" true in any ASCII case; any other
// text is true when it starts with T or Y in either case.
int ReadXmlNodeAttrBool(kvld::TXmlNode* Node, std::string_view Name, bool& Flag);
// 0 and the number; -1 when the node or attribute is missing. A text that is no
// number raises EConvertError.
int ReadXmlNodeAttrFloat(kvld::TXmlNode* Node, std::string_view Name, double& Value);

// The first direct child element named exactly Name; no node when there is none.
kvld::TXmlNode FindChildNode(kvld::TXmlNode* Node, std::string_view Name);
// The text of that child; empty when there is none.
std::string ReadChildNodeText(kvld::TXmlNode* Node, std::string_view Name);
