/*
 * Holds what the axis-net editor's commands share: the mediator and proxy they are given, the
 * pressed point and the undo transaction around a change. A derived command calls BeginStep,
 * changes the nets and calls CommitStep; both name the same command space, so they must be paired.
 */
#include "BusiModel/Commands/AxisNet/unCaAxisNetEditCommand.h"

#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/Framework/unCaRedoUndoHandleMessage.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"

#include <string>

KVLD_DEFINE_CLASS(TCaAxisNetEditCommand, TCaBaseCommand, nullptr, {})

namespace {

constexpr std::uint32_t kCommandSpace = 1;

} // namespace

// The pressed point exists from construction on, which lets GetPressedPoint dereference it without
// a check.
TCaAxisNetEditCommand::TCaAxisNetEditCommand() : FPressedPoint(kvld::MakeObject<TCaAxisPoint>()) {}

TCaAxisNetEditCommand::~TCaAxisNetEditCommand() = default;

void TCaAxisNetEditCommand::SetMediator(TCaAxisNetImageMediator* Mediator)
{
    FMediator = Mediator;
    FHint = true;
}

double TCaAxisNetEditCommand::ImageHeight() const { return FProxy ? FProxy->GetImageHeight() : 0; }

void TCaAxisNetEditCommand::BeginStep(std::string_view Caption) const
{
    // An empty Caption counts as none and falls back to the caption registered for the class name.
    const std::string caption = Caption.empty() ? GetRedoUndoHandleMessage().GetCaption(ClassName())
                                                : std::string(Caption);
    TCaUndoRedoManager::GetInstance().BeginTransaction(caption, kCommandSpace);
}

void TCaAxisNetEditCommand::CommitStep() { TCaUndoRedoManager::GetInstance().CommitTransaction(kCommandSpace); }

void TCaAxisNetEditCommand::FinishAndClearSnap()
{
    Finish();
    // A command can end before it was given a mediator, and then there is no snap to clear.
    if (FMediator)
        FMediator->ClearSnapPoint();
}
