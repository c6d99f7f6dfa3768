// How the project's component list passes change messages on and brings its
// stale components up to date.
#include "BusiModel/Components/kvldComponentListWalk.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldFastCast.h"

bool TCaComponentList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseComponentList::DispatchMessage(Message);
    SetCalculated(false);
    FSteelRefreshed = false;
    const TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return true;
    const int kind = static_cast<int>(Message.WParam);
    if (info->Direction == cdDownward) {
        kvld::ForEachStillListed(*this, [&](TObject* Entry) { ForwardChangeNotify(Entry, this, cdDownward, nullptr, kind); });
        return true;
    }
    TObject* owner = GetOwner();
    auto* notify = kvld::FastCast<ICaNotify>(owner);
    if (!notify || !kvld::FastCast<ICaCalculate>(owner))
        return true;
    TCalcInfo next{nullptr, this, cdUpward, {}};
    TMessage message{Message.Msg, Message.WParam, &next, 0};
    notify->Notify(message);
    // The change began at the pile cap itself or at one of its parameters.
    auto* changed = kvld::FindOwnerIntf<TCaComponent>(info->Source);
    if (changed && changed->IsPileCap())
        kvld::ForEachStillListed(*this, [&](TObject* Entry) {
            if (auto* component = kvld::FastCast<TCaComponent>(Entry))
                component->NotifyPileCapUsers(changed);
        });
    return true;
}

int TCaComponentList::Calculate()
{
    if (GetCalculated())
        return 0;
    TCaCompCalcPool& pool = GetCalcPool();
    pool.Clear();
    FCalculatedPool.Clear();
    int calculated = 0;
    // A component's calculation does not change the list itself.
    for (TObject* entry : Entries()) {
        auto* component = kvld::FastCast<TCaComponent>(entry);
        if (!component || component->GetIsCalculated())
            continue;
        component->Calculate();
        if (++calculated % 10 == 0)
            OnCalcProgress(this);
        // Each entry comes once, and the pool was emptied above.
        FCalculatedPool.AddNew(component);
        if (!component->GetIsCalculated())
            pool.Add(component);
    }
    const int result = pool.CalculatePool();
    SetCalculated(true);
    return result;
}

int TCaComponentList::RecalcStale()
{
    if (GetCalculated())
        return 0;
    GetCalcPool().Clear();
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (i >= GetCount())
            continue;
        auto* component = kvld::FastCast<TCaComponent>(GetItem(i));
        if (!component)
            Delete(i);
        else if (!component->GetIsCalculated())
            component->RecalcParams();
    }
    return GetCalcPool().CalculatePool();
}
