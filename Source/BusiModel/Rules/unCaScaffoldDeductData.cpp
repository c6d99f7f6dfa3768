#include "BusiModel/Rules/unCaScaffoldDeductData.h"

#include "BusiModel/Foundation/kvldListEntryCheck.h"
#include "Platform/Core/kvldProps.h"

namespace {
const kvld::TPropInfo kScaffoldDeductDataProps[] = {
    kvld::Prop<&TCaScaffoldDeductDataItem::GetCompObj, &TCaScaffoldDeductDataItem::SetCompObj>("CompObj"),
    kvld::Prop<&TCaScaffoldDeductDataItem::GetReduplicateLength, &TCaScaffoldDeductDataItem::SetReduplicateLength>(
        "ReduplicateLength"),
    kvld::Prop<&TCaScaffoldDeductDataItem::GetIsAddBack, &TCaScaffoldDeductDataItem::SetIsAddBack>("IsAddBack"),
};
} // namespace

KVLD_DEFINE_CLASS(TCaScaffoldDeductDataItem, TCaBaseItem, kvld::NewModelObject<TCaScaffoldDeductDataItem>,
                  kScaffoldDeductDataProps)
KVLD_DEFINE_CLASS(TCaScaffoldDeductDataList, TCaBaseItem, kvld::NewModelObject<TCaScaffoldDeductDataList>, {})

TCaScaffoldDeductDataList::~TCaScaffoldDeductDataList() { FItems.Clear(); }

TCaScaffoldDeductDataItem* TCaScaffoldDeductDataList::GetData(int Index) const
{
    return dynamic_cast<TCaScaffoldDeductDataItem*>(GetItem(Index));
}

int TCaScaffoldDeductDataList::Add(TObject* Item)
{
    if (!dynamic_cast<TCaScaffoldDeductDataItem*>(Item))
        return -1;
    kvld::CheckNewEntry(*this, Item);
    return FItems.Add(Item);
}

void TCaScaffoldDeductDataList::Insert(int Index, TObject* Item)
{
    auto* data = dynamic_cast<TCaScaffoldDeductDataItem*>(Item);
    if (!data)
        return;
    kvld::CheckNewEntry(*this, data);
    if (Index < 0 || Index > GetCount())
        Index = GetCount();
    data->BeforeInsert(this, Index);
    FItems.Insert(Index, data);
    data->AfterInsert(this, Index);
}

void TCaScaffoldDeductDataList::Delete(int Index) { FItems.Delete(Index); }

void TCaScaffoldDeductDataList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaScaffoldDeductDataList*>(Source);
    if (!source)
        return;
    FItems.Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        auto* data = kvld::NewObject<TCaScaffoldDeductDataItem>();
        data->SetOwner(this);
        // Through the entry check, so that adding the copy once more is refused.
        kvld::CheckNewEntry(*this, data);
        FItems.Add(data);
        data->TCaBaseItem::Assign(source->GetItem(i));
    }
}
