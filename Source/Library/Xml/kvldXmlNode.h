#pragma once
// A small document object model for the settings documents (settings tables,
// precision and rule files), over libxml2's tree. Reading treats every file as
// untrusted: no network, no DTD loading, no expansion of declared entities.
// Writing goes through the system's own writer, byte for byte as it spells XML.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace kvld {

class TStream;

// A handle to one element of a TXmlDocument; it does not own the element, and is
// valid while its document lives. A default-constructed handle is "no node".
class TXmlNode {
public:
    TXmlNode() = default;
    explicit TXmlNode(_xmlNode* Node) : FNode(Node) {}

    bool IsNull() const { return FNode == nullptr; }
    explicit operator bool() const { return FNode != nullptr; }

    // The element's name; empty for no node.
    std::string Name() const;

    // False, with value untouched, when there is no node or no such attribute.
    bool GetAttribute(std::string_view Name, std::string& Value) const;
    bool HasAttribute(std::string_view Name) const;
    // Adds or replaces the attribute; nothing for no node.
    void SetAttribute(std::string_view Name, std::string_view Value);

    // The child elements in document order (text and comments are skipped).
    std::vector<TXmlNode> Children() const;
    // Appends a new child element and answers it; no node for no node.
    TXmlNode AddChild(std::string_view Name);

    // The concatenated text below the element.
    std::string Text() const;
    // Replaces the element's content by the text (stored as it is, escaped only
    // when written); nothing for no node.
    void SetText(std::string_view Text);

    // The parent element; no node for the root element and for no node.
    TXmlNode Parent() const;
    // Renames the element.
    void SetName(std::string_view Name);
    // Removes every attribute and everything below the element.
    void Clear();
    // Takes the element out of its document and frees it with everything below
    // it: this handle and the handles of those elements are invalid afterwards.
    void Remove();
    // Moves the element to just before sibling, another child of its parent.
    void MoveBefore(TXmlNode Sibling);

    friend bool operator==(const TXmlNode& A, const TXmlNode& B) { return A.FNode == B.FNode; }

    _xmlNode* Handle() const { return FNode; }

private:
    _xmlNode* FNode = nullptr;
};

class TXmlDocument {
public:
    // An empty document with the given declared encoding ("UTF-8", "GB2312").
    explicit TXmlDocument(std::string_view Encoding = "UTF-8");
    ~TXmlDocument();
    TXmlDocument(const TXmlDocument&) = delete;
    TXmlDocument& operator=(const TXmlDocument&) = delete;

    // Replaces the document by the file's. Files declared GB2312, GBK or GB18030
    // are decoded as GB18030 (which contains the other two). False, with the
    // document unchanged, when the file cannot be read or is not well-formed.
    bool LoadFromFile(const std::filesystem::path& Path);
    bool LoadFromText(std::string_view Bytes);

    // The encoding named in the declaration; the constructor's for a new document.
    const std::string& Encoding() const { return FEncoding; }

    // No node for a document without one.
    TXmlNode Root() const;
    // Replaces the root element by a new empty one and answers it.
    TXmlNode CreateRoot(std::string_view Name);

    // The document as the system writes it: the declaration with version "1.0"
    // and the encoding, CR LF, the elements without indentation, CR LF. Documents
    // declared in a Chinese code page are written in GBK, all others in UTF-8.
    void SaveToStream(TStream& Stream) const;
    std::string SaveToText() const;
    // Writes through a temporary file renamed over the old one when complete.
    void SaveToFile(const std::filesystem::path& Path) const;

private:
    struct TDocFree {
        void operator()(_xmlDoc* Doc) const;
    };
    std::unique_ptr<_xmlDoc, TDocFree> FDoc;
    std::string FEncoding;
};

} // namespace kvld
