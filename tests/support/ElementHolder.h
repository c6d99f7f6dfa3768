#pragma once
// The parent of one persistent item in a test document: an element of the given
// name anywhere inside the document's root goes to the item, which reads its own
// element and becomes the current object, as owners hand over their children.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldStream.h"

#include <string>
#include <string_view>

namespace kvld::test {

class TElementHolder : public TCaPersistentBaseItem {
    KVLD_CLASS(TElementHolder, TCaPersistentBaseItem)

public:
    TElementHolder(TCaPersistentBaseItem& Item, std::string_view Name) : FItem(Item), FName(Name) {}

    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (SameText(Name, FName)) {
            TObject* none = nullptr;
            FItem.StartElement({}, Attributes, none);
            Child = &FItem;
        }
        return saxContinue;
    }

    // Parses Xml inside a root element of its own; false when the parse failed.
    bool Read(std::string_view Xml, std::string* Error = nullptr)
    {
        return ParseXmlBuffer("<R>" + std::string(Xml) + "</R>", this, Error);
    }

private:
    TCaPersistentBaseItem& FItem;
    std::string FName;
};

// What the item writes of itself.
inline std::string Written(TCaPersistentBaseItem& Item)
{
    TMemoryStream stream;
    Item.SaveToStream(&stream);
    return stream.Text();
}

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TElementHolder, TCaPersistentBaseItem, nullptr, {})
