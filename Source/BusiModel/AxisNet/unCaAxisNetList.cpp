#include "BusiModel/AxisNet/unCaAxisNetList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaAxisNetList, TCaBaseItemNotify, kvld::NewModelObject<TCaAxisNetList>, {})

int TCaAxisNetList::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<AxisNetList";
    AppendAttr(text, "ID", GetID());
    WriteText(Stream, text + "></AxisNetList>");
    return 0;
}

int TCaAxisNetList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (Name.empty() || kvld::SameText(Name, "AxisNetList")) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        RegisterIDPath();
    }
    return saxContinue;
}

bool TCaAxisNetList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaAxisNetList*>(Other);
    return other && other->GetID() == GetID();
}
