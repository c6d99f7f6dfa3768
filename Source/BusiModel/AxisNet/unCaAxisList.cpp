#include "BusiModel/AxisNet/unCaAxisList.h"

#include "BusiModel/AxisNet/unCaBaseAxis.h"

KVLD_DEFINE_CLASS(TCaAxisList, TCaBaseItemList, kvld::NewModelObject<TCaAxisList>, {})

TCaBaseAxis* TCaAxisList::AxisAt(int Index) const { return dynamic_cast<TCaBaseAxis*>(GetItem(Index)); }
