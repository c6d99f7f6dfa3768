// The forms that observe an axis-net list. They are no part of the model, so
// the list keeps them outside the undo pages, by the list's address.
#include "BusiModel/AxisNet/unCaAxisNetList.h"

#include "BusiModel/AxisNet/unCaFrmObserverIntf.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

std::map<const TCaAxisNetList*, std::vector<ICaFrmObserver*>>& ObserverStore()
{
    static std::map<const TCaAxisNetList*, std::vector<ICaFrmObserver*>> store;
    return store;
}

} // namespace

void TCaAxisNetList::AddObserver(ICaFrmObserver* Observer)
{
    std::vector<ICaFrmObserver*>& observers = ObserverStore()[this];
    if (Observer && std::find(observers.begin(), observers.end(), Observer) == observers.end())
        observers.push_back(Observer);
}

void TCaAxisNetList::RemoveObserver(ICaFrmObserver* Observer)
{
    const auto it = ObserverStore().find(this);
    if (it != ObserverStore().end())
        std::erase(it->second, Observer);
}

void TCaAxisNetList::RemoveAllObservers() { ObserverStore().erase(this); }

int TCaAxisNetList::ObserverCount() const
{
    const auto it = ObserverStore().find(this);
    return it == ObserverStore().end() ? 0 : static_cast<int>(it->second.size());
}

void TCaAxisNetList::NotifyObservers(TObject* Sender)
{
    const auto it = ObserverStore().find(this);
    if (it == ObserverStore().end())
        return;
    auto* sender = dynamic_cast<ICaFrmObserver*>(Sender);
    // A copy: an observer may leave while it is told.
    const std::vector<ICaFrmObserver*> observers = it->second;
    for (ICaFrmObserver* observer : observers)
        if (observer != sender)
            observer->RefreshView();
}
