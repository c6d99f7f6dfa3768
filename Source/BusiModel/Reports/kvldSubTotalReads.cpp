#include "BusiModel/Reports/kvldSubTotalReads.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/kvldModelObjectPool.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Statistics/unCaCompSummary.h"

namespace kvld {

bool TSubTotalReads::Usable()
{
    const TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    // A command is changing the model (recorded or not).
    if (store.IsRecording() || store.GetOpenTransactionSerial(1) != 0 || store.NonUndoable() || store.InUndoRedo() ||
        store.Clearing()) {
        Forget();
        return false;
    }
    const TStamp now{store.GetLastTransactionSerial(1), store.RestoreSerial(),
                     detail::TModelObjectPool::Instance().FreedCount()};
    if (!(now == FStamp)) {
        Forget();
        FStamp = now;
    }
    return true;
}

void TSubTotalReads::Forget()
{
    FRelated.clear();
    FQuantities.clear();
}

const std::vector<TSubTotalReads::TRelated>* TSubTotalReads::Related(TCaCompSummary& Summary)
{
    if (!Usable())
        return nullptr;
    const auto [at, made] = FRelated.try_emplace(&Summary);
    if (made)
        for (int i = 0; i < Summary.CountRelatedComps(); ++i)
            if (TCaBaseComponent* component = Summary.GetRelatedComp(i))
                at->second.push_back({component, component->GetFloorName()});
    return &at->second;
}

const TSubTotalReads::TQuantity* TSubTotalReads::Quantity(TCaBaseComponent& Component, std::string_view QtyName,
                                                          bool WithExpr)
{
    if (!Usable())
        return nullptr;
    auto& byName = FQuantities[&Component];
    auto at = byName.find(QtyName);
    if (at == byName.end()) {
        at = byName.emplace(std::string(QtyName), TQuantity{}).first;
        Component.GetQtyText(QtyName, at->second.Precision, at->second.Text);
    }
    if (WithExpr && !at->second.HasExpr) {
        at->second.Expr = Component.GetQtyExprWithAdjust(QtyName);
        at->second.FloorNum = Component.GetFloorNum();
        at->second.HasExpr = true;
    }
    return &at->second;
}

} // namespace kvld
