#include "BusiModel/Project/unLintelHeightCalcSettingList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Floors/kvldFloorElement.h"
#include "BusiModel/Project/kvldXmlID.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <cmath>

namespace {

using R = TCaLintelHeightCalcSettingItem;
const kvld::TPropInfo kRowProps[] = {
    kvld::Prop<&R::GetWinDoorWidth, &R::SetWinDoorWidth>("WinDoorWidth"),
    kvld::Prop<&R::GetGLHeight, &R::SetGLHeight>("GLHeight"),
};

std::string AttrOrZero(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string value;
    return Attributes.TryGetValue(Name, value) ? value : std::string("0");
}

} // namespace

KVLD_DEFINE_CLASS(TCaLintelHeightCalcSettingItem, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaLintelHeightCalcSettingItem>, kRowProps)
KVLD_DEFINE_CLASS(TLintelHeightCalcSettingList, TCaBaseItemList, kvld::NewModelObject<TLintelHeightCalcSettingList>,
                  {})

// ---- TCaLintelHeightCalcSettingItem -----------------------------------------

void TCaLintelHeightCalcSettingItem::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    if (auto* source = dynamic_cast<TCaLintelHeightCalcSettingItem*>(Source)) {
        FWinDoorWidth = source->FWinDoorWidth.view();
        FGLHeight = source->FGLHeight.view();
    }
}

int TCaLintelHeightCalcSettingItem::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendAttr(attributes, "WDW", GetWinDoorWidth());
    AppendAttr(attributes, "GLH", GetGLHeight());
    kvld::WriteFloorElement(*this, Stream, "HCS", attributes, [] {});
    return 0;
}

int TCaLintelHeightCalcSettingItem::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes,
                                                 TObject*&)
{
    if (!Name.empty())
        return -1;
    FWinDoorWidth = AttrOrZero(Attributes, "WDW");
    FGLHeight = AttrOrZero(Attributes, "GLH");
    return saxContinue;
}

// ---- TLintelHeightCalcSettingList -------------------------------------------

TCaLintelHeightCalcSettingItem* TLintelHeightCalcSettingList::RowAt(int Index) const
{
    return dynamic_cast<TCaLintelHeightCalcSettingItem*>(GetItem(Index));
}

TCaLintelHeightCalcSettingItem* TLintelHeightCalcSettingList::AddRow(std::string_view Width,
                                                                     std::string_view Height)
{
    auto row = kvld::MakeObject<TCaLintelHeightCalcSettingItem>();
    row->SetOwner(this);
    row->SetWinDoorWidth(Width);
    row->SetGLHeight(Height);
    Add(row.get());
    return row.release();
}

void TLintelHeightCalcSettingList::SortByWidth()
{
    const auto width = [this](int Index, double& Value) {
        const auto* row = RowAt(Index);
        return row && kvld::TryStrToFloat(row->GetWinDoorWidth(), Value);
    };
    for (int i = 0; i < GetCount(); ++i) {
        for (int j = i + 1; j < GetCount(); ++j) {
            double current = 0;
            double later = 0;
            if (!width(i, current) || !width(j, later))
                break;
            if (later < current)
                FItems.Exchange(i, j);
        }
    }
}

bool TLintelHeightCalcSettingList::HasWidth(std::string_view Width) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const auto* row = RowAt(i); row && kvld::SameText(row->GetWinDoorWidth(), Width))
            return true;
    return false;
}

double TLintelHeightCalcSettingList::GetLintelHeight(double OpeningWidth)
{
    if (GetCount() == 0 || !(OpeningWidth >= 0))
        return 0;
    SortByWidth();
    for (int i = 0; i < GetCount(); ++i) {
        const auto* row = RowAt(i);
        if (!row)
            continue;
        const double width = kvld::StrToFloat(row->GetWinDoorWidth()) * 1000;
        if (width > OpeningWidth || std::fabs(width - OpeningWidth) <= 0.01)
            return kvld::StrToFloat(row->GetGLHeight()) * 1000;
    }
    return 0;
}

void TLintelHeightCalcSettingList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

void TLintelHeightCalcSettingList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TLintelHeightCalcSettingList*>(Source);
    if (!source || source == this)
        return;
    kvld::CopyEntries(*this, this, *source, [] { return kvld::NewObject<TCaLintelHeightCalcSettingItem>(); });
}

int TLintelHeightCalcSettingList::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendAttr(attributes, "ID", GetID());
    kvld::WriteFloorElement(*this, Stream, "GLHEIGHTList", attributes, [&] {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, GetItem(i), "HCS");
    });
    return 0;
}

int TLintelHeightCalcSettingList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes,
                                               TObject*& Child)
{
    if (Name.empty()) {
        SetIDValue(kvld::RequiredXmlID(Attributes));
        return saxContinue;
    }
    if (!kvld::SameText(Name, "HCS"))
        return saxContinue;
    Child = kvld::ReadNewEntry(*this, this, Attributes,
                               [] { return kvld::NewObject<TCaLintelHeightCalcSettingItem>(); });
    return saxContinue;
}
