/*
 * Finds a quota item's adjustments by name and kind and has each write itself to a stream, passing
 * over entries that are no adjustments.
 */
#include "BusiModel/Statistics/unCaBaseQuotaAdjust.h"

#include "Platform/Core/kvldProps.h"

namespace {
const kvld::TPropInfo kQuotaAdjustProps[] = {
    kvld::Prop<&TCaBaseQuotaAdjust::GetQuotaAdjustType, &TCaBaseQuotaAdjust::SetQuotaAdjustType>("QuotaAdjustType"),
};
} // namespace

// Abstract: no factory.
KVLD_DEFINE_CLASS(TCaBaseQuotaAdjust, TCaBaseItem, nullptr, kQuotaAdjustProps)
KVLD_DEFINE_CLASS(TCaQuotaAdjustList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaQuotaAdjustList>, {})

void TCaBaseQuotaAdjust::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    // Dropped with the owner change, so that no root belonging to the former owner stays behind.
    FRoot = nullptr;
}

TCaBaseQuotaAdjust* TCaQuotaAdjustList::GetAdjust(int Index) const
{
    // Gives nullptr for an entry of another type as well as for a missing one, so callers must
    // test the result.
    return dynamic_cast<TCaBaseQuotaAdjust*>(GetItem(Index));
}

void TCaQuotaAdjustList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

void TCaQuotaAdjustList::WriteAllToStream(kvld::TStream* Stream)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseQuotaAdjust* adjust = GetAdjust(i))
            adjust->WriteToStream(Stream);
}

TCaBaseQuotaAdjust* TCaQuotaAdjustList::FindAdjust(std::string_view Name, TQuotaAdjustType Type) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseQuotaAdjust* adjust = GetAdjust(i);
            adjust && adjust->GetName() == Name && adjust->GetQuotaAdjustType() == Type)
            return adjust;
    return nullptr;
}
