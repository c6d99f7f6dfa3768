/*
 * Writes a shape's extra data as an element tagged with its class name, and makes an object from
 * such a name. Subclasses add attributes and children through the two hooks SaveToStream calls,
 * and read their lists through ReadListChild. CreateByName knows a kind only once it is
 * registered.
 */
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "BusiModel/Shapes/unCaShapeDataMemento.h"

#include "BusiModel/Shapes/kvldShapesState.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaLineAreaData.h"
#include "Library/BaseItem/unListIntf.h"

KVLD_DEFINE_CLASS(TCaExtendShapeData, TCaPersistentBaseItem, kvld::NewModelObject<TCaExtendShapeData>, {})

int TCaExtendShapeData::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<ExShapeData";
    AppendOwnAttributes(head);
    // CreateByName looks classes up by name, so renaming a class cuts it off from data stored
    // under the old name.
    AppendAttr(head, "ExtendType", ClassName());
    WriteText(Stream, head + ">");
    try {
        WriteOwnChildren(Stream);
    } catch (...) {
        // A throwing child still gets the closing tag written after it, before the exception goes
        // on to the caller.
        WriteText(Stream, "</ExShapeData>");
        throw;
    }
    WriteText(Stream, "</ExShapeData>");
    return 0;
}

void TCaExtendShapeData::ReadListChild(TCaPersistentBaseItem& List, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (auto* entries = dynamic_cast<IList*>(&List))
        entries->Clear();
    TObject* none = nullptr;
    // The list gets its own start tag's attributes under an empty name; a child it reports is
    // ignored.
    List.StartElement({}, Attributes, none);
    Child = &List;
}

std::unique_ptr<TCaExtendShapeData> TCaExtendShapeDataFactory::CreateByName(std::string_view Name) const
{
    const kvld::TClassInfo* info = FindClass(Name);
    std::unique_ptr<TObject> made(info && info->FFactory ? info->FFactory() : nullptr);
    if (!dynamic_cast<TCaExtendShapeData*>(made.get()))
        return nullptr;
    // Ownership is released only after the type check, so an object of another class is destroyed
    // above.
    return std::unique_ptr<TCaExtendShapeData>(static_cast<TCaExtendShapeData*>(made.release()));
}

TCaExtendShapeDataFactory& GetExtendShapeDataFactory() { return *kvld::ShapesState().FExtendDataFactory; }

void kvld::RegisterExtendShapeDataClasses()
{
    TCaExtendShapeDataFactory& factory = GetExtendShapeDataFactory();
    factory.RegisterClass(TCaExtendShapeData::StaticClassInfo());
    factory.RegisterClass(TCaAreaRectangData::StaticClassInfo());
    factory.RegisterClass(TCaLineAreaData::StaticClassInfo());
}

const kvld::TClassInfo& TCaExtendShapeData::GetMementoClass() { return TCaExtendShapeDataMemenTo::StaticClassInfo(); }
