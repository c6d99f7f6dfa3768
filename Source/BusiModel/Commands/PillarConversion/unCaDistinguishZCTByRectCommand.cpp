/*
 * Turns each dragged box into pile caps in one pass. The mouse handlers pass their events to the
 * inherited box tracking; DoExecute then has SelectInRect fill FSelection from the matched
 * entities and Recognize work through it. The order matters, since Recognize sees nothing but that
 * selection.
 */
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTByRectCommand.h"

#include "BusiModel/Commands/PillarConversion/kvldRecognitionProgress.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"


KVLD_DEFINE_CLASS(TCaDistinguishZCTByRectCommand, TCaDistinguishZCTBaseCommand,
                  &kvld::NewCommandObject<TCaDistinguishZCTByRectCommand>, {})

void TCaDistinguishZCTByRectCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    BoxMouseDown(Button, X, Y, ImagePoint);
}

void TCaDistinguishZCTByRectCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    BoxMouseMove(ImagePoint);
}

void TCaDistinguishZCTByRectCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    BoxMouseUp(Button, X, Y, ImagePoint);
}

bool TCaDistinguishZCTByRectCommand::IsInsideRect(const TArrayGPointF& Model)
{
    return AllInBox(Model);
}

void TCaDistinguishZCTByRectCommand::SelectInRect()
{
    FSelection.clear();
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    if (!entities)
        return;
    for (const TCaMatchedEntity& entity : *entities) {
        // A copy is converted, because CadToModelPoints rewrites the points it is given and the
        // matched entity has to keep its CAD coordinates. An empty outline or a failed conversion
        // leaves the entity out.
        TArrayGPointF model = entity.Outline;
        if (!model.empty() && CadToModelPoints(model) && IsInsideRect(model))
            FSelection.push_back(&entity);
    }
}

bool TCaDistinguishZCTByRectCommand::Recognize()
{
    if (FSelection.empty())
        return false;
    kvld::TRecognitionProgress progress(static_cast<int>(FSelection.size()), kProgressText);
    kvld::TTransactionScope transaction(kCaption);
    for (const TCaMatchedEntity* entity : FSelection) {
        // A pile cap whose definition cannot be made is skipped.
        RecognizeEntity(*entity);
        progress.Step();
    }
    // Runs once after the loop, not per pile cap, and while the transaction object is still alive.
    RecalculateProject();
    return true;
}

bool TCaDistinguishZCTByRectCommand::DoExecute()
{
    SelectInRect();
    if (!FSelection.empty())
        Recognize();
    // The selection holds addresses of elements in the matched list, so it must not outlive this
    // pass.
    FSelection.clear();
    return true;
}

bool TCaDistinguishZCTByRectCommand::DoFinish()
{
    GetPoints().Clear();
    return TCaBaseCommand::DoFinish();
}

void TCaDistinguishZCTByRectCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    PaintBox(Buffer);
}
