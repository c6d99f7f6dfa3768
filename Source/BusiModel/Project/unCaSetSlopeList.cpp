#include "BusiModel/Project/unCaSetSlopeList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/kvldSettingRows.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kSetSlopeItemProps[] = {
    kvld::Prop<&TCaSetSlopeItem::GetSoilType, &TCaSetSlopeItem::SetSoilType>("SoilType"),
    kvld::Prop<&TCaSetSlopeItem::GetSetSlopeStartP, &TCaSetSlopeItem::SetSetSlopeStartP>("SetSlopeStartP"),
    kvld::Prop<&TCaSetSlopeItem::GetManpowerEx, &TCaSetSlopeItem::SetManpowerEx>("ManpowerEx"),
    kvld::Prop<&TCaSetSlopeItem::GetWorkInHole, &TCaSetSlopeItem::SetWorkInHole>("WorkInHole"),
    kvld::Prop<&TCaSetSlopeItem::GetWorkOnHole, &TCaSetSlopeItem::SetWorkOnHole>("WorkOnHole"),
    kvld::Prop<&TCaSetSlopeItem::GetGrooveOnHole, &TCaSetSlopeItem::SetGrooveOnHole>("GrooveOnHole"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSetSlopeItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaSetSlopeItem>, kSetSlopeItemProps)
KVLD_DEFINE_CLASS(TCaSetSlopeList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaSetSlopeList>, {})

int TCaSetSlopeItem::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "ST", FSoilType.view());
    AppendAttr(text, "SSSP", FSetSlopeStartP.view());
    AppendAttr(text, "ME", FManpowerEx.view());
    AppendAttr(text, "WIH", FWorkInHole.view());
    AppendAttr(text, "WOH", FWorkOnHole.view());
    AppendAttr(text, "GOH", FGrooveOnHole.view());
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

void TCaSetSlopeItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FSoilType = Attributes.GetValueFromName("ST");
    FSetSlopeStartP = Attributes.GetValueFromName("SSSP");
    FManpowerEx = Attributes.GetValueFromName("ME");
    FWorkInHole = Attributes.GetValueFromName("WIH");
    FWorkOnHole = Attributes.GetValueFromName("WOH");
    FGrooveOnHole = Attributes.GetValueFromName("GOH");
}

int TCaSetSlopeList::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteListElement(*this, Stream, "SetSlope");
    return 0;
}

void TCaSetSlopeList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (auto* row = kvld::ReadListRow<TCaSetSlopeItem>(*this, Name, "SetSlope", Attributes))
        Child = row;
}

TCaSetSlopeItem* TCaSetSlopeList::GetRow(int Index) const { return dynamic_cast<TCaSetSlopeItem*>(GetItem(Index)); }

std::string TCaSetSlopeList::GetSlopeRatio(std::string_view SoilType, std::string_view DigMode) const
{
    std::string result;
    for (int i = 0; i < GetCount(); ++i) {
        TCaSetSlopeItem* row = GetRow(i);
        if (!row || row->GetSoilType() != SoilType)
            continue;
        if (DigMode == "人工挖土")
            result = row->GetManpowerEx();
        else if (DigMode == "机械坑内挖土")
            result = row->GetWorkInHole();
        else if (DigMode == "机械坑上挖土")
            result = row->GetWorkOnHole();
        else if (DigMode == "顺沟槽在坑上作业")
            result = row->GetGrooveOnHole();
        if (const auto colon = result.find(':'); colon != std::string::npos)
            result.erase(0, colon + 1);
    }
    return result;
}

std::string TCaSetSlopeList::GetSlopeStart(std::string_view SoilType) const
{
    std::string result;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSetSlopeItem* row = GetRow(i); row && row->GetSoilType() == SoilType)
            result = row->GetSetSlopeStartP();
    return result;
}
