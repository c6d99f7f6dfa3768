/*
 * Takes a snapshot of an indicator list and writes it back on request. The list memento copies the
 * building area and holds one child memento per indicator; a child copies the formula through an
 * expression memento and the other fields one by one. SaveState has to run before RestoreState,
 * since a restore empties the list and rebuilds it from whatever children are held.
 */
#include "BusiModel/Statistics/unCaIndicatorListMemento.h"

#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaIndicatorItemMemento, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaIndicatorItemMemento>, {})
KVLD_DEFINE_CLASS(TCaIndicatorListMemento, TCaDefaultBaseItemListMemenTo, kvld::NewOnHeap<TCaIndicatorListMemento>, {})

void TCaIndicatorItemMemento::SaveState(TObject* Object)
{
    TCaBaseItemMemoTo::SaveState(Object);
    auto* item = dynamic_cast<TCaIndicatorItem*>(Object);
    if (!item)
        return;
    FExpr.SaveState(&item->GetExpr());
    FUnits = item->GetUnits();
    FIndicatorType = item->GetIndicatorType();
    FIsParamChanged = item->GetIsParamChanged();
    FIsUnitsChanged = item->GetIsUnitsChanged();
    FErrorType = item->FErrorType;
    FErrorProp = item->GetErrorProp();
}

void TCaIndicatorItemMemento::RestoreState(TObject* Object)
{
    TCaBaseItemMemoTo::RestoreState(Object);
    auto* item = dynamic_cast<TCaIndicatorItem*>(Object);
    if (!item)
        return;
    FExpr.RestoreState(&item->GetExpr());
    item->FUnits = FUnits;
    item->SetIndicatorType(static_cast<TIndicatorType>(FIndicatorType));
    // Written last: putting the texts back must not mark them as changed.
    item->SetIsParamChanged(FIsParamChanged);
    item->SetIsUnitsChanged(FIsUnitsChanged);
    item->FErrorType = FErrorType;
    item->FErrorProp = FErrorProp;
}

void TCaIndicatorListMemento::SaveState(TObject* List)
{
    TCaBaseItemMemoTo::SaveState(List);
    // Drops the children of an earlier save; without this a second save would keep both sets and a
    // restore would double the indicators.
    Clear();
    auto* list = dynamic_cast<TCaIndicatorList*>(List);
    if (!list)
        return;
    FBuildingArea = list->GetBuildingArea();
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaIndicatorItem* item = list->GetIndicator(i);
        if (!item)
            continue;
        // The unique_ptr guards the child only until Add; the raw pointer stays usable because the
        // memento holds the object afterwards.
        auto owned = std::make_unique<TCaIndicatorItemMemento>();
        TCaIndicatorItemMemento* child = owned.get();
        Add(owned.release());
        child->SaveState(item);
        child->SetOwner(this);
    }
}

void TCaIndicatorListMemento::RestoreState(TObject* List)
{
    TCaBaseItemMemoTo::RestoreState(List);
    auto* list = dynamic_cast<TCaIndicatorList*>(List);
    if (!list)
        return;
    list->SetBuildingArea(FBuildingArea);
    // The indicators are made anew below, so a pointer taken before the restore no longer refers
    // to an entry of the list.
    list->Clear();
    for (int i = 0; i < GetCount(); ++i) {
        auto item = kvld::MakeObject<TCaIndicatorItem>();
        item->SetOwner(list);
        // Known by its saved ID from here on, as the other list mementos do.
        if (item->GetIDValue() != 0)
            item->UnregisterIDPath();
        // The cast is unchecked: it relies on SaveState adding nothing but TCaIndicatorItemMemento
        // children.
        static_cast<TCaIndicatorItemMemento*>(GetItem(i))->RestoreState(item.get());
        if (item->GetIDValue() != 0)
            item->RegisterIDPath();
        // The list takes over the item here; release comes after Add so that the item still has an
        // owner if Add throws.
        list->Add(item.get());
        item.release();
    }
}
