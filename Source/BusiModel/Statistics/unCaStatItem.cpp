#include "BusiModel/Statistics/unCaStatItem.h"

KVLD_DEFINE_CLASS(TCaStatItem, TCaBaseItemNotify, kvld::NewModelObject<TCaStatItem>, {})
KVLD_DEFINE_CLASS(TCaListing, TCaStatItem, kvld::NewModelObject<TCaListing>, {})
KVLD_DEFINE_CLASS(TCaQuota, TCaStatItem, kvld::NewModelObject<TCaQuota>, {})

TCaStatItem::TCaStatItem() { FQtySet.SetOwner(this); }

void TCaStatItem::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    FQtySet.SetDataSource(GetRoot());
}

TCaListing::TCaListing() { FCharactorList.SetOwner(this); }
