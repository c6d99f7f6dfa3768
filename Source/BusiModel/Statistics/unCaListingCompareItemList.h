#pragma once
// The correspondences of bill items that merging summaries finds: each bill
// item with the matched bill item of the largest sub-code. Not written to the
// project file. The pairs refer to items of the bill list that owns this list,
// which drops the pairs of an item before the item leaves it.
#include "BusiModel/Foundation/unCaBaseItemList.h"

class TCaListing;

class TCaListingCompareItem : public TObject {
    KVLD_CLASS(TCaListingCompareItem, TObject)

public:
    TCaListingCompareItem(TCaListing* Listing, TCaListing* Matched) : FListing(Listing), FMatched(Matched) {}

    TCaListing* GetListing() const { return FListing; }
    TCaListing* GetMatched() const { return FMatched; }
    void SetMatched(TCaListing* Value) { FMatched = Value; }

private:
    TCaListing* FListing;
    TCaListing* FMatched;
};

class TCaListingCompareItemList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaListingCompareItemList, TCaDefaultBaseItemList)

public:
    TCaListingCompareItemList() = default;

    // nullptr outside the list.
    TCaListingCompareItem* GetPair(int Index) const;
    // Nothing when either is nullptr. A new pair for a bill item not yet paired;
    // otherwise the pair takes Matched when its sub-code is numerically greater
    // (a sub-code that is no integer counts as 0).
    void AddCompareItem(TCaListing* Listing, TCaListing* Matched);
    // Drops every pair that names the item, first or matched.
    void ForgetItem(const TObject* Item);
    // Each matched item takes the sub-code of its bill item when that bill
    // item has no backing components (TCaListing::HasNoBackedStats).
    void ApplySubCodes();
};
