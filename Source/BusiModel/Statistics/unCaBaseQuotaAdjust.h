#pragma once
// The adjustments of a quota item. An adjustment belongs to its item without
// taking an ID of its own; each kind of adjustment writes itself.
#include "BusiModel/Components/unCaCatalogTypes.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string_view>

namespace kvld {
class TStream;
}

class TCaBaseQuotaAdjust : public TCaBaseItem {
    KVLD_CLASS(TCaBaseQuotaAdjust, TCaBaseItem)

public:
    TCaBaseQuotaAdjust() = default;

    TQuotaAdjustType GetQuotaAdjustType() const { return FQuotaAdjustType; }
    void SetQuotaAdjustType(TQuotaAdjustType Value) { FQuotaAdjustType = Value; }

    // Stores the owner only: no new ID, no ID path.
    void SetOwner(TObject* Owner) override;
    // Each kind of adjustment writes its own element.
    virtual void WriteToStream(kvld::TStream* Stream) = 0;

private:
    TQuotaAdjustType FQuotaAdjustType = qatStdAdj;
};

class TCaQuotaAdjustList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaQuotaAdjustList, TCaDefaultBaseItemList)

public:
    TCaQuotaAdjustList() = default;

    TCaBaseQuotaAdjust* GetAdjust(int Index) const;
    // Stores the owner only.
    void SetOwner(TObject* Owner) override;
    // Every adjustment writes itself, in order.
    void WriteAllToStream(kvld::TStream* Stream);
    // <Adjusts>, every adjustment, </Adjusts>
    void WriteQueltoDoc(kvld::TStream* Stream);
    // The first adjustment of exactly that name (case counts) and that kind;
    // nullptr when none.
    TCaBaseQuotaAdjust* FindAdjust(std::string_view Name, TQuotaAdjustType Type) const;
};
