#include "BusiModel/Params/kvldParamCalcRun.h"

#include "BusiModel/Foundation/unCaBaseItem.h"

namespace kvld {

ICaCalcPool* CalcPoolOfOwnedAncestor(TObject* Owner)
{
    ICaCalcPool* pool = nullptr;
    for (auto* item = dynamic_cast<TCaBaseItem*>(Owner); item && !pool;) {
        TObject* above = item->GetOwner();
        if (above)
            pool = dynamic_cast<ICaCalcPool*>(item);
        item = dynamic_cast<TCaBaseItem*>(above);
    }
    return pool;
}

} // namespace kvld
