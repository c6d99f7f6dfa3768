#include "BusiModel/Project/unCaWallSettingList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/kvldSettingRows.h"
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

int TCaWallThickSettingItem::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "Defined", FDefined.view());
    AppendAttr(text, "Actual", FActual.view());
    AppendAttr(text, "DefaultDefinedValue", FDefaultDefinedValue.view());
    AppendAttr(text, "DefaultActualValue", FDefaultActualValue.view());
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

void TCaWallThickSettingItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FDefined = kvld::AttrOr(Attributes, "Defined");
    FActual = kvld::AttrOr(Attributes, "Actual");
    FDefaultDefinedValue = kvld::AttrOr(Attributes, "DefaultDefinedValue", FDefined.view());
    FDefaultActualValue = kvld::AttrOr(Attributes, "DefaultActualValue", FActual.view());
}

void TCaWallThickSettingItem::CreateChild(std::string_view, const TCaSAXAttributes&, int& Code, TObject*&)
{
    Code = -1;
}

void TCaWallThickSettingItem::RestoreDefault()
{
    FDefined = FDefaultDefinedValue.view();
    FActual = FDefaultActualValue.view();
}

void TCaWallThickSettingItem::SetDefined(std::string_view Value)
{
    FDefined = Value;
    ReportChanged();
}

void TCaWallThickSettingItem::SetActual(std::string_view Value)
{
    FActual = Value;
    ReportChanged();
}

int TCaWallThickSettingList::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteListElement(*this, Stream, "WallThick");
    return 0;
}

void TCaWallThickSettingList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                          TObject*& Child)
{
    if (auto* row = kvld::ReadListRow<TCaWallThickSettingItem>(*this, Name, "WallThick", Attributes))
        Child = row;
}

TCaWallThickSettingItem* TCaWallThickSettingList::AddItem(std::string_view Defined, std::string_view Actual)
{
    auto row = kvld::MakeObject<TCaWallThickSettingItem>();
    row->SetOwner(this);
    row->SetDefined(Defined);
    row->SetActual(Actual);
    Add(row.get());
    return row.release();
}

TCaWallThickSettingItem* TCaWallThickSettingList::GetRow(int Index) const
{
    return dynamic_cast<TCaWallThickSettingItem*>(GetItem(Index));
}

bool TCaWallThickSettingList::TryGetActual(std::string_view Defined, std::string& Actual) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaWallThickSettingItem* row = GetRow(i); row && kvld::SameText(row->GetDefined(), Defined)) {
            Actual = row->GetActual();
            return true;
        }
    return false;
}

double TCaWallThickSettingList::GetActualThick(std::string_view Defined) const
{
    std::string actual;
    return TryGetActual(Defined, actual) ? kvld::StrToFloat(actual) : 0;
}

void TCaWallThickSettingList::RestoreDefaults()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaWallThickSettingItem* row = GetRow(i))
            row->RestoreDefault();
}

// ---- tab wall switches ------------------------------------------------------

int TCaTabWallSettingItem::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "ItemName", FItemName.view());
    AppendAttr(text, "ItemValue", FItemValue.view());
    AppendAttr(text, "DefaultValue", FDefaultValue.view());
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

void TCaTabWallSettingItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FItemName = kvld::AttrOr(Attributes, "ItemName");
    FItemValue = kvld::AttrOr(Attributes, "ItemValue");
    FDefaultValue = kvld::AttrOr(Attributes, "DefaultValue", FItemValue.view());
}

void TCaTabWallSettingItem::CreateChild(std::string_view, const TCaSAXAttributes&, int& Code, TObject*&)
{
    Code = -1;
}

void TCaTabWallSettingItem::SetItemName(std::string_view Value)
{
    FItemName = Value;
    ReportChanged();
}

void TCaTabWallSettingItem::SetItemValue(std::string_view Value)
{
    FItemValue = Value;
    ReportChanged();
}

int TCaTabWallSettingList::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteListElement(*this, Stream, "TabWall");
    return 0;
}

void TCaTabWallSettingList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                        TObject*& Child)
{
    if (auto* row = kvld::ReadListRow<TCaTabWallSettingItem>(*this, Name, "TabWall", Attributes))
        Child = row;
}

TCaTabWallSettingItem* TCaTabWallSettingList::GetRow(int Index) const
{
    return dynamic_cast<TCaTabWallSettingItem*>(GetItem(Index));
}

bool TCaTabWallSettingList::IsSwitchOn(std::string_view Name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaTabWallSettingItem* row = GetRow(i); row && kvld::SameText(row->GetItemName(), Name))
            return !kvld::SameText(row->GetItemValue(), "否");
    return true;
}

void TCaTabWallSettingList::RestoreDefaults()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaTabWallSettingItem* row = GetRow(i))
            row->RestoreDefault();
}

// ---- wall settings ----------------------------------------------------------

TCaWallSettingList::TCaWallSettingList()
    : FWallThickSettingList(kvld::MakeObject<TCaWallThickSettingList>()),
      FTabWallSettingList(kvld::MakeObject<TCaTabWallSettingList>())
{
    FWallThickSettingList->SetOwner(this);
    FTabWallSettingList->SetOwner(this);
}

TCaWallSettingList::~TCaWallSettingList() = default;

int TCaWallSettingList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + ">");
    WriteChild(Stream, FWallThickSettingList.get(), "WallThickList");
    WriteChild(Stream, FTabWallSettingList.get(), "TabWallList");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaWallSettingList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                     TObject*& Child)
{
    TCaDefaultBaseItemList* list = nullptr;
    if (kvld::SameText(Name, "WallThickList"))
        list = FWallThickSettingList.get();
    else if (kvld::SameText(Name, "TabWallList"))
        list = FTabWallSettingList.get();
    kvld::ReadOwnedList(list, Attributes, Child);
}

void TCaWallSettingList::Clear()
{
    FWallThickSettingList->Clear();
    FTabWallSettingList->Clear();
    TCaDefaultBaseItemList::Clear();
}

namespace kvld {

double CalcWallThickness(const TCaWallThickSettingList* List, double DefinedMm)
{
    std::string actual;
    if (List && List->TryGetActual(FloatToStr(DefinedMm), actual))
        return StrToFloat(actual) / 1000;
    return DefinedMm / 1000;
}

} // namespace kvld
