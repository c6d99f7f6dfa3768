/*
 * Copies one parameter group into another: it takes over the component and item part, empties the
 * list, then adds the source's component parameters in order.
 */
#include "BusiModel/Params/unCaCombinParamCollectItem.h"

#include "BusiModel/Params/unCaCompParam.h"

KVLD_DEFINE_CLASS(TCaCombinParamCollectItem, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCombinParamCollectItem>,
                  {})

TCaCombinParamCollectItem::TCaCombinParamCollectItem() : TCaDefaultBaseItemList(false) {}

void TCaCombinParamCollectItem::AssignFrom(TObject* Other)
{
    const auto* other = dynamic_cast<const TCaCombinParamCollectItem*>(Other);
    if (!other)
        return;
    FComponent = other->FComponent;
    TCaBaseItem::Assign(Other);
    Clear();
    // An entry that is no TCaCompParam is skipped, leaving the copy shorter.
    for (int i = 0; i < other->GetCount(); ++i)
        if (auto* param = dynamic_cast<TCaCompParam*>(other->GetItem(i)))
            Add(param);
}
