// How the project's component list passes change messages on and brings its
// stale components up to date.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"

#include <vector>

namespace {

// The entries as they stand now: a handler may add or remove components while
// the message travels, so each is visited only while it is still listed.
template <class F> void ForEachStillListed(TCaComponentList& List, F Each)
{
    std::vector<TObject*> entries;
    entries.reserve(static_cast<std::size_t>(List.GetCount()));
    for (int i = 0; i < List.GetCount(); ++i)
        entries.push_back(List.GetItem(i));
    for (TObject* entry : entries)
        if (List.IndexOf(entry) >= 0)
            Each(entry);
}

} // namespace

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
        ForEachStillListed(*this, [&](TObject* Entry) { ForwardChangeNotify(Entry, this, cdDownward, nullptr, kind); });
        return true;
    }
    TObject* owner = GetOwner();
    auto* notify = dynamic_cast<ICaNotify*>(owner);
    if (!notify || !dynamic_cast<ICaCalculate*>(owner))
        return true;
    TCalcInfo next{nullptr, this, cdUpward, {}};
    TMessage message{Message.Msg, Message.WParam, &next, 0};
    notify->Notify(message);
    // The change began at the pile cap itself or at one of its parameters.
    auto* changed = kvld::FindOwnerIntf<TCaComponent>(info->Source);
    if (changed && changed->IsPileCap())
        ForEachStillListed(*this, [&](TObject* Entry) {
            if (auto* component = dynamic_cast<TCaComponent*>(Entry))
                component->NotifyPileCapUsers(changed);
        });
    return true;
}

int TCaComponentList::RecalcStale()
{
    if (GetCalculated())
        return 0;
    GetCalcPool().Clear();
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (i >= GetCount())
            continue;
        auto* component = dynamic_cast<TCaComponent*>(GetItem(i));
        if (!component)
            Delete(i);
        else if (!component->GetIsCalculated())
            component->RecalcParams();
    }
    return GetCalcPool().CalculatePool();
}
