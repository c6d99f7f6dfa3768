#include "BusiModel/Project/unCaBluePrintMapToFloorList.h"

#include "BusiModel/Floors/kvldFloorElement.h"
#include "BusiModel/Project/kvldXmlID.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaBluePrintMapToFloorList, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaBluePrintMapToFloorList>, {})

std::string TCaBluePrintMapToFloorList::AddNewMap()
{
    auto map = kvld::MakeObject<TCaBluePrintMapToFloor>();
    map->SetOwner(this);
    Add(map.get());
    return map.release()->GetIDPath();
}

void TCaBluePrintMapToFloorList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaBluePrintMapToFloorList*>(Source);
    if (source && source != this)
        CopyEntriesFrom(*source, this, [] { return kvld::NewObject<TCaBluePrintMapToFloor>(); });
}

bool TCaBluePrintMapToFloorList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaBluePrintMapToFloorList*>(Other);
    if (!other || other->GetCount() != GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (!EntryAt(i)->Equals(other->EntryAt(i)))
            return false;
    return true;
}

int TCaBluePrintMapToFloorList::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendAttr(attributes, "ID", GetID());
    kvld::WriteFloorElement(*this, Stream, "BPFList", attributes, [&] {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, EntryAt(i), "BPF");
    });
    return 0;
}

int TCaBluePrintMapToFloorList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes,
                                             TObject*& Child)
{
    if (Name.empty()) {
        SetID(std::to_string(kvld::RequiredXmlID(Attributes)));
        return saxContinue;
    }
    if (!kvld::SameText(Name, "BPF"))
        return saxContinue;
    int code = saxContinue;
    Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaBluePrintMapToFloor>(); },
                               &code);
    return code;
}
