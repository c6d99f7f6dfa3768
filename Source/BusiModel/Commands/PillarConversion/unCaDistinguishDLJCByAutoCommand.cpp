/*
 * Starts the base command and at once runs Recognize over the matched entities; DoStart reports
 * the base's result, not that of the recognition.
 */
#include "BusiModel/Commands/PillarConversion/unCaDistinguishDLJCByAutoCommand.h"

KVLD_DEFINE_CLASS(TCaDistinguishDLJCByAutoCommand, TCaDistinguishDLJCBaseCommand,
                  &kvld::NewCommandObject<TCaDistinguishDLJCByAutoCommand>, {})

bool TCaDistinguishDLJCByAutoCommand::DoStart()
{
    const bool started = TCaDistinguishDLJCBaseCommand::DoStart();
    Recognize();
    return started;
}

bool TCaDistinguishDLJCByAutoCommand::Recognize()
{
    bool done = false;
    SetCanFinish(false);
    try {
        done = RecognizeAll(GetMatchedEntities(), kCaption);
    } catch (...) {
        // CanFinish must answer true again before the command ends itself, on an exception too.
        SetCanFinish(true);
        EndSelf();
        throw;
    }
    SetCanFinish(true);
    EndSelf();
    return done;
}
