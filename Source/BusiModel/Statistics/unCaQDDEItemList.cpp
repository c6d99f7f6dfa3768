#include "BusiModel/Statistics/unCaQDDEItemList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaQDDEItemList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaQDDEItemList>, {})

int TCaQDDEItemList::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<QDDELIST";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "SO", FSpecOrders.view());
    WriteText(Stream, text + "></QDDELIST>");
    return 0;
}

int TCaQDDEItemList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (Name.empty() || kvld::SameText(Name, "QDDELIST")) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        RegisterIDPath();
        FSpecOrders = Attributes.GetValueOr("SO", {});
    }
    return saxContinue;
}

bool TCaQDDEItemList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaQDDEItemList*>(Other);
    return other && other->GetID() == GetID() && other->FSpecOrders == FSpecOrders;
}

std::vector<std::string> TCaQDDEItemList::GetSpecOrders() const { return kvld::SplitCommaText(FSpecOrders.view()); }

void TCaQDDEItemList::SetSpecOrders(const std::vector<std::string>& Orders) { FSpecOrders = kvld::JoinCommaText(Orders); }
