/*
 * Looks up creatable persistent classes by name and moves one element between XML text and an
 * object. Reading hangs a small parent handler above the caller's item: the parser reports the
 * root element to that parent, which passes on the attributes and answers the item as the child.
 * Writing lets the item save itself into a memory stream and returns its text.
 */
#include "ModelClasses.h"

#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldStream.h"

namespace kvld::fuzz {

namespace {

class TElementParent : public TCaPersistentBaseItem {
    KVLD_CLASS(TElementParent, TCaPersistentBaseItem)

public:
    explicit TElementParent(TCaPersistentBaseItem* Item = nullptr) : FItem(Item) {}

    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (Name.empty() || !FItem || FHanded)
            return saxContinue;
        FHanded = true;
        TObject* none = nullptr;
        // Called with an empty name, so the item gets the root's attributes before it becomes
        // Child; what this call puts in none is dropped.
        FItem->StartElement({}, Attributes, none);
        Child = FItem;
        return saxContinue;
    }

private:
    TCaPersistentBaseItem* FItem;
    bool FHanded = false;
};

KVLD_DEFINE_CLASS(TElementParent, TCaPersistentBaseItem, nullptr, {})

} // namespace

const TClassInfo* FindPersistentClass(std::string_view Name)
{
    for (const TClassInfo* info : ModelClasses())
        if (SameText(info->FName, Name) && info->FFactory && info->InheritsFrom(TCaPersistentBaseItem::StaticClassInfo()))
            return info;
    return nullptr;
}

bool ReadElement(std::string_view Xml, TCaPersistentBaseItem& Item, std::string& Error)
{
    auto parent = MakeObject<TElementParent>(&Item);
    return ParseXmlBuffer(Xml, parent.get(), &Error);
}

std::string WriteElement(TCaPersistentBaseItem& Item)
{
    TMemoryStream stream;
    Item.SaveToStream(&stream);
    return stream.Text();
}

} // namespace kvld::fuzz
