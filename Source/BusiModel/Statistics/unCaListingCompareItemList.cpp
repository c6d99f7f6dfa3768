/*
 * Keeps at most one pair per bill item and later copies sub-codes from the bill items to their
 * matches. The pairs hold plain pointers and own neither item.
 */
#include "BusiModel/Statistics/unCaListingCompareItemList.h"

#include "BusiModel/Statistics/unCaListing.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaListingCompareItem, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaListingCompareItemList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaListingCompareItemList>, {})

TCaListingCompareItem* TCaListingCompareItemList::GetPair(int Index) const
{
    return dynamic_cast<TCaListingCompareItem*>(GetItem(Index));
}

void TCaListingCompareItemList::AddCompareItem(TCaListing* Listing, TCaListing* Matched)
{
    if (!Listing || !Matched)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        TCaListingCompareItem* pair = GetPair(i);
        if (pair->GetListing() != Listing)
            continue;
        // A pair holding "002" moves to a match with "010" (10 > 2); an equal number keeps the
        // earlier match.
        if (kvld::StrToIntDef(Matched->GetSubCode(), 0) > kvld::StrToIntDef(pair->GetMatched()->GetSubCode(), 0))
            pair->SetMatched(Matched);
        return;
    }
    auto pair = std::make_unique<TCaListingCompareItem>(Listing, Matched);
    // The unique_ptr keeps the pair until the append has returned, so an exception there does not
    // leak it.
    AppendEntry(pair.get());
    pair.release();
}

void TCaListingCompareItemList::ForgetItem(const TObject* Item)
{
    // Runs backwards because Delete moves the later pairs down one place.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (const TCaListingCompareItem* pair = GetPair(i); pair->GetListing() == Item || pair->GetMatched() == Item)
            Delete(i);
}

void TCaListingCompareItemList::ApplySubCodes()
{
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaListingCompareItem* pair = GetPair(i); pair->GetListing()->HasNoBackedStats())
            pair->GetMatched()->SetSubCode(pair->GetListing()->GetSubCode());
}
