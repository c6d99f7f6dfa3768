#include "BusiModel/Project/unCaBaseParamSettingList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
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

void TCaBaseParamSettingItem::SetBaseParamName(std::string_view Value) { SetReported(FBaseParamName, Value); }

void TCaBaseParamSettingItem::SetBaseParamValue(std::string_view Value) { SetReported(FBaseParamValue, Value); }

std::array<kvld::TRowField, 4> TCaBaseParamSettingItem::Fields()
{
    return {{{"ParamName", &FBaseParamName},
             {"ParamValue", &FBaseParamValue},
             {"DefaultValue", &FDefaultValue, &FBaseParamValue},
             {"Memo", &FMemo}}};
}

int TCaBaseParamSettingItem::SaveToStream(kvld::TStream* Stream)
{
    return kvld::WriteRowElement(*this, Stream, Fields());
}

void TCaBaseParamSettingItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    kvld::ReadRowFields(Attributes, Fields());
}

double TCaBaseParamSettingList::GetValueByName(std::string_view Name) const
{
    const auto* row =
        FirstRow([Name](TCaBaseParamSettingItem& Row) { return kvld::SameText(Row.GetBaseParamName(), Name); });
    return row ? kvld::StrToFloat(row->GetBaseParamValue()) : 0;
}
