#include "Library/Xml/kvldXmlNode.h"

#include "Library/Xml/kvldXmlElementText.h"
#include "Library/Xml/kvldXmlName.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldStream.h"
#include "Platform/Core/kvldUtf8Char.h"

#include <libxml/hash.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace kvld {

namespace {

// Any value other than UTF-8 makes WriteXmlText write the system code page.
constexpr int kXmlEncodingGbk = 0;

const xmlChar* X(const std::string& Text) { return reinterpret_cast<const xmlChar*>(Text.c_str()); }
std::string_view S(const xmlChar* Text)
{
    return Text ? std::string_view(reinterpret_cast<const char*>(Text)) : std::string_view();
}

bool IsChineseCodePage(std::string_view Encoding)
{
    return SameText(Encoding, "GB2312") || SameText(Encoding, "GBK") || SameText(Encoding, "GB18030");
}

// The encoding named in the XML declaration at the start of the bytes; empty
// when there is none.
std::string DeclaredEncoding(std::string_view Bytes)
{
    if (Bytes.starts_with("\xEF\xBB\xBF"))
        Bytes.remove_prefix(3);
    if (!Bytes.starts_with("<?xml"))
        return {};
    const auto end = Bytes.find("?>");
    const std::string_view decl = Bytes.substr(0, end);
    auto at = decl.find("encoding");
    if (at == std::string_view::npos)
        return {};
    at += 8;
    while (at < decl.size() && (decl[at] == ' ' || decl[at] == '=' || decl[at] == '\t' || decl[at] == '\r' || decl[at] == '\n'))
        ++at;
    if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\''))
        return {};
    const auto close = decl.find(decl[at], at + 1);
    if (close == std::string_view::npos)
        return {};
    return std::string(decl.substr(at + 1, close - at - 1));
}

// Text below a node. References to declared entities are left out rather than
// expanded: settings files declare none, and a hostile file gains nothing.
void AppendText(const xmlNode* Node, std::string& Out)
{
    for (const xmlNode* child = Node; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            Out += S(child->content);
        else if (child->type == XML_ELEMENT_NODE)
            AppendText(child->children, Out);
    }
}

const xmlAttr* FindAttr(const xmlNode* Node, std::string_view Name)
{
    for (const xmlAttr* attr = Node->properties; attr; attr = attr->next)
        if (S(attr->name) == Name)
            return attr;
    return nullptr;
}

// The name as written: with its namespace prefix, when it has one.
std::string QualifiedName(const xmlNs* Ns, const xmlChar* Name)
{
    std::string text;
    if (Ns && Ns->prefix) {
        text = S(Ns->prefix);
        text += ':';
    }
    text += S(Name);
    return text;
}

// The shared name rule, and for a document written in GBK also a name the code
// page holds (a name cannot take character references).
bool IsWritableName(std::string_view Name, bool Gbk)
{
    return IsXmlName(Name) && (!Gbk || GbkToUtf8(Utf8ToGbk(Name)) == Name);
}

void CheckName(std::string_view Name, bool Gbk)
{
    if (!IsWritableName(Name, Gbk))
        throw EWriteError("无效的XML名称\"" + std::string(Name) + "\"");
}

// Whether every element and attribute name below and including the node keeps
// the rule of the writer, so that the document can be saved again.
bool HasWritableNames(const xmlNode* Node, bool Gbk)
{
    for (; Node; Node = Node->next) {
        if (Node->type != XML_ELEMENT_NODE)
            continue;
        if (!IsWritableName(QualifiedName(Node->ns, Node->name), Gbk))
            return false;
        for (const xmlAttr* attr = Node->properties; attr; attr = attr->next)
            if (!IsWritableName(QualifiedName(attr->ns, attr->name), Gbk))
                return false;
        for (const xmlNs* ns = Node->nsDef; ns; ns = ns->next)
            if (ns->prefix && !IsWritableName(S(ns->prefix), Gbk))
                return false;
        if (!HasWritableNames(Node->children, Gbk))
            return false;
    }
    return true;
}

char32_t CodePoint(std::string_view Ch)
{
    const auto b = [&](std::size_t I) { return static_cast<char32_t>(static_cast<unsigned char>(Ch[I])); };
    switch (Ch.size()) {
    case 2: return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3: return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    case 4: return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    default: return b(0);
    }
}

// Characters the code page cannot hold are written as character references, so
// that they read back instead of becoming "?"; so is the euro sign, whose GBK
// byte 0x80 the SAX reader's GB18030 refuses.
std::string KeepOutsideGbk(std::string Text)
{
    const auto marks = [](std::string_view T) { return std::count(T.begin(), T.end(), '?'); };
    const std::string gbk = Utf8ToGbk(Text);
    if (marks(gbk) == marks(Text) && gbk.find('\x80') == std::string::npos)
        return Text;
    std::string out;
    for (std::size_t i = 0; i < Text.size();) {
        const std::size_t n = Utf8CharSize(Text, i);
        const std::string_view ch = std::string_view(Text).substr(i, n);
        if (const std::string one = n > 1 ? Utf8ToGbk(ch) : std::string(); one == "?" || one == "\x80")
            out += "&#" + std::to_string(static_cast<std::uint32_t>(CodePoint(ch))) + ";";
        else
            out += ch;
        i += n;
    }
    return out;
}

// XML-escaped text, kept whole through the code page when writing GBK.
std::string Escape(std::string_view Text, bool Gbk)
{
    return Gbk ? KeepOutsideGbk(XmlEscape(Text)) : XmlEscape(Text);
}

void WriteElement(const xmlNode* Node, std::string& Out, bool Gbk)
{
    // Names are written as read, prefixes and the namespace declarations with
    // them, so that no two attributes come to share a name.
    const std::string name = QualifiedName(Node->ns, Node->name);
    CheckName(name, Gbk);
    Out += '<';
    Out += name;
    for (const xmlNs* ns = Node->nsDef; ns; ns = ns->next) {
        Out += " xmlns";
        if (ns->prefix) {
            CheckName(S(ns->prefix), Gbk);
            Out += ':';
            Out += S(ns->prefix);
        }
        Out += "=\"";
        Out += Escape(S(ns->href), Gbk);
        Out += '"';
    }
    for (const xmlAttr* attr = Node->properties; attr; attr = attr->next) {
        const std::string attrName = QualifiedName(attr->ns, attr->name);
        CheckName(attrName, Gbk);
        std::string value;
        AppendText(attr->children, value);
        Out += ' ';
        Out += attrName;
        Out += "=\"";
        Out += Escape(value, Gbk);
        Out += '"';
    }
    bool open = false;
    for (const xmlNode* child = Node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE && child->type != XML_TEXT_NODE && child->type != XML_CDATA_SECTION_NODE)
            continue;
        if (!open) {
            Out += '>';
            open = true;
        }
        if (child->type == XML_ELEMENT_NODE)
            WriteElement(child, Out, Gbk);
        else
            Out += Escape(S(child->content), Gbk);
    }
    if (open) {
        Out += "</";
        Out += name;
        Out += '>';
    } else {
        Out += "/>";
    }
}

} // namespace

// ---- TXmlNode -------------------------------------------------------------

std::string TXmlNode::Name() const { return FNode ? std::string(S(FNode->name)) : std::string(); }

bool TXmlNode::GetAttribute(std::string_view Name, std::string& Value) const
{
    const xmlAttr* attr = FNode ? FindAttr(FNode, Name) : nullptr;
    if (!attr)
        return false;
    Value.clear();
    AppendText(attr->children, Value);
    return true;
}

bool TXmlNode::HasAttribute(std::string_view Name) const { return FNode && FindAttr(FNode, Name); }

void TXmlNode::SetAttribute(std::string_view Name, std::string_view Value)
{
    if (!FNode)
        return;
    // xmlSetProp stores the value as plain text; it parses no references.
    xmlSetProp(FNode, X(std::string(Name)), X(std::string(Value)));
}

std::vector<TXmlNode> TXmlNode::Children() const
{
    std::vector<TXmlNode> children;
    if (FNode)
        for (xmlNode* child = FNode->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE)
                children.emplace_back(child);
    return children;
}

TXmlNode TXmlNode::AddChild(std::string_view Name)
{
    if (!FNode)
        return {};
    xmlNode* child = xmlNewDocNode(FNode->doc, nullptr, X(std::string(Name)), nullptr);
    if (!child)
        throw EOutOfMemory();
    return TXmlNode(xmlAddChild(FNode, child));
}

std::string ElementText(const TXmlNode& Node)
{
    std::string text;
    if (const xmlNode* node = Node.Handle())
        WriteElement(node, text, false);
    return text;
}

std::string TXmlNode::Text() const
{
    std::string text;
    if (FNode)
        AppendText(FNode->children, text);
    return text;
}

void TXmlNode::SetText(std::string_view Text)
{
    if (!FNode)
        return;
    while (xmlNode* child = FNode->children) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    if (Text.empty())
        return;
    if (Text.size() > INT_MAX)
        throw EOutOfMemory();
    // A text node takes the characters as they are; xmlNodeSetContent would
    // parse entity references in them.
    xmlNode* node = xmlNewDocTextLen(FNode->doc, reinterpret_cast<const xmlChar*>(Text.data()), static_cast<int>(Text.size()));
    if (!node)
        throw EOutOfMemory();
    xmlAddChild(FNode, node);
}

TXmlNode TXmlNode::Parent() const
{
    if (!FNode || !FNode->parent || FNode->parent->type != XML_ELEMENT_NODE)
        return {};
    return TXmlNode(FNode->parent);
}

void TXmlNode::SetName(std::string_view Name)
{
    if (FNode)
        xmlNodeSetName(FNode, X(std::string(Name)));
}

void TXmlNode::Clear()
{
    if (!FNode)
        return;
    while (FNode->properties)
        xmlRemoveProp(FNode->properties);
    while (xmlNode* child = FNode->children) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
}

void TXmlNode::Remove()
{
    if (!FNode)
        return;
    xmlUnlinkNode(FNode);
    xmlFreeNode(FNode);
    FNode = nullptr;
}

void TXmlNode::MoveBefore(TXmlNode Sibling)
{
    if (FNode && Sibling.FNode && Sibling.FNode != FNode && Sibling.FNode->parent == FNode->parent) {
        xmlUnlinkNode(FNode);
        xmlAddPrevSibling(Sibling.FNode, FNode);
    }
}

// ---- TXmlDocument ---------------------------------------------------------

void TXmlDocument::TDocFree::operator()(_xmlDoc* Doc) const { xmlFreeDoc(Doc); }

TXmlDocument::TXmlDocument(std::string_view Encoding)
    : FDoc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))), FEncoding(Encoding)
{
    if (!FDoc)
        throw EOutOfMemory();
}

TXmlDocument::~TXmlDocument() = default;

bool TXmlDocument::LoadFromFile(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return false;
    return LoadFromText(bytes);
}

bool TXmlDocument::LoadFromText(std::string_view Bytes)
{
    // No XML_PARSE_NOENT (entities stay references), no DTD loading, no network,
    // and no XML_PARSE_HUGE, so libxml2's limits on depth and expansion hold.
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::string encoding = DeclaredEncoding(Bytes);
    xmlDoc* doc = nullptr;
    if (IsChineseCodePage(encoding)) {
        const std::string text = GbkToUtf8(Bytes);
        if (text.size() > INT_MAX)
            return false;
        doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                            kOptions | XML_PARSE_IGNORE_ENC);
    } else {
        if (Bytes.size() > INT_MAX)
            return false;
        doc = xmlReadMemory(Bytes.data(), static_cast<int>(Bytes.size()), nullptr, nullptr, kOptions);
    }
    if (!doc)
        return false;
    // A name outside the shared rule would load but never save again.
    if (!HasWritableNames(xmlDocGetRootElement(doc), IsChineseCodePage(encoding))) {
        xmlFreeDoc(doc);
        return false;
    }
    // Settings documents declare no entities; a document that does is refused
    // rather than trusted with their expansion.
    if (const xmlDtd* dtd = doc->intSubset; dtd
        && (xmlHashSize(static_cast<xmlHashTablePtr>(dtd->entities)) > 0
            || xmlHashSize(static_cast<xmlHashTablePtr>(dtd->pentities)) > 0)) {
        xmlFreeDoc(doc);
        return false;
    }
    FDoc.reset(doc);
    FEncoding = encoding.empty() ? std::string("UTF-8") : encoding;
    return true;
}

TXmlNode TXmlDocument::Root() const { return TXmlNode(xmlDocGetRootElement(FDoc.get())); }

TXmlNode TXmlDocument::CreateRoot(std::string_view Name)
{
    xmlNode* root = xmlNewDocNode(FDoc.get(), nullptr, X(std::string(Name)), nullptr);
    if (!root)
        throw EOutOfMemory();
    if (xmlNode* old = xmlDocSetRootElement(FDoc.get(), root)) {
        xmlUnlinkNode(old);
        xmlFreeNode(old);
    }
    return TXmlNode(root);
}

std::string TXmlDocument::SaveToText() const
{
    TMemoryStream stream;
    SaveToStream(stream);
    return stream.Text();
}

void TXmlDocument::SaveToStream(TStream& Stream) const
{
    const bool gbk = IsChineseCodePage(FEncoding);
    // Every other document is written in UTF-8, and says so: a file read in some
    // other encoding would otherwise declare one that its bytes are not in.
    const std::string declared = gbk || SameText(FEncoding, "UTF-8") ? FEncoding : std::string("UTF-8");
    std::string text = "<?xml version=\"1.0\" encoding=\"" + declared + "\"?>\r\n";
    if (const xmlNode* root = xmlDocGetRootElement(FDoc.get()))
        WriteElement(root, text, gbk);
    text += "\r\n";
    WriteXmlText(&Stream, text, gbk ? kXmlEncodingGbk : kXmlEncodingUtf8);
}

void TXmlDocument::SaveToFile(const std::filesystem::path& Path) const { ReplaceFileContent(Path, SaveToText()); }

} // namespace kvld
