#pragma once
// The least bill and quota items of the project's bill list: a code, the
// quantity value set that records what each tie brings, and for a bill item its
// sub-code and characteristics. Each item owns its value set and a bill item its
// characteristic list; reading and writing their own element come with the
// statistics.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Params/unCaQtyValueSet.h"
#include "BusiModel/Statistics/unCaCharactorList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaStatItem : public TCaBaseItemNotify {
    KVLD_CLASS(TCaStatItem, TCaBaseItemNotify)

public:
    TCaStatItem();

    std::string GetCode() const { return FCode.str(); }
    void SetCode(std::string_view Value) { FCode = Value; }
    TCaQtyValueSet& GetQtySet() { return FQtySet; }
    // Stores a tie's quantity under its ID path.
    void SetValue(std::string_view IDPath, double Quantity) { FQtySet.SetValue(IDPath, Quantity); }
    // The value set reads its sources from the item's root.
    void SetOwner(TObject* Owner) override;

private:
    kvld::PageString FCode;
    TCaQtyValueSet FQtySet;
};

// A bill item (清单).
class TCaListing : public TCaStatItem {
    KVLD_CLASS(TCaListing, TCaStatItem)

public:
    TCaListing();

    // Three digits, "001" and on, within the items of one code.
    std::string GetSubCode() const { return FSubCode.str(); }
    void SetSubCode(std::string_view Value) { FSubCode = Value; }
    TCaCharactorList& GetCharactorList() { return FCharactorList; }

private:
    kvld::PageString FSubCode;
    TCaCharactorList FCharactorList;
};

// A quota item (定额).
class TCaQuota : public TCaStatItem {
    KVLD_CLASS(TCaQuota, TCaStatItem)

public:
    TCaQuota() = default;
};
