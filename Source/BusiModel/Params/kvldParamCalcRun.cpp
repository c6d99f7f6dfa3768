#include "BusiModel/Params/kvldParamCalcRun.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Platform/Core/kvldFastCast.h"

namespace kvld {

ICaCalcPool* CalcPoolOfOwnedAncestor(TObject* Owner)
{
    ICaCalcPool* pool = nullptr;
    for (auto* item = kvld::FastCast<TCaBaseItem>(Owner); item && !pool;) {
        TObject* above = item->GetOwner();
        if (above)
            pool = kvld::FastCast<ICaCalcPool>(item);
        item = kvld::FastCast<TCaBaseItem>(above);
    }
    return pool;
}

} // namespace kvld
