#pragma once
// What a step keeps of a parameter list outside the undo pages: the list's
// state from before the step, given back by the step's undo and taken
// forward again by its redo. Shared by the keepers of the component, section
// and bar parameter lists, each naming how its state is saved.
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvld {

// The stored text of each parameter, by which a kept state tells whether the
// step changed the list.
template <class TList> std::vector<std::pair<std::string, std::string>> ParamTextsOf(TList& List)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 0; i < List.GetCount(); ++i)
        if (auto* param = List.Items(i))
            texts.emplace_back(param->GetCode(), param->ParamExprObject().GetExpr());
    return texts;
}

// Each swap gives the list the kept state and keeps the one it had. State
// saves a list's state.
template <class TList, std::unique_ptr<TCaMemenTo> (*State)(TList&)>
class TKeptParamList final : public TUnpagedValue {
public:
    explicit TKeptParamList(TList& List) : FList(List), FKept(State(List)), FTexts(ParamTextsOf(List)) {}

    // The swap runs while the store writes pages back, outside any step: the
    // change notices of the restored parameters would mark their template (in
    // the pages) uncalculated there, and that page no step holds makes the
    // next undo or redo refuse. The pages already hold the template as it was.
    void Swap() override
    {
        std::unique_ptr<TCaMemenTo> now = State(FList);
        auto texts = ParamTextsOf(FList);
        {
            const TNotifySuspendScope quiet;
            FKept->RestoreState(&FList);
        }
        FKept = std::move(now);
        FTexts = std::move(texts);
    }
    bool Differs() const override { return ParamTextsOf(FList) != FTexts; }

private:
    TList& FList;
    std::unique_ptr<TCaMemenTo> FKept;
    std::vector<std::pair<std::string, std::string>> FTexts;
};

// Keeps List's state once per step as what the store keeps of kind Kind;
// nothing outside a recording transaction or for a list in the pages.
// List must belong to an object that existed before the step: the swap saves
// the list's state, which climbs its owners, after undo has written the pages
// back, and a holder the step made is then free page memory.
template <class TList, std::unique_ptr<TCaMemenTo> (*State)(TList&)> void KeepParamListOnce(TList& List, unsigned Kind)
{
    if (!List.InPages())
        KeepUnpagedOnce(static_cast<const TCaBaseItem*>(&List), Kind,
                        [&List] { return std::make_unique<TKeptParamList<TList, State>>(List); });
}

// The state a list's own memento class saves.
template <class TMemento, class TList> std::unique_ptr<TCaMemenTo> MementoOf(TList& List)
{
    auto state = std::make_unique<TMemento>();
    state->SaveState(&List);
    return state;
}

} // namespace kvld
