#pragma once
// What the mementos of the steel, hoop-steel and digitizer-shape parameter
// lists share: the list's item state, its two calculation flags and one owned
// parameter memento per parameter, with the list operations over those
// mementos. Each list memento says how its parameters come back.
#include "BusiModel/Foundation/kvldMementoChildren.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaMemento.h"

#include <memory>

namespace kvld {

template <class TParamMemento>
class TSteelListMemento : public TCaBaseItemMemoTo, public TMementoChildren<TParamMemento> {
    using TChildren = TMementoChildren<TParamMemento>;

public:
    // Other mementos are ignored, as by Add.
    void Insert(int Index, TObject* Item) override
    {
        if (AdoptChild(Item))
            TChildren::Insert(Index, Item);
    }

protected:
    TSteelListMemento() = default;

    TParamMemento* AdoptChild(TObject* Item) override { return dynamic_cast<TParamMemento*>(Item); }

    // The list's item state and both calculation flags, then one new memento
    // per parameter in list order in place of the former ones.
    template <class TList> void SaveList(TList& List)
    {
        TCaBaseItemMemoTo::SaveState(&List);
        FCalculated = List.FCalculated;
        FInCalc = List.FInCalc;
        this->Clear();
        for (int i = 0; i < List.Count(); ++i) {
            auto memento = std::make_unique<TParamMemento>();
            memento->SetOwner(this);
            memento->SaveState(List.Items(i));
            TChildren::Add(memento.release());
        }
    }

    // The list's item state and both calculation flags.
    template <class TList> void RestoreListState(TList& List)
    {
        TCaBaseItemMemoTo::RestoreState(&List);
        List.FCalculated = FCalculated;
        List.FInCalc = FInCalc;
    }

    // Each memento goes into the list's parameter of its code; a missing one is
    // created, owned by the list and added first. Parameters without a memento
    // stay as they are.
    template <class TParam, class TList> void RestoreByCode(TList& List) const
    {
        for (const auto& memento : this->Children()) {
            TParam* param = List.FindParamByCode(memento->GetCode());
            if (!param) {
                auto made = MakeUnrecorded<TParam>();
                made->SetOwner(&List);
                if (List.Add(made.get()) < 0)
                    continue;
                param = made.release();
            }
            memento->RestoreState(param);
        }
        // A restored text can set others of the list ("肢数" resets "B" and
        // "H"); the saved texts win.
        for (const auto& memento : this->Children())
            memento->RestoreExprState(List.FindParamByCode(memento->GetCode()));
    }

    // The list is emptied with its removal hooks and gets, memento by memento,
    // a new parameter restored from it before it is added: exactly the saved
    // parameters come back.
    template <class TParam, class TList> void RestoreAnew(TList& List) const
    {
        List.Clear();
        for (const auto& memento : this->Children()) {
            auto made = MakeUnrecorded<TParam>();
            made->SetOwner(&List);
            memento->RestoreState(made.get());
            if (List.Add(made.get()) >= 0)
                made.release();
        }
    }

private:
    bool FCalculated = false;
    bool FInCalc = false;
};

} // namespace kvld
