/*
 * Recognises every matched pile cap as soon as the command starts, under one progress display and
 * one transaction, and then ends the command.
 */
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTByAutoCommand.h"

#include "BusiModel/Commands/PillarConversion/kvldRecognitionProgress.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"

KVLD_DEFINE_CLASS(TCaDistinguishZCTByAutoCommand, TCaDistinguishZCTBaseCommand,
                  &kvld::NewCommandObject<TCaDistinguishZCTByAutoCommand>, {})

bool TCaDistinguishZCTByAutoCommand::DoStart()
{
    const bool started = TCaDistinguishZCTBaseCommand::DoStart();
    Recognize();
    return started;
}

bool TCaDistinguishZCTByAutoCommand::Recognize()
{
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    if (!entities || entities->empty())
        return false;
    try {
        kvld::TRecognitionProgress progress(static_cast<int>(entities->size()), kProgressText);
        kvld::TTransactionScope transaction(kCaption);
        // Finishing is barred while the entities are processed. Both ways out of the try block
        // allow it again before EndSelf, and by then the transaction and the progress object are
        // already destroyed.
        SetCanFinish(false);
        for (const TCaMatchedEntity& entity : *entities) {
            // A pile cap whose definition cannot be made is skipped.
            RecognizeEntity(entity);
            progress.Step();
        }
        RecalculateProject();
    } catch (...) {
        SetCanFinish(true);
        EndSelf();
        throw;
    }
    SetCanFinish(true);
    EndSelf();
    return true;
}
