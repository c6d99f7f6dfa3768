/*
 * Fills a list of units from a settings table and derives conversion factors from it. Each record
 * becomes one owned item holding its factor to a standard unit. A conversion strips the count from
 * both texts, finds the units by name and divides their factors, provided they share a standard
 * unit.
 */
#include "BusiModel/Foundation/unCaUnitExchange.h"

#include "BusiModel/Foundation/unCaStbRecord.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

constexpr const char* kUnitTable = "单位转化";

const kvld::TPropInfo kUnitItemProps[] = {
    kvld::Prop<&TCaUnitItem::GetFactor, &TCaUnitItem::SetFactor>("Factor"),
    kvld::Prop<&TCaUnitItem::GetSymbol, &TCaUnitItem::SetSymbol>("Symbol"),
    kvld::Prop<&TCaUnitItem::GetStandardUnit, &TCaUnitItem::SetStandardUnit>("StandardUnit"),
};

std::string FieldText(TCaStbRecord& Record, const char* Field)
{
    kvld::TVariant value;
    Record.GetProp(Field, value);
    return value.AsString();
}

} // namespace

KVLD_DEFINE_CLASS(TCaUnitItem, TCaBaseItem, kvld::NewModelObject<TCaUnitItem>, kUnitItemProps)
KVLD_DEFINE_CLASS(TCaUnitExchanger, TCaDefaultBaseItemList, kvld::NewModelObject<TCaUnitExchanger>, {})

void TCaUnitExchanger::LoadFromStbFile(TCaStbFile* File)
{
    if (!File)
        return;
    TCaStbRecordSet* set = File->FindRecordSetByCaption(kUnitTable);
    if (!set)
        return;
    for (int i = 0; i < set->GetRecordCount(); ++i)
        AddFromRecord(set->GetRecord(i));
}

TCaUnitItem* TCaUnitExchanger::AddFromRecord(TCaStbRecord* Record)
{
    // The factor is converted first, so that a bad one leaves no half-made unit.
    const double factor = kvld::StrToFloat(FieldText(*Record, "换算系数"));
    // The smart pointer owns the unit until release, so an exception while the fields are read
    // frees it before the list has seen it.
    auto item = kvld::MakeObject<TCaUnitItem>();
    item->SetName(FieldText(*Record, "单位"));
    item->SetSymbol(FieldText(*Record, "符号"));
    item->SetStandardUnit(FieldText(*Record, "国际单位"));
    item->SetFactor(factor);
    item->SetOwner(this);
    Add(item.get());
    return item.release(); // placed: the list owns it
}

// The cast gives nullptr for an item of another class too, so callers test the result even for a
// valid index.
TCaUnitItem* TCaUnitExchanger::GetUnit(int Index) const { return dynamic_cast<TCaUnitItem*>(GetItem(Index)); }

TCaUnitItem* TCaUnitExchanger::FindUnit(std::string_view Name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaUnitItem* unit = GetUnit(i); unit && kvld::SameText(unit->GetName(), Name))
            return unit;
    return nullptr;
}

bool TCaUnitExchanger::SameKind(const TCaUnitItem* A, const TCaUnitItem* B)
{
    return A && B && kvld::SameText(A->GetStandardUnit(), B->GetStandardUnit());
}

std::string TCaUnitExchanger::StripLeadingCount(std::string_view Text)
{
    if (Text.find("根") != std::string_view::npos)
        return std::string(Text);
    std::string_view rest = Text;
    const auto length = static_cast<std::ptrdiff_t>(kvld::Utf8Length(Text));
    // Tries ever longer prefixes, counted in characters so that no UTF-8 sequence is split. For
    // "100m3" the prefixes "1", "10" and "100" convert and "100m" ends the loop, leaving "m3".
    for (std::ptrdiff_t n = 1; n <= length; ++n) {
        const std::size_t cut = kvld::Utf8Offset(Text, n + 1);
        std::int32_t count = 0;
        if (!kvld::TryStrToInt(Text.substr(0, cut), count))
            break;
        rest = Text.substr(cut);
    }
    return std::string(rest);
}

double TCaUnitExchanger::GetConversionFactor(std::string_view From, std::string_view To) const
{
    const TCaUnitItem* from = FindUnit(StripLeadingCount(From));
    const TCaUnitItem* to = FindUnit(StripLeadingCount(To));
    // A new unit has factor 0, so this test also keeps the division from meeting a zero. With
    // factors 1000 and 1 the result is 1000, by which a value in From is multiplied; the stripped
    // counts play no part in it.
    if (SameKind(from, to) && from->GetFactor() > 0 && to->GetFactor() > 0)
        return from->GetFactor() / to->GetFactor();
    return 1;
}
