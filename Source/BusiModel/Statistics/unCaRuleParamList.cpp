/*
 * Saves the entries between the ParamList tags and, on reading, makes one owned entry for each
 * Param element, which parses its own attributes.
 */
#include "BusiModel/Statistics/unCaRuleParamList.h"

#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaRuleParamList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaRuleParamList>, {})

TCaFartherSummaryParamItem* TCaRuleParamList::GetParamItem(int Index) const
{
    return dynamic_cast<TCaFartherSummaryParamItem*>(GetItem(Index));
}

TCaFartherSummaryParamItem* TCaRuleParamList::AddParamItem()
{
    auto item = kvld::MakeObject<TCaFartherSummaryParamItem>();
    item->SetOwner(this);
    // release comes only after the append, so the smart pointer still frees the item if an earlier
    // step throws.
    AppendEntry(item.get());
    return item.release();
}

int TCaRuleParamList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<ParamList>");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "Param");
    WriteText(Stream, "</ParamList>");
    return 0;
}

void TCaRuleParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    // Any other element leaves Child as the caller set it and adds nothing to the list.
    if (!kvld::SameText(Name, "Param"))
        return;
    TCaFartherSummaryParamItem* item = AddParamItem();
    TObject* none = nullptr;
    item->StartElement({}, Attributes, none);
    Child = item;
}
