#include "BusiModel/Project/unCaPillarItemList.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Floors/kvldFloorElement.h"
#include "BusiModel/Project/kvldXmlID.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kPillarItemProps[] = {
    kvld::Prop<&TCaPillarItem::GetFloor, &TCaPillarItem::SetFloor>("Floor"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaPillarItem, TCaBaseItemList, kvld::NewModelObject<TCaPillarItem>, kPillarItemProps)
KVLD_DEFINE_CLASS(TCaPillarItemList, TCaBaseItemNotify, kvld::NewModelObject<TCaPillarItemList>, {})

// ---- TCaPillarItem ----------------------------------------------------------

void TCaPillarItem::Assign(TObject* Source)
{
    TCaBaseItemList::Assign(Source);
    if (auto* source = dynamic_cast<TCaPillarItem*>(Source))
        FFloor = source->FFloor.view();
}

std::string TCaPillarItem::GetXmlAttributes()
{
    std::string text;
    AppendAttr(text, "FN", GetName());
    AppendAttr(text, "FLR", GetFloor());
    return text;
}

void TCaPillarItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetName(Attributes.GetValueFromName("FN"));
    std::string value;
    FFloor = Attributes.TryGetValue("FLR", value) ? value : std::string();
}

int TCaPillarItem::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteFloorElement(*this, Stream, GetElementName(), GetXmlAttributes(), [] {});
    return 0;
}

int TCaPillarItem::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "PI"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaPillarItemList ------------------------------------------------------

void TCaPillarItemList::CollectFloorNames(TStrings& Floors) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const std::string floor = EntryAt(i)->GetFloor(); !floor.empty())
            Floors.Add(floor);
}

void TCaPillarItemList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaPillarItemList*>(Source);
    if (source && source != this)
        CopyEntriesFrom(*source, this, [] { return kvld::NewObject<TCaPillarItem>(); });
}

int TCaPillarItemList::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendAttr(attributes, "ID", GetID());
    kvld::WriteFloorElement(*this, Stream, "PIList", attributes, [&] {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, EntryAt(i), "PI");
    });
    return 0;
}

int TCaPillarItemList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        SetID(std::to_string(kvld::RequiredXmlID(Attributes)));
        return saxContinue;
    }
    if (kvld::SameText(Name, "PI"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaPillarItem>(); });
    return saxContinue;
}
