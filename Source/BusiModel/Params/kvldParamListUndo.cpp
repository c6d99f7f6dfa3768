#include "BusiModel/Params/kvldParamListUndo.h"

#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvld {

namespace {

// Kind 6 of what the store keeps of an item outside the pages (0 is its name,
// 2 its links, 3 its place, 4 a component's state, 5 a wall's related ones,
// 7 a list's order), 8 for a section shape's parameters.
constexpr unsigned kParamListKind = 6;
constexpr unsigned kShapeParamListKind = 8;

std::unique_ptr<TCaMemenTo> StateOf(TCaCompParamList& List) { return List.SaveParamListState(); }

std::unique_ptr<TCaMemenTo> StateOf(TCaParameterizeShapeParamList& List)
{
    auto state = std::make_unique<TCaParameterizeShapeParamListMemenTo>();
    state->SaveState(&List);
    return state;
}

// The stored text of each parameter, by which a kept state tells whether the
// step changed the list.
template <class TList> std::vector<std::pair<std::string, std::string>> TextsOf(TList& List)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 0; i < List.GetCount(); ++i)
        if (auto* param = List.Items(i))
            texts.emplace_back(param->GetCode(), param->ParamExprObject().GetExpr());
    return texts;
}

// Each swap gives the list the kept state and keeps the one it had.
template <class TList> class TKeptParamList final : public TUnpagedValue {
public:
    explicit TKeptParamList(TList& List) : FList(List), FKept(StateOf(List)), FTexts(TextsOf(List)) {}

    // The swap runs while the store writes pages back, outside any step: the
    // change notices of the restored parameters would mark their template (in
    // the pages) uncalculated there, and that page no step holds makes the
    // next undo or redo refuse. The pages already hold the template as it was.
    void Swap() override
    {
        std::unique_ptr<TCaMemenTo> now = StateOf(FList);
        auto texts = TextsOf(FList);
        {
            const TNotifySuspendScope quiet;
            FKept->RestoreState(&FList);
        }
        FKept = std::move(now);
        FTexts = std::move(texts);
    }
    bool Differs() const override { return TextsOf(FList) != FTexts; }

private:
    TList& FList;
    std::unique_ptr<TCaMemenTo> FKept;
    std::vector<std::pair<std::string, std::string>> FTexts;
};

} // namespace

void KeepParamListForUndo(TCaCompParamList& List)
{
    if (!List.InPages())
        KeepUnpagedOnce(static_cast<const TCaBaseItem*>(&List), kParamListKind,
                        [&List] { return std::make_unique<TKeptParamList<TCaCompParamList>>(List); });
}

void KeepParamListForUndo(TCaParameterizeShapeParamList& List)
{
    if (!List.InPages())
        KeepUnpagedOnce(static_cast<const TCaBaseItem*>(&List), kShapeParamListKind,
                        [&List] { return std::make_unique<TKeptParamList<TCaParameterizeShapeParamList>>(List); });
}

} // namespace kvld
