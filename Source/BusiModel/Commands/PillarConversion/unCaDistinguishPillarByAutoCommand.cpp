/*
 * Converts the matched outlines to pillars straight from DoStart. Recognize pairs each outline
 * with the first usable label of its entity, passes both to RecognizeOutline, recalculates the
 * project once after the loop and then ends the command.
 */
#include "BusiModel/Commands/PillarConversion/unCaDistinguishPillarByAutoCommand.h"

#include "BusiModel/Commands/PillarConversion/kvldRecognitionProgress.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"


KVLD_DEFINE_CLASS(TCaDistinguishPillarByAutoCommand, TCaDistinguishAbnormityPillarBaseCommand,
                  &kvld::NewCommandObject<TCaDistinguishPillarByAutoCommand>, {})

bool TCaDistinguishPillarByAutoCommand::DoStart()
{
    const bool started = TCaDistinguishAbnormityPillarBaseCommand::DoStart();
    Recognize();
    return started;
}

std::string TCaDistinguishPillarByAutoCommand::GetLabelText(const std::vector<kvld::cad::TCadEntity>& Texts)
{
    // With the texts "400" and "KZ1" the digits are passed over and "KZ1" is returned.
    for (const kvld::cad::TCadEntity& text : Texts)
        if (IsTextEntity(text) && IsUsableLabel(text.Text))
            return text.Text;
    return {};
}

void TCaDistinguishPillarByAutoCommand::Recognize()
{
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    if (!entities || entities->empty())
        return;
    {
        // The inner block closes the undo step and the progress before EndSelf runs.
        kvld::TRecognitionProgress progress(static_cast<int>(entities->size()));
        kvld::TTransactionScope transaction(kCaption);
        for (const TCaMatchedEntity& entity : *entities) {
            // RecognizeOutline takes outlines of more than three points, so triangles are left
            // out.
            if (entity.Outline.size() <= 3)
                continue;
            const std::string label = GetLabelText(entity.Texts);
            if (label.empty())
                continue;
            RecognizeOutline(entity.Outline, label);
            progress.Step();
        }
        RecalculateProject();
    }
    EndSelf();
}
