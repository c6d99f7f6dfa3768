#include "BusiModel/Components/kvldComponentStateUndo.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentMemenTo.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <memory>

namespace kvld {

namespace {

// Kind 4 of what the store keeps of an item outside the pages (0 is its name,
// 2 its links, 3 its place).
constexpr unsigned kStateKind = 4;

std::unique_ptr<TCaComponentMemenTo> StateOf(TCaComponent& Component)
{
    auto state = std::make_unique<TCaComponentMemenTo>();
    state->SaveFieldsOutsidePages(&Component);
    return state;
}

// Each swap gives the component the kept state and keeps the one it had.
// Sub-components are records of their own, so that a step that changed which
// ones a component holds restores each where it stands.
class TKeptState final : public TUnpagedValue {
public:
    explicit TKeptState(TCaComponent& Component) : FComponent(Component), FKept(StateOf(Component)) {}

    // The swap runs while the store writes pages back, outside any step: the
    // change notices a restored parameter sends would mark the placed
    // component (in the pages) uncalculated there, and that page no step
    // holds makes the next undo or redo refuse. The pages already hold the
    // placed component as it was, so the notices are held back.
    void Swap() override
    {
        std::unique_ptr<TCaComponentMemenTo> now = StateOf(FComponent);
        {
            const TNotifySuspendScope quiet;
            FKept->RestoreFields(&FComponent);
        }
        FKept = std::move(now);
    }
    // The edit is a step whether or not a value changed: its dialog was
    // confirmed.
    bool Differs() const override { return true; }

private:
    TCaComponent& FComponent;
    std::unique_ptr<TCaComponentMemenTo> FKept;
};

} // namespace

void KeepStateForUndo(TCaComponent& Component)
{
    if (Component.InPages())
        return;
    KeepUnpagedOnce(static_cast<const TCaBaseItem*>(&Component), kStateKind,
                    [&Component] { return std::make_unique<TKeptState>(Component); });
    for (int i = 0; i < Component.GetChildCount(); ++i)
        if (auto* sub = dynamic_cast<TCaComponent*>(Component.GetChild(i)))
            KeepStateForUndo(*sub);
}

} // namespace kvld
