#include "BusiModel/Expression/unCaEditCalExprList.h"

#include "BusiModel/Foundation/kvldListEntryCheck.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaEditCalExprList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaEditCalExprList>, {})

void TCaEditCalExprList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaEditCalExprList*>(Source);
    // Freeing the own rows first would leave nothing to copy from.
    if (!source || source == this)
        return;
    ReleaseAll();
    for (int i = 0; i < source->GetCount(); ++i) {
        auto row = kvld::MakeObject<TCaEditCalExprParam>();
        row->Assign(source->GetItem(i));
        Add(row.release());
    }
}

void TCaEditCalExprList::SetOwner(TObject* Owner) { RecordOwner(Owner); }

int TCaEditCalExprList::Add(TObject* Item)
{
    kvld::CheckNewEntry(*this, Item);
    return AppendEntry(Item);
}

TCaEditCalExprParam* TCaEditCalExprList::GetItem(int Index) const
{
    return dynamic_cast<TCaEditCalExprParam*>(TCaDefaultBaseItemList::GetItem(Index));
}

std::string TCaEditCalExprList::FindValueByNumber(std::string_view Key) const
{
    // The first row is not tested.
    for (int i = 1; i < GetCount(); ++i)
        if (const TCaEditCalExprParam* row = GetItem(i); row && CodeMatchesNumber(Key, row->GetCode()))
            return row->GetValue();
    return {};
}

bool TCaEditCalExprList::CodeMatchesNumber(std::string_view Key, std::string_view Code)
{
    const std::int32_t key = kvld::StrToInt(Key);
    const std::size_t tilde = Code.find('~');
    if (tilde == std::string_view::npos)
        return key == kvld::StrToInt(Code);
    const std::int32_t lo = kvld::StrToInt(Code.substr(0, tilde));
    const std::int32_t hi = kvld::StrToInt(Code.substr(tilde + 1));
    return lo <= key && key <= hi;
}
