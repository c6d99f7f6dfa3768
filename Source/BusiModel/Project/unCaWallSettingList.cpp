#include "BusiModel/Project/unCaWallSettingList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kWallThickSettingItemProps[] = {
    kvld::Prop<&TCaWallThickSettingItem::GetDefined, &TCaWallThickSettingItem::SetDefined>("Defined"),
    kvld::Prop<&TCaWallThickSettingItem::GetActual, &TCaWallThickSettingItem::SetActual>("Actual"),
    kvld::Prop<&TCaWallThickSettingItem::GetDefaultDefinedValue>("DefaultDefinedValue"),
    kvld::Prop<&TCaWallThickSettingItem::GetDefaultActualValue>("DefaultActualValue"),
};

const kvld::TPropInfo kTabWallSettingItemProps[] = {
    kvld::Prop<&TCaTabWallSettingItem::GetItemName, &TCaTabWallSettingItem::SetItemName>("ItemName"),
    kvld::Prop<&TCaTabWallSettingItem::GetItemValue, &TCaTabWallSettingItem::SetItemValue>("ItemValue"),
    kvld::Prop<&TCaTabWallSettingItem::GetDefaultValue, &TCaTabWallSettingItem::SetDefaultValue>("DefaultValue"),
};

const kvld::TPropInfo kWallSettingListProps[] = {
    kvld::Prop<&TCaWallSettingList::GetWallThickSettingList>("WallThickSettingList"),
    kvld::Prop<&TCaWallSettingList::GetTabWallSettingList>("TabWallSettingList"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaWallThickSettingItem, TCaBaseCalcSettingItem, kvld::NewModelObject<TCaWallThickSettingItem>,
                  kWallThickSettingItemProps)
KVLD_DEFINE_CLASS(TCaWallThickSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaWallThickSettingList>, {})
KVLD_DEFINE_CLASS(TCaTabWallSettingItem, TCaBaseCalcSettingItem, kvld::NewModelObject<TCaTabWallSettingItem>,
                  kTabWallSettingItemProps)
KVLD_DEFINE_CLASS(TCaTabWallSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaTabWallSettingList>, {})
KVLD_DEFINE_CLASS(TCaWallSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaWallSettingList>,
                  kWallSettingListProps)

// ---- wall thickness ---------------------------------------------------------

std::array<kvld::TRowField, 4> TCaWallThickSettingItem::Fields()
{
    return {{{"Defined", &FDefined},
             {"Actual", &FActual},
             {"DefaultDefinedValue", &FDefaultDefinedValue, &FDefined},
             {"DefaultActualValue", &FDefaultActualValue, &FActual}}};
}

int TCaWallThickSettingItem::SaveToStream(kvld::TStream* Stream)
{
    return kvld::WriteRowElement(*this, Stream, Fields());
}

void TCaWallThickSettingItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    kvld::ReadRowFields(Attributes, Fields());
}

void TCaWallThickSettingItem::RestoreDefault()
{
    FDefined = FDefaultDefinedValue.view();
    FActual = FDefaultActualValue.view();
}

void TCaWallThickSettingItem::SetDefined(std::string_view Value) { SetReported(FDefined, Value); }

void TCaWallThickSettingItem::SetActual(std::string_view Value) { SetReported(FActual, Value); }

TCaWallThickSettingItem* TCaWallThickSettingList::AddItem(std::string_view Defined, std::string_view Actual)
{
    auto row = kvld::MakeObject<TCaWallThickSettingItem>();
    row->SetOwner(this);
    row->SetDefined(Defined);
    row->SetActual(Actual);
    Add(row.get());
    return row.release();
}

bool TCaWallThickSettingList::TryGetActual(std::string_view Defined, std::string& Actual) const
{
    const auto* row =
        FirstRow([Defined](TCaWallThickSettingItem& Row) { return kvld::SameText(Row.GetDefined(), Defined); });
    if (row)
        Actual = row->GetActual();
    return row != nullptr;
}

double TCaWallThickSettingList::GetActualThick(std::string_view Defined) const
{
    std::string actual;
    return TryGetActual(Defined, actual) ? kvld::StrToFloat(actual) : 0;
}

// ---- tab wall switches ------------------------------------------------------

std::array<kvld::TRowField, 3> TCaTabWallSettingItem::Fields()
{
    return {{{"ItemName", &FItemName}, {"ItemValue", &FItemValue}, {"DefaultValue", &FDefaultValue, &FItemValue}}};
}

int TCaTabWallSettingItem::SaveToStream(kvld::TStream* Stream)
{
    return kvld::WriteRowElement(*this, Stream, Fields());
}

void TCaTabWallSettingItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    kvld::ReadRowFields(Attributes, Fields());
}

void TCaTabWallSettingItem::SetItemName(std::string_view Value) { SetReported(FItemName, Value); }

void TCaTabWallSettingItem::SetItemValue(std::string_view Value) { SetReported(FItemValue, Value); }

bool TCaTabWallSettingList::IsSwitchOn(std::string_view Name) const
{
    const auto* row = FirstRow([Name](TCaTabWallSettingItem& Row) { return kvld::SameText(Row.GetItemName(), Name); });
    return !row || !kvld::SameText(row->GetItemValue(), "否");
}

// ---- wall settings ----------------------------------------------------------

TCaWallSettingList::TCaWallSettingList()
    : FWallThickSettingList(kvld::MakeObject<TCaWallThickSettingList>()),
      FTabWallSettingList(kvld::MakeObject<TCaTabWallSettingList>())
{
    OwnLists({{{"WallThickList", FWallThickSettingList.get()}, {"TabWallList", FTabWallSettingList.get()}}});
}

TCaWallSettingList::~TCaWallSettingList() = default;
