// The forms that observe an axis-net list and its current-net events. They are
// no part of the model, so the list keeps them outside the undo pages, by the
// list's address.
#include "BusiModel/AxisNet/unCaAxisNetList.h"

#include "BusiModel/AxisNet/unCaFrmObserverIntf.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

struct TListWatchers {
    std::vector<ICaFrmObserver*> FObservers;
    TCaAxisNetList::TNetEvent FChanging;
    TCaAxisNetList::TNetEvent FChanged;
};

std::map<const TCaAxisNetList*, TListWatchers>& WatcherStore()
{
    static std::map<const TCaAxisNetList*, TListWatchers> store;
    return store;
}

const TListWatchers* WatchersOf(const TCaAxisNetList* List)
{
    const auto it = WatcherStore().find(List);
    return it == WatcherStore().end() ? nullptr : &it->second;
}

} // namespace

void TCaAxisNetList::AddObserver(ICaFrmObserver* Observer)
{
    std::vector<ICaFrmObserver*>& observers = WatcherStore()[this].FObservers;
    if (Observer && std::find(observers.begin(), observers.end(), Observer) == observers.end())
        observers.push_back(Observer);
}

void TCaAxisNetList::RemoveObserver(ICaFrmObserver* Observer)
{
    const auto it = WatcherStore().find(this);
    if (it != WatcherStore().end())
        std::erase(it->second.FObservers, Observer);
}

void TCaAxisNetList::RemoveAllObservers() { WatcherStore().erase(this); }

int TCaAxisNetList::ObserverCount() const
{
    const TListWatchers* watchers = WatchersOf(this);
    return watchers ? static_cast<int>(watchers->FObservers.size()) : 0;
}

void TCaAxisNetList::SetOnCurrentAxisNetChanging(TNetEvent Event) { WatcherStore()[this].FChanging = std::move(Event); }

void TCaAxisNetList::SetOnCurrentAxisNetChanged(TNetEvent Event) { WatcherStore()[this].FChanged = std::move(Event); }

void TCaAxisNetList::FireCurrentAxisNetEvent(bool Changed, TCaBaseAxisNet* Net)
{
    const TListWatchers* watchers = WatchersOf(this);
    if (!watchers)
        return;
    // A copy: the event may replace itself.
    const TNetEvent event = Changed ? watchers->FChanged : watchers->FChanging;
    if (event)
        event(Net);
}

void TCaAxisNetList::NotifyObservers(TObject* Sender)
{
    const TListWatchers* watchers = WatchersOf(this);
    if (!watchers)
        return;
    auto* sender = dynamic_cast<ICaFrmObserver*>(Sender);
    // A copy: an observer may leave while it is told.
    const std::vector<ICaFrmObserver*> observers = watchers->FObservers;
    for (ICaFrmObserver* observer : observers)
        if (observer != sender)
            observer->RefreshView();
}
