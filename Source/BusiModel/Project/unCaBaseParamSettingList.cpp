#include "BusiModel/Project/unCaBaseParamSettingList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/kvldSettingRows.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kBaseParamSettingItemProps[] = {
    kvld::Prop<&TCaBaseParamSettingItem::GetBaseParamName, &TCaBaseParamSettingItem::SetBaseParamName>(
        "BaseParamName"),
    kvld::Prop<&TCaBaseParamSettingItem::GetBaseParamValue, &TCaBaseParamSettingItem::SetBaseParamValue>(
        "BaseParamValue"),
    kvld::Prop<&TCaBaseParamSettingItem::GetDefaultValue>("DefaultValue"),
    kvld::Prop<&TCaBaseParamSettingItem::GetMemo, &TCaBaseParamSettingItem::SetMemo>("Memo"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaBaseParamSettingItem, TCaBaseCalcSettingItem, kvld::NewModelObject<TCaBaseParamSettingItem>,
                  kBaseParamSettingItemProps)
KVLD_DEFINE_CLASS(TCaBaseParamSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaBaseParamSettingList>, {})

void TCaBaseParamSettingItem::Assign(TObject* Source)
{
    TCaBaseCalcSettingItem::Assign(Source);
    auto* other = dynamic_cast<TCaBaseParamSettingItem*>(Source);
    if (!other)
        return;
    SetBaseParamName(other->FBaseParamName.view());
    SetBaseParamValue(other->FBaseParamValue.view());
    FMemo = other->FMemo.view();
    FDefaultValue = other->FDefaultValue.view();
}

void TCaBaseParamSettingItem::SetBaseParamName(std::string_view Value)
{
    FBaseParamName = Value;
    ReportChanged();
}

void TCaBaseParamSettingItem::SetBaseParamValue(std::string_view Value)
{
    FBaseParamValue = Value;
    ReportChanged();
}

int TCaBaseParamSettingItem::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "ParamName", FBaseParamName.view());
    AppendAttr(text, "ParamValue", FBaseParamValue.view());
    AppendAttr(text, "DefaultValue", FDefaultValue.view());
    AppendAttr(text, "Memo", FMemo.view());
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

void TCaBaseParamSettingItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FBaseParamName = kvld::AttrOr(Attributes, "ParamName");
    FBaseParamValue = kvld::AttrOr(Attributes, "ParamValue");
    FDefaultValue = kvld::AttrOr(Attributes, "DefaultValue", FBaseParamValue.view());
    FMemo = kvld::AttrOr(Attributes, "Memo");
}

void TCaBaseParamSettingItem::CreateChild(std::string_view, const TCaSAXAttributes&, int& Code, TObject*&)
{
    Code = -1;
}

void TCaBaseParamSettingList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaBaseParamSettingList*>(Source);
    if (!other || other == this)
        return;
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) {
        auto row = kvld::MakeObject<TCaBaseParamSettingItem>();
        row->Assign(other->GetItem(i));
        row->SetOwner(this);
        Add(row.release());
    }
}

int TCaBaseParamSettingList::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteListElement(*this, Stream, "BaseParam");
    return 0;
}

void TCaBaseParamSettingList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                          TObject*& Child)
{
    if (TCaBaseParamSettingItem* row = kvld::ReadListRow<TCaBaseParamSettingItem>(*this, Name, "BaseParam", Attributes))
        Child = row;
}

TCaBaseParamSettingItem* TCaBaseParamSettingList::GetRow(int Index) const
{
    return dynamic_cast<TCaBaseParamSettingItem*>(GetItem(Index));
}

double TCaBaseParamSettingList::GetValueByName(std::string_view Name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseParamSettingItem* row = GetRow(i); row && kvld::SameText(row->GetBaseParamName(), Name))
            return kvld::StrToFloat(row->GetBaseParamValue());
    return 0;
}

void TCaBaseParamSettingList::RestoreDefaults()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseParamSettingItem* row = GetRow(i))
            row->RestoreDefault();
}

