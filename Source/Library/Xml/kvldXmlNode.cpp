#include "Library/Xml/kvldXmlNode.h"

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

const xmlChar* X(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }
std::string_view S(const xmlChar* text)
{
    return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

bool IsChineseCodePage(std::string_view encoding)
{
    return SameText(encoding, "GB2312") || SameText(encoding, "GBK") || SameText(encoding, "GB18030");
}

// The encoding named in the XML declaration at the start of the bytes; empty
// when there is none.
std::string DeclaredEncoding(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (!bytes.starts_with("<?xml"))
        return {};
    const auto end = bytes.find("?>");
    const std::string_view decl = bytes.substr(0, end);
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
void AppendText(const xmlNode* node, std::string& out)
{
    for (const xmlNode* child = node; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            out += S(child->content);
        else if (child->type == XML_ELEMENT_NODE)
            AppendText(child->children, out);
    }
}

const xmlAttr* FindAttr(const xmlNode* node, std::string_view name)
{
    for (const xmlAttr* attr = node->properties; attr; attr = attr->next)
        if (S(attr->name) == name)
            return attr;
    return nullptr;
}

// The name as written: with its namespace prefix, when it has one.
std::string QualifiedName(const xmlNs* ns, const xmlChar* name)
{
    std::string text;
    if (ns && ns->prefix) {
        text = S(ns->prefix);
        text += ':';
    }
    text += S(name);
    return text;
}

// The shared name rule, and for a document written in GBK also a name the code
// page holds (a name cannot take character references).
bool IsWritableName(std::string_view name, bool gbk)
{
    return IsXmlName(name) && (!gbk || GbkToUtf8(Utf8ToGbk(name)) == name);
}

void CheckName(std::string_view name, bool gbk)
{
    if (!IsWritableName(name, gbk))
        throw EWriteError("无效的XML名称\"" + std::string(name) + "\"");
}

// Whether every element and attribute name below and including the node keeps
// the rule of the writer, so that the document can be saved again.
bool HasWritableNames(const xmlNode* node, bool gbk)
{
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (!IsWritableName(QualifiedName(node->ns, node->name), gbk))
            return false;
        for (const xmlAttr* attr = node->properties; attr; attr = attr->next)
            if (!IsWritableName(QualifiedName(attr->ns, attr->name), gbk))
                return false;
        for (const xmlNs* ns = node->nsDef; ns; ns = ns->next)
            if (ns->prefix && !IsWritableName(S(ns->prefix), gbk))
                return false;
        if (!HasWritableNames(node->children, gbk))
            return false;
    }
    return true;
}

char32_t CodePoint(std::string_view ch)
{
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(ch[i])); };
    switch (ch.size()) {
    case 2: return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3: return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    case 4: return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    default: return b(0);
    }
}

// Characters the code page cannot hold are written as character references, so
// that they read back instead of becoming "?".
std::string KeepOutsideGbk(std::string text)
{
    const auto marks = [](std::string_view t) { return std::count(t.begin(), t.end(), '?'); };
    if (marks(Utf8ToGbk(text)) == marks(text))
        return text;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8CharSize(text, i);
        const std::string_view ch = std::string_view(text).substr(i, n);
        if (n > 1 && Utf8ToGbk(ch) == "?")
            out += "&#" + std::to_string(static_cast<std::uint32_t>(CodePoint(ch))) + ";";
        else
            out += ch;
        i += n;
    }
    return out;
}

// XML-escaped text, kept whole through the code page when writing GBK.
std::string Escape(std::string_view text, bool gbk)
{
    return gbk ? KeepOutsideGbk(XmlEscape(text)) : XmlEscape(text);
}

void WriteElement(const xmlNode* node, std::string& out, bool gbk)
{
    // Names are written as read, prefixes and the namespace declarations with
    // them, so that no two attributes come to share a name.
    const std::string name = QualifiedName(node->ns, node->name);
    CheckName(name, gbk);
    out += '<';
    out += name;
    for (const xmlNs* ns = node->nsDef; ns; ns = ns->next) {
        out += " xmlns";
        if (ns->prefix) {
            CheckName(S(ns->prefix), gbk);
            out += ':';
            out += S(ns->prefix);
        }
        out += "=\"";
        out += Escape(S(ns->href), gbk);
        out += '"';
    }
    for (const xmlAttr* attr = node->properties; attr; attr = attr->next) {
        const std::string attrName = QualifiedName(attr->ns, attr->name);
        CheckName(attrName, gbk);
        std::string value;
        AppendText(attr->children, value);
        out += ' ';
        out += attrName;
        out += "=\"";
        out += Escape(value, gbk);
        out += '"';
    }
    bool open = false;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE && child->type != XML_TEXT_NODE && child->type != XML_CDATA_SECTION_NODE)
            continue;
        if (!open) {
            out += '>';
            open = true;
        }
        if (child->type == XML_ELEMENT_NODE)
            WriteElement(child, out, gbk);
        else
            out += Escape(S(child->content), gbk);
    }
    if (open) {
        out += "</";
        out += name;
        out += '>';
    } else {
        out += "/>";
    }
}

} // namespace

// ---- TXmlNode -------------------------------------------------------------

std::string TXmlNode::Name() const { return FNode ? std::string(S(FNode->name)) : std::string(); }

bool TXmlNode::GetAttribute(std::string_view name, std::string& value) const
{
    const xmlAttr* attr = FNode ? FindAttr(FNode, name) : nullptr;
    if (!attr)
        return false;
    value.clear();
    AppendText(attr->children, value);
    return true;
}

bool TXmlNode::HasAttribute(std::string_view name) const { return FNode && FindAttr(FNode, name); }

void TXmlNode::SetAttribute(std::string_view name, std::string_view value)
{
    if (!FNode)
        return;
    // xmlSetProp stores the value as plain text; it parses no references.
    xmlSetProp(FNode, X(std::string(name)), X(std::string(value)));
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

TXmlNode TXmlNode::AddChild(std::string_view name)
{
    if (!FNode)
        return {};
    xmlNode* child = xmlNewDocNode(FNode->doc, nullptr, X(std::string(name)), nullptr);
    if (!child)
        throw EOutOfMemory();
    return TXmlNode(xmlAddChild(FNode, child));
}

std::string TXmlNode::Text() const
{
    std::string text;
    if (FNode)
        AppendText(FNode->children, text);
    return text;
}

void TXmlNode::SetText(std::string_view text)
{
    if (!FNode)
        return;
    while (xmlNode* child = FNode->children) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    if (text.empty())
        return;
    if (text.size() > INT_MAX)
        throw EOutOfMemory();
    // A text node takes the characters as they are; xmlNodeSetContent would
    // parse entity references in them.
    xmlNode* node = xmlNewDocTextLen(FNode->doc, reinterpret_cast<const xmlChar*>(text.data()), static_cast<int>(text.size()));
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

void TXmlNode::SetName(std::string_view name)
{
    if (FNode)
        xmlNodeSetName(FNode, X(std::string(name)));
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

void TXmlNode::MoveBefore(TXmlNode sibling)
{
    if (FNode && sibling.FNode && sibling.FNode != FNode && sibling.FNode->parent == FNode->parent) {
        xmlUnlinkNode(FNode);
        xmlAddPrevSibling(sibling.FNode, FNode);
    }
}

// ---- TXmlDocument ---------------------------------------------------------

void TXmlDocument::TDocFree::operator()(_xmlDoc* doc) const { xmlFreeDoc(doc); }

TXmlDocument::TXmlDocument(std::string_view encoding)
    : FDoc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))), FEncoding(encoding)
{
    if (!FDoc)
        throw EOutOfMemory();
}

TXmlDocument::~TXmlDocument() = default;

bool TXmlDocument::LoadFromFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return false;
    return LoadFromText(bytes);
}

bool TXmlDocument::LoadFromText(std::string_view bytes)
{
    // No XML_PARSE_NOENT (entities stay references), no DTD loading, no network,
    // and no XML_PARSE_HUGE, so libxml2's limits on depth and expansion hold.
    constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::string encoding = DeclaredEncoding(bytes);
    xmlDoc* doc = nullptr;
    if (IsChineseCodePage(encoding)) {
        const std::string text = GbkToUtf8(bytes);
        if (text.size() > INT_MAX)
            return false;
        doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                            options | XML_PARSE_IGNORE_ENC);
    } else {
        if (bytes.size() > INT_MAX)
            return false;
        doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, options);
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

TXmlNode TXmlDocument::CreateRoot(std::string_view name)
{
    xmlNode* root = xmlNewDocNode(FDoc.get(), nullptr, X(std::string(name)), nullptr);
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

void TXmlDocument::SaveToStream(TStream& stream) const
{
    const bool gbk = IsChineseCodePage(FEncoding);
    // Every other document is written in UTF-8, and says so: a file read in some
    // other encoding would otherwise declare one that its bytes are not in.
    const std::string declared = gbk || SameText(FEncoding, "UTF-8") ? FEncoding : std::string("UTF-8");
    std::string text = "<?xml version=\"1.0\" encoding=\"" + declared + "\"?>\r\n";
    if (const xmlNode* root = xmlDocGetRootElement(FDoc.get()))
        WriteElement(root, text, gbk);
    text += "\r\n";
    WriteXmlText(&stream, text, gbk ? kXmlEncodingGbk : kXmlEncodingUtf8);
}

void TXmlDocument::SaveToFile(const std::filesystem::path& path) const { ReplaceFileContent(path, SaveToText()); }

} // namespace kvld
