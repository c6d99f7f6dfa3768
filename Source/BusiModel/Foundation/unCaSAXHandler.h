#pragma once
// The SAX frame: drives persistent objects from the callbacks of a streaming XML
// parse. The object at the top of the object stack receives every element; it may
// hand back a child, which then receives the elements inside until its end tag
// pops it. The parse runs over libxml2 with the rules for untrusted files: no
// network, no DTD loading, no external entities, and no entity declarations.
#include "Library/Xml/unCaStringStack.h"
#include "Platform/Core/TObject.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class ICaSAXElement;
class TCaSAXAttributes;

namespace kvld::detail {
struct TSAXBridge;
}

class TCaSAXHandler : public TObject {
    KVLD_CLASS(TCaSAXHandler, TObject)

public:
    // Root receives the document's root element; it stays at the bottom of the
    // object stack. The handler owns neither Root nor the objects it pushes.
    explicit TCaSAXHandler(TObject* Root);
    ~TCaSAXHandler() override;
    TCaSAXHandler(const TCaSAXHandler&) = delete;
    TCaSAXHandler& operator=(const TCaSAXHandler&) = delete;

    // Content callbacks. A code of an object that stops the parse raises the
    // silent abort; an empty object stack fails an assertion. A parse turns
    // either into a failed parse.
    int startElement(std::string_view NamespaceURI, std::string_view LocalName, std::string_view QName,
                     const TCaSAXAttributes& Attributes);
    int endElement(std::string_view NamespaceURI, std::string_view LocalName, std::string_view QName);
    int characters(std::string_view Text);

    // Error callbacks: errors and warnings are shown and the parse goes on; a
    // fatal error is shown only while SuppressFatalErrors is off.
    int error(int Line, int Column, std::string_view Message, int Code);
    int fatalError(int Line, int Column, std::string_view Message, int Code);
    int ignorableWarning(int Line, int Column, std::string_view Message, int Code);

    // Parses a whole document. True only when it was well formed and read to its
    // end with no object stopping the parse; otherwise GetErrorText tells why.
    bool ParseFile(const std::filesystem::path& Path);
    bool ParseBuffer(std::string_view Buffer);
    const std::string& GetErrorText() const { return FErrorText; }

    std::size_t ObjectCount() const { return FObjects.size(); }
    TObject* ObjectAt(std::size_t Index) const { return FObjects.at(Index).FObject; }
    const TCaStringStack& Tags() const { return FTags; }

    // On from start; nothing in the system switches it off.
    bool FSuppressFatalErrors = true;

private:
    friend struct kvld::detail::TSAXBridge;

    struct TEntry {
        TObject* FObject;
        ICaSAXElement* FElement; // the object's frame interface, nullptr when it has none
    };
    void PushObject(TObject* Object);
    // Keeps the first reason a parse failed.
    void Fail(std::string_view Reason);
    // Runs libxml2 over the bytes Read delivers from Input.
    bool Parse(int (*Read)(void* Input, char* Buffer, int Length), void* Input);

    std::vector<TEntry> FObjects;
    TCaStringStack FTags;
    std::string FText;      // cleaned text, reused between calls
    std::string FErrorText;
    bool FFailed = false;
    void* FParser = nullptr; // the running parse
};

namespace kvld {

// Text as the objects receive it: TABs and line feeds removed, then "&quot;",
// "&lt;", "&gt;" and "&amp;" replaced by the characters they stand for, in that
// order and each only once; carriage returns stay. Answers Text itself when
// nothing changes, else a view of Buffer.
std::string_view CleanSAXText(std::string_view Text, std::string& Buffer);

// Parses the document with Root at the bottom of the object stack; true on
// success. ErrorText, when given, receives the reason of a failure.
bool ParseXmlFile(const std::filesystem::path& Path, TObject* Root, std::string* ErrorText = nullptr);
bool ParseXmlBuffer(std::string_view Buffer, TObject* Root, std::string* ErrorText = nullptr);

} // namespace kvld
