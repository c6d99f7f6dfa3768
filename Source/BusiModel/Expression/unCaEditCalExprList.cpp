#include "BusiModel/Expression/unCaEditCalExprList.h"

#include "BusiModel/Steel/unCaEditCalExprParam.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaEditCalExprList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaEditCalExprList>, {})

int TCaEditCalExprList::Add(TObject* Item)
{
    FSilent = true;
    const int index = TCaDefaultBaseItemList::Add(Item);
    FSilent = false;
    return index;
}

void TCaEditCalExprList::MarkModified()
{
    if (!FSilent)
        TCaDefaultBaseItemList::MarkModified();
}

void TCaEditCalExprList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaEditCalExprList*>(Source);
    if (!other || other == this)
        return;
    FSilent = true;
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) {
        auto row = kvld::MakeObject<TCaEditCalExprParam>();
        row->Assign(other->GetItem(i));
        TCaDefaultBaseItemList::Add(row.release());
    }
    FSilent = false;
}

TCaEditCalExprParam* TCaEditCalExprList::GetRow(int Index) const
{
    return dynamic_cast<TCaEditCalExprParam*>(GetItem(Index));
}

std::string TCaEditCalExprList::FindValueByNumber(std::string_view Key) const
{
    for (int i = 1; i < GetCount(); ++i)
        if (TCaEditCalExprParam* row = GetRow(i); row && CodeMatchesNumber(Key, row->GetCode()))
            return row->GetValue();
    return {};
}

bool TCaEditCalExprList::CodeMatchesNumber(std::string_view Key, std::string_view Code)
{
    const std::int32_t key = kvld::StrToInt(Key);
    const auto tilde = Code.find('~');
    if (tilde == std::string_view::npos)
        return key == kvld::StrToInt(Code);
    return kvld::StrToInt(Code.substr(0, tilde)) <= key && key <= kvld::StrToInt(Code.substr(tilde + 1));
}
