#pragma once
// Every model object stored in the project's XML: it writes its own element as
// text to a stream and reads it back element by element through the SAX frame,
// in which each object decides which child reads the next element.
#include "BusiModel/Foundation/kvldSharedText.h"
#include "BusiModel/Foundation/unCaBaseItem.h"

#include <string>
#include <string_view>

class TCaSAXAttributes;

namespace kvld {
class TStream;
class TXmlNode;
} // namespace kvld

// Result codes of StartElement, EndElement and Characters as the frame reads them.
enum : int {
    saxContinue = 0,
    saxUnknownElement = 1, // StartElement only: reported and skipped
};

// Actions of EndElement.
enum : int {
    saxActionNone = 0,
    saxActionPop = 1,
    saxActionPopAndFree = 2,
};

class ICaSAXElement {
public:
    virtual int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) = 0;
    virtual int EndElement(std::string_view Name, int& Action) = 0;
    virtual int Characters(std::string_view ElementName, std::string_view Text) = 0;

protected:
    ~ICaSAXElement() = default;
};

class ICaPersistent : public ICaSAXElement {
public:
    virtual int SaveToStream(kvld::TStream* Stream) = 0;
    virtual int StorageHook() = 0;
    virtual int LoadFromXmlNode(kvld::TXmlNode* Node) = 0;
    virtual int SaveToXmlNode(kvld::TXmlNode* Node) = 0;
    virtual int ReadFromXmlNode(kvld::TXmlNode* Element) = 0;
    virtual int WriteToXmlNode(kvld::TXmlNode* Element) = 0;

protected:
    ~ICaPersistent() = default;
};

class TCaPersistentBaseItem : public TCaBaseItem, public ICaPersistent {
    KVLD_CLASS(TCaPersistentBaseItem, TCaBaseItem)

public:
    TCaPersistentBaseItem() = default;

    virtual std::string GetXmlAttributes();
    virtual void ReadAttributes(const TCaSAXAttributes& Attributes);
    virtual void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child);
    virtual std::string GetElementName();
    // Writes text through the guarded writer; a failed write marks the project's
    // save as failed instead of raising, and the caller carries on.
    virtual void WriteText(kvld::TStream* Stream, std::string_view Text);
    // Gives the child the element name and lets it write itself; failures mark the
    // save as failed.
    virtual void WriteChild(kvld::TStream* Stream, TObject* Child, std::string_view ElementName);

    int SaveToStream(kvld::TStream* Stream) override;
    int StorageHook() override;
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;
    int SaveToXmlNode(kvld::TXmlNode* Node) override;
    int ReadFromXmlNode(kvld::TXmlNode* Element) override;
    int WriteToXmlNode(kvld::TXmlNode* Element) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    int Characters(std::string_view ElementName, std::string_view Text) override;

    // The element name the object was read under (set while loading). The name
    // a writer gives a child lasts only for that child's write, through
    // kvld::TXmlTagScope, and takes precedence: saving is a read of the model
    // and writes nothing into the undo pages.
    void SetXmlTag(std::string_view Text)
    {
        if (FXmlTag.view() != Text)
            FXmlTag = Text;
    }
    std::string GetXmlTag() const;
    // Sets the project's operation state to "save failed".
    void SetSaveFailed();

protected:
    // The element name: XmlTag when set, else Name.
    std::string ElementNameOr(std::string_view Name) const;
    // Appends ' Code="Value"' with the value escaped; elements are built whole and
    // written with one WriteText.
    static void AppendAttr(std::string& Text, std::string_view Code, std::string_view Value);

    // One of the few element names a reader gives, kept once for all items.
    kvld::TSharedText FXmlTag;
};

namespace kvld {

// Gives Item the element name Tag while it writes itself: GetXmlTag and
// ElementNameOr answer Tag for Item until the scope ends. Scopes nest as the
// writing descends the model; they live on the writing thread's stack, outside
// the undo pages. Tag must outlive the scope.
class TXmlTagScope {
public:
    TXmlTagScope(const TCaPersistentBaseItem& Item, std::string_view Tag) noexcept;
    ~TXmlTagScope();
    TXmlTagScope(const TXmlTagScope&) = delete;
    TXmlTagScope& operator=(const TXmlTagScope&) = delete;

    // The tag of the innermost scope of Item; nullptr when none is open.
    static const std::string_view* Find(const TCaPersistentBaseItem& Item) noexcept;

private:
    const TCaPersistentBaseItem& FItem;
    std::string_view FTag;
    const TXmlTagScope* FOuter;
};

} // namespace kvld
