/*
 * Keeps borrowed parameters in the order they were added, each at most once: adding nullptr or a
 * parameter already held does nothing, and an index out of range yields nullptr.
 */
#include "BusiModel/Components/unCaCombinParamCollectItem.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaCombinParamCollectItem, TCaBaseItem, kvld::NewModelObject<TCaCombinParamCollectItem>, {})

TCaCompParam* TCaCombinParamCollectItem::GetParam(int Index) const
{
    return Index >= 0 && Index < GetParamCount() ? FParams[static_cast<std::size_t>(Index)] : nullptr;
}

bool TCaCombinParamCollectItem::HasParam(const TCaCompParam* Param) const
{
    return std::ranges::find(FParams, Param) != FParams.end();
}

void TCaCombinParamCollectItem::AddParam(TCaCompParam* Param)
{
    if (Param && !HasParam(Param))
        FParams.push_back(Param);
}
